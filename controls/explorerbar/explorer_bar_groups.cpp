// ExplorerBar: adding, changing, reading and deleting groups and items.

#include "explorerbar/explorer_bar.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace explorerbar {

namespace {

// Keeps the bar's records in Groups_, each group holding its own Items, and keeps the header
// boxes, item panels and animation state in step with them. The three public group adders funnel
// into AddGroup, and the setters into SetGroupData, which picks the field by a numeric code. Both
// vectors hold one blank record when they are logically empty, so GroupCount_ and ItemCount, not
// the vector sizes, tell how many real entries there are. Changes are written to the records first
// and drawn by a Refresh afterwards. Running animations must be stopped before groups are
// renumbered.
const QChar kTab = QLatin1Char('\t');

}  // namespace

// Tests the vector's size, not GroupCount_. As an empty bar still holds one blank record, index 0
// passes there too; AddItem, DeleteGroup and DeleteItem compare with the counts instead.
bool ExplorerBar::IsGroupIndexValid(int Index) const {
    return Index >= 0 && Index < int(Groups_.size());
}

// An id names the same group after others are deleted, while an index shifts. The pointer-leave
// handling collects ids, lets host code run, then turns them back into indexes with groupIndexOf.
uint64_t ExplorerBar::groupId(int Index) const {
    return IsGroupIndexValid(Index) ? Groups_[size_t(Index)].Id : 0;
}

int ExplorerBar::groupIndexOf(uint64_t Id) const {
    // 0 is what groupId answers for a bad index, so it must not match a record.
    if (Id == 0) return -1;
    for (int i = 0; i < int(Groups_.size()); ++i)
        if (Groups_[size_t(i)].Id == Id) return i;
    return -1;
}

// The group test comes first because the item test indexes Groups_. Like the group test it goes by
// vector size, so item 0 of an emptied group passes.
bool ExplorerBar::IsItemIndexValid(int Index, int Item) const {
    return IsGroupIndexValid(Index) && Item >= 0 && Item < int(Groups_[size_t(Index)].Items.size());
}

int16_t ExplorerBar::AddNormalGroup(const QString& Title, const QString& ToolTipText,
                                    int32_t WindowState, const gdi::Picture& BigIcon,
                                    const gdi::Picture& ItemsBackground) {
    return AddGroup(Title, ToolTipText, WindowState, BigIcon, ItemsBackground, false, false, {}, {},
                    {});
}

int16_t ExplorerBar::AddSpecialGroup(const QString& Title, const QString& ToolTipText,
                                     int32_t WindowState, const gdi::Picture& BigIcon,
                                     const gdi::Picture& ItemsBackground) {
    return AddGroup(Title, ToolTipText, WindowState, BigIcon, ItemsBackground, true, false, {}, {},
                    {});
}

int16_t ExplorerBar::AddDetailGroup(const QString& Title, const QString& DetailTitle,
                                    const QString& DetailCaption, const QString& ToolTipText,
                                    const gdi::Picture& DetailPicture, int32_t WindowState,
                                    const gdi::Picture& BigIcon,
                                    const gdi::Picture& ItemsBackground) {
    return AddGroup(Title, ToolTipText, WindowState, BigIcon, ItemsBackground, false, true,
                    DetailTitle, DetailCaption, DetailPicture);
}

int16_t ExplorerBar::AddGroup(const QString& Title, const QString& ToolTipText, int32_t WindowState,
                              const gdi::Picture& BigIcon, const gdi::Picture& ItemsBackground,
                              bool IsSpecial, bool IsDetail, const QString& DetailTitle,
                              const QString& DetailCaption, const gdi::Picture& DetailPicture) {
    const int16_t n = GroupCount_;
    // Computed before anything is touched, so an overflow error leaves the groups and flags as
    // they were.
    const int16_t count = rt::addInteger(n, 1);  // error 6 at 32767 groups
    int32_t type = NormalGroup;
    if (IsSpecial) {
        type = SpecialGroup;
        // Noted whether or not openOneGroupOnly_ is set. A special group keeps the state it was
        // given, but once one was added expanded, later normal and detail groups start collapsed
        // in one-group mode.
        if (WindowState == Expanded) SpecialExpandedAdded_ = true;
    } else if (openOneGroupOnly_ && WindowState == Expanded) {
        // In one-group mode the first normal or detail group added expanded stays open and later
        // ones are collapsed: adding three expanded ones gives expanded, collapsed, collapsed. The
        // flags record additions, not what is open now; ClearAllGroups resets them. A group added
        // as Fixed does not come through here.
        if (NormalExpandedAdded_ || SpecialExpandedAdded_)
            WindowState = Collapsed;
        else
            NormalExpandedAdded_ = true;
    }
    // The first group takes over the blank record already in the vector, so only later ones
    // append. After this line index n exists in both cases.
    if (n > 0) Groups_.emplace_back();
    ExplorerGroup& g = Groups_[size_t(n)];
    g = ExplorerGroup{};
    if (IsDetail) {
        g.DetailTitle = DetailTitle;
        g.DetailCaption = DetailCaption;
        g.DetailPicture = DetailPicture;
        // Set after the choice above, so a detail group follows the one-group rule of normal
        // groups before it gets its own type.
        type = DetailGroup;
    }
    g.BigIcon = BigIcon;
    g.ItemsBackground = ItemsBackground;
    // The first pair of boxes outlives the last group, so group 0 reuses it. With n = 2 this call
    // makes the third pair.
    if (n > 0) createBoxes(n);
    g.Title = Title;
    g.ToolTipText = ToolTipText;
    g.WindowState = WindowState;
    g.GroupType = type;
    g.HeaderState = HeaderNormal;
    // Ids only count up, and ClearAllGroups leaves the counter alone, so an id kept from a deleted
    // group does not come to name a newer one.
    g.Id = ++lastGroupId_;
    GroupCount_ = count;
    notePartChange();
    Refresh();
    return n;
}

int16_t ExplorerBar::AddItem(int16_t Index, const QString& Caption, const QString& Tag,
                             const QString& ToolTipText, bool IsHyperlink,
                             const gdi::Picture& SmallIcon, bool Active) {
    // A bad index raises an error here, whereas the delete methods answer -1 and the setters
    // false.
    if (Index < 0 || Index >= GroupCount_) rt::raise(rt::err::SubscriptOutOfRange);
    ExplorerGroup& g = Groups_[size_t(Index)];
    // Detail groups take no items: nothing is stored or redrawn.
    if (g.GroupType == DetailGroup) return 0;
    const int16_t m = g.ItemCount;
    const int16_t count = rt::addInteger(m, 1);
    // Same scheme as for groups: the first item fills the blank record, later ones append. With
    // ItemCount 2 the vector grows to three and the new item is number 2.
    if (m > 0) g.Items.emplace_back();
    ExplorerItem& item = g.Items[size_t(m)];
    item = ExplorerItem{};
    item.Caption = Caption;
    item.Tag = Tag;
    item.IsHyperlink = IsHyperlink;
    item.Active = Active;
    // The text is dropped for an item that is no hyperlink. SetToolTipText has no such condition
    // and stores it for either kind.
    if (IsHyperlink) item.ToolTipText = ToolTipText;
    item.SmallIcon = SmallIcon;
    item.ItemState = ItemNormal;
    g.ItemCount = count;
    notePartChange();
    Refresh();
    return m;
}

// Returns the number of groups left, or -1 for a bad index.
int16_t ExplorerBar::DeleteGroup(int16_t Index) {
    if (Index < 0 || Index >= GroupCount_) return -1;
    notePartChange();
    // Must run before the erase and with the old numbering, since it compares the stored group
    // indexes with Index.
    forgetGroup(Index);
    Groups_.erase(Groups_.begin() + Index);
    --GroupCount_;
    if (GroupCount_ == 0) {
        // Restores the blank record that AddGroup writes its first group into. The one remaining
        // pair of boxes is kept for the same reason.
        Groups_.assign(1, ExplorerGroup{});
        Refresh();
        return 0;
    }
    // Boxes belong to positions, not to groups, so the last pair goes whichever group was deleted.
    // Deleting group 1 of 4 moves records 2 and 3 to 1 and 2, removes pair 3 and returns 3.
    destroyLastBoxes();
    Refresh();
    return GroupCount_;
}

// Returns the number of items left, or -1 when the group or item does not exist or the group is a
// detail group.
int16_t ExplorerBar::DeleteItem(int16_t Index, int16_t Item) {
    if (Index < 0 || Index >= GroupCount_) return -1;
    ExplorerGroup& g = Groups_[size_t(Index)];
    if (g.GroupType == DetailGroup || Item < 0 || Item >= g.ItemCount) return -1;
    notePartChange();
    // With one item left, Item can only be 0. Its record is replaced by a blank one instead of
    // erased, because AddItem expects slot 0 to exist.
    if (g.ItemCount == 1)
        g.Items.assign(1, ExplorerItem{});
    else
        g.Items.erase(g.Items.begin() + Item);
    --g.ItemCount;
    Refresh();
    return g.ItemCount;
}

bool ExplorerBar::FullTextShowed(int16_t Index, int16_t Item) const {
    if (!IsGroupIndexValid(Index)) return false;
    const ExplorerGroup& g = Groups_[size_t(Index)];
    // A negative Item asks about the group's title, for detail groups too. Nothing is measured
    // here; the stored flag is returned.
    if (Item < 0) return g.TitleFits;
    if (!IsItemIndexValid(Index, Item) || g.GroupType == DetailGroup) return false;
    return g.Items[size_t(Item)].CaptionFits;
}

QString ExplorerBar::GetGroupTitle(int16_t Index) const {
    return IsGroupIndexValid(Index) ? Groups_[size_t(Index)].Title : QString();
}

QString ExplorerBar::GetDetailCaption(int16_t Index) const {
    return IsGroupIndexValid(Index) ? Groups_[size_t(Index)].DetailCaption : QString();
}

gdi::Picture ExplorerBar::GetGroupIcon(int16_t Index) const {
    return IsGroupIndexValid(Index) ? Groups_[size_t(Index)].BigIcon : gdi::Picture();
}

int32_t ExplorerBar::GetItemCount(int16_t Index) const {
    // -1 means no such group or a detail group, while 0 is a group without items. The count comes
    // from ItemCount, as the vector's size would be 1 for that empty group.
    if (!IsGroupIndexValid(Index) || Groups_[size_t(Index)].GroupType == DetailGroup) return -1;
    return Groups_[size_t(Index)].ItemCount;
}

int32_t ExplorerBar::GetWindowState(int16_t Index) const {
    return IsGroupIndexValid(Index) ? Groups_[size_t(Index)].WindowState : -1;
}

namespace {

// An item getter's answer: the field of an addressed item of a group that is not a detail
// group, else the empty value.
template <class T, class Get>
T itemField(const std::vector<ExplorerGroup>& groups, int index, int item, Get get) {
    if (index < 0 || index >= int(groups.size())) return T();
    const ExplorerGroup& g = groups[size_t(index)];
    if (g.GroupType == DetailGroup || item < 0 || item >= int(g.Items.size())) return T();
    return get(g.Items[size_t(item)]);
}

}  // namespace

bool ExplorerBar::GetItemActive(int16_t Index, int16_t Item) const {
    // False means either that the item is inactive or that there is no such item.
    return itemField<bool>(Groups_, Index, Item, [](const ExplorerItem& i) { return i.Active; });
}

QString ExplorerBar::GetItemCaption(int16_t Index, int16_t Item, bool StripTab) const {
    QString caption =
        itemField<QString>(Groups_, Index, Item, [](const ExplorerItem& i) { return i.Caption; });
    // Works on the returned copy; the stored caption keeps its tabs.
    if (StripTab) caption.replace(kTab, QLatin1Char(' '));
    return caption;
}

bool ExplorerBar::GetItemHyperlink(int16_t Index, int16_t Item) const {
    return itemField<bool>(Groups_, Index, Item,
                           [](const ExplorerItem& i) { return i.IsHyperlink; });
}

gdi::Picture ExplorerBar::GetItemIcon(int16_t Index, int16_t Item) const {
    return itemField<gdi::Picture>(Groups_, Index, Item,
                                   [](const ExplorerItem& i) { return i.SmallIcon; });
}

QString ExplorerBar::GetItemTag(int16_t Index, int16_t Item) const {
    return itemField<QString>(Groups_, Index, Item, [](const ExplorerItem& i) { return i.Tag; });
}

// ---- Set… methods

bool ExplorerBar::SetDetailCaption(int16_t Index, const QString& NewCaption) {
    // The first argument must match the case in SetGroupData that stores the field. Arguments the
    // case does not read are filled with neutral values.
    return SetGroupData(0, Index, 0, NewCaption, 0, {}, false, false);
}
bool ExplorerBar::SetDetailPicture(int16_t Index, const gdi::Picture& NewPicture) {
    return SetGroupData(1, Index, 0, {}, 0, NewPicture, false, false);
}
bool ExplorerBar::SetDetailTitle(int16_t Index, const QString& NewTitle) {
    return SetGroupData(2, Index, 0, NewTitle, 0, {}, false, false);
}
bool ExplorerBar::SetGroupBigIcon(int16_t Index, const gdi::Picture& NewIcon) {
    return SetGroupData(3, Index, 0, {}, 0, NewIcon, false, false);
}
bool ExplorerBar::SetGroupTitle(int16_t Index, const QString& NewTitle) {
    return SetGroupData(4, Index, 0, NewTitle, 0, {}, false, false);
}
bool ExplorerBar::SetItemActive(int16_t Index, int16_t Item, bool NewActive) {
    return SetGroupData(5, Index, Item, {}, 0, {}, false, NewActive);
}
bool ExplorerBar::SetItemCaption(int16_t Index, int16_t Item, const QString& NewCaption) {
    return SetGroupData(6, Index, Item, NewCaption, 0, {}, false, false);
}
bool ExplorerBar::SetItemBackgroundPicture(int16_t Index, const gdi::Picture& NewPicture) {
    // The background belongs to the group's whole panel, so no item index is taken and an empty
    // group accepts it.
    return SetGroupData(7, Index, 0, {}, 0, NewPicture, false, false);
}
bool ExplorerBar::SetItemHyperlink(int16_t Index, int16_t Item, bool NewHypelink) {
    return SetGroupData(8, Index, Item, {}, 0, {}, NewHypelink, false);
}
bool ExplorerBar::SetItemSmallIcon(int16_t Index, int16_t Item, const gdi::Picture& NewIcon) {
    return SetGroupData(9, Index, Item, {}, 0, NewIcon, false, false);
}
bool ExplorerBar::SetItemTag(int16_t Index, int16_t Item, const QString& NewTag) {
    return SetGroupData(10, Index, Item, NewTag, 0, {}, false, false);
}
bool ExplorerBar::SetToolTipText(int16_t Index, int16_t Item, const QString& ToolTipText) {
    // A negative Item sets the group's own tooltip; from 0 up the item must exist.
    return SetGroupData(11, Index, Item, ToolTipText, 0, {}, false, false);
}

// Waiting for a running animation would spin the event loop for as long as it runs; the
// animation is brought to its end at once instead, so the new state holds on return.
bool ExplorerBar::SetWindowState(int16_t Index, int32_t NewWindowState) {
    // The range test relies on Expanded being the lowest and Fixed the highest state.
    if (NewWindowState < Expanded || NewWindowState > Fixed) return false;
    if (AnimationRunning()) cutAnimation();
    return SetGroupData(12, Index, 0, {}, NewWindowState, {}, false, false);
}

bool ExplorerBar::SetGroupData(int Code, int16_t Index, int16_t Item, const QString& Text,
                               int32_t WindowState, const gdi::Picture& Picture, bool IsHyperlink,
                               bool Active) {
    if (!IsGroupIndexValid(Index)) return false;
    ExplorerGroup& g = Groups_[size_t(Index)];
    // Codes 5, 6, 8, 9 and 10 address an item, and so does 11 unless Item is negative. Code 7 lies
    // between them but belongs to the group. A new item field must be added to this test, or its
    // case would get a null item.
    const bool itemCode =
        Code == 5 || Code == 6 || (Code >= 8 && Code <= 10) || (Code == 11 && Item >= 0);
    if (itemCode && !IsItemIndexValid(Index, Item)) return false;
    if (Code <= 2 && g.GroupType != DetailGroup) return false;
    ExplorerItem* item = itemCode ? &g.Items[size_t(Item)] : nullptr;
    switch (Code) {
        case 0:
            g.DetailCaption = Text;
            break;
        case 1:
            g.DetailPicture = Picture;
            break;
        case 2:
            g.DetailTitle = Text;
            break;
        case 3:
            g.BigIcon = Picture;
            break;
        case 4:
            g.Title = Text;
            break;
        case 5:
            item->Active = Active;
            break;
        case 6:
            item->Caption = Text;
            break;
        case 7:
            g.ItemsBackground = Picture;
            break;
        case 8:
            item->IsHyperlink = IsHyperlink;
            break;
        case 9:
            item->SmallIcon = Picture;
            break;
        case 10:
            item->Tag = Text;
            break;
        case 11:
            if (item)
                item->ToolTipText = Text;
            else
                g.ToolTipText = Text;
            return true;  // no redraw
        case 12:
            // Set before StartCollapse, whose timer ticks move the group named here. On expanding,
            // ShowPanel animates only this group and shows others directly.
            animatingGroup_ = Index;
            g.WindowState = WindowState;
            if (WindowState == Collapsed) {
                // Must precede StartCollapse, which repaints the header first. With animation on
                // it then starts the timer; with None, EndAnimation hides the hovered group's
                // panel and clears animatingGroup_ at once.
                g.HeaderState = HeaderHot;
                StartCollapse(Index);
            } else {
                g.HeaderState = HeaderNormal;
                // Runs after the new state is stored, since CollapseOtherGroups reads it.
                if (WindowState == Expanded) CollapseOtherGroups(Index);
            }
            break;
        default:
            return false;
    }
    Refresh();
    return true;
}

// Group Index is about to go: a running animation ends at once (the boxes are about to show
// other groups), and the animating and the hovered group follow their groups to their new
// places, or name none when they were that group.
void ExplorerBar::forgetGroup(int Index) {
    if (AnimationRunning()) {
        // The timer is stopped directly rather than through cutAnimation, which would refresh
        // while the doomed group is still in the list. The caller refreshes after the erase.
        tmrAnimation_->setEnabled(false);
        animatingGroup_ = -1;
    }
    // With Index 2, a stored 3 becomes 2, 2 becomes -1, and 1 or -1 stays as it is.
    const auto follow = [Index](int16_t& group) {
        if (group == Index)
            group = -1;
        else if (group > Index)
            --group;
    };
    follow(animatingGroup_);
    follow(hoverGroup_);
}

void ExplorerBar::CollapseOtherGroups(int Index) {
    // Does nothing outside one-group mode, and opening a Fixed group leaves the others alone.
    // Fixed groups are also spared in the loop, which touches only Expanded ones, special groups
    // included.
    if (!openOneGroupOnly_ || Groups_[size_t(Index)].WindowState == Fixed) return;
    for (int i = 0; i < int(Groups_.size()); ++i) {
        if (i == Index || Groups_[size_t(i)].WindowState != Expanded) continue;
        Groups_[size_t(i)].WindowState = Collapsed;
        // These panels vanish at once, without animation, as the single timer serves only
        // animatingGroup_.
        if (picItems_[size_t(i)]) picItems_[size_t(i)]->hide();
    }
}

void ExplorerBar::ClearAllGroupItems(int16_t Index) {
    if (!IsGroupIndexValid(Index) || Groups_[size_t(Index)].GroupType == DetailGroup) return;
    ExplorerGroup& g = Groups_[size_t(Index)];
    g.ItemCount = 0;
    // One blank record stays so that the next AddItem can write to slot 0.
    g.Items.assign(1, ExplorerItem{});
    notePartChange();
    Refresh();
}

void ExplorerBar::ClearAllGroups() {
    notePartChange();
    // Stopped before the boxes go, because a tick reaches for the panel of the animated group.
    if (AnimationRunning()) tmrAnimation_->setEnabled(false);
    animatingGroup_ = -1;
    hoverGroup_ = -1;
    // Leaves the first pair standing, as AddGroup creates none for group 0.
    while (picGroup_.size() > 1)
        destroyLastBoxes();
    GroupCount_ = 0;
    // Without this reset, the first group added expanded in one-group mode could come up collapsed
    // because of groups that no longer exist.
    NormalExpandedAdded_ = false;
    SpecialExpandedAdded_ = false;
    Groups_.assign(1, ExplorerGroup{});
    Refresh();
}

}  // namespace explorerbar
