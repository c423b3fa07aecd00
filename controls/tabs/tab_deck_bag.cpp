// TabDeck: a new control's values, and loading from and saving to the property bag.

#include "activex/value.h"
#include "tabs/tab_deck.h"

namespace tabs {

namespace {

// The keys read before the tabs, in their order; "TabTheme" creates the theme right after
// it is read so that the stored colours replace the theme's.
const char* const kLoadOrder[] = {"ActiveTabHeight",
                                  "InActiveTabHeight",
                                  "TabStyle",
                                  "TabTheme",
                                  "ShowFocusRect",
                                  "ActiveTabBackStartColor",
                                  "ActiveTabBackEndColor",
                                  "InActiveTabBackStartColor",
                                  "InActiveTabBackEndColor",
                                  "ActiveTabForeColor",
                                  "InActiveTabForeColor",
                                  "ActiveTabFont",
                                  "InActiveTabFont",
                                  "OuterBorderColor",
                                  "TopLeftInnerBorderColor",
                                  "BottomRightInnerBorderColor",
                                  "TabStripBackColor",
                                  "DisabledTabBackColor",
                                  "DisabledTabForeColor",
                                  "HoverColorInverted",
                                  "XRadius",
                                  "YRadius",
                                  "PictureAlign",
                                  "PictureSize",
                                  "UseMaskColor",
                                  "PictureMaskColor",
                                  "Enabled"};

// key("TabCaption", 2) gives "TabCaption(2)". Loading and saving both build their keys here, so a
// change of the format would leave saved values unfound.
QString key(const char* name, int i) {
    return QString::fromLatin1(name) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

// Captions count from 1 and indexes from 0, so tab 0 is "Tab1". Loading and saving must share this
// default.
QString captionDefault(int i) {
    return QStringLiteral("Tab") + QString::number(i + 1);
}

QVariant noPicture() {
    return QVariant::fromValue(gdi::Picture());
}

}  // namespace

// Sets the fields directly, with no repaint and no report to the container.
void TabDeck::UserControl_InitProperties() {
    activeTabFont_ = Ambient().Font;
    activeTabFont_->setBold(true);
    inActiveTabFont_ = Ambient().Font;
    colors_.stripBack = Ambient().BackColor;
    CreateTheme(xThemeWin9x);
    // CreateTheme does not record the number, so it is set here to match.
    tabTheme_ = xThemeWin9x;
    if (designMode()) StartDesignSubclass();
}

void TabDeck::UserControl_ReadProperties(const ax::PropertyBag& bag) {
    const ax::PropertyTable& table = propertyTable();
    // Written straight to the field, not through setActiveTab, because the stored tabs are not
    // loaded yet.
    activeTab_ = bag.readInteger(QStringLiteral("ActiveTab"), 0);
    for (const char* name : kLoadOrder)
        table.loadKey(*this, bag, QString::fromLatin1(name));
    // A missing count means 3, the default used in saving, and a stored 0 or negative count
    // becomes 1.
    const int16_t count = std::max<int16_t>(1, bag.readInteger(QStringLiteral("TabCount"), 3));
    // Lets go of what the present tabs hold before their entries are replaced.
    ReleaseTabResources();
    tabs_.assign(size_t(count), TabInfo());
    notePartChange();
    for (int i = 0; i < count; ++i) {
        TabInfo& tab = tabs_[size_t(i)];
        tab.Caption = bag.readString(key("TabCaption", i), captionDefault(i));
        tab.Enabled = bag.readBoolean(key("TabEnabled", i), true);
        tab.AccessKey = bag.readInteger(key("TabAccessKey", i), 0);
        tab.Picture = ax::toPicture(bag.ReadProperty(key("TabPicture", i), noPicture()));
        const int n = bag.readInteger(key("TabContCtrlCnt", i), 0);
        // Controls are numbered from 1 although tabs start at 0: the first control of the first
        // tab is "Tab(0)ContCtrlCap(1)".
        for (int j = 1; j <= n; ++j) {
            const QString id =
                bag.readString(QStringLiteral("Tab(%1)ContCtrlCap(%2)").arg(i).arg(j), QString());
            tab.Controls.add({id, false});
        }
    }
    // The previous tab is not saved, so it starts at 0 after a load.
    lastActiveTab_ = 0;
    // Has to wait until the loop has filled in the tabs.
    RebuildAccessKeys();
    if (designMode()) StartDesignSubclass();
}

void TabDeck::UserControl_WriteProperties(ax::PropertyBag& bag) const {
    // Brings the active tab's list of controls up to date before it is written. The cast is needed
    // because saving is const while this step changes the lists, so a save does alter the object.
    const_cast<TabDeck*>(this)->SnapshotActiveTabControls();
    bag.WriteProperty(QStringLiteral("TabCount"), TabCount(), int16_t(3));
    for (int i = 0; i < TabCount(); ++i) {
        const TabInfo& tab = tabs_[size_t(i)];
        bag.WriteProperty(key("TabCaption", i), tab.Caption, captionDefault(i));
        bag.WriteProperty(key("TabEnabled", i), tab.Enabled, true);
        bag.WriteProperty(key("TabAccessKey", i), tab.AccessKey, int16_t(0));
        bag.WriteProperty(key("TabPicture", i), QVariant::fromValue(tab.Picture), noPicture());
        // A tab without controls writes neither a count nor names; loading then takes the count as
        // 0 and skips its inner loop.
        if (tab.Controls.isEmpty()) continue;
        // The count must equal the number of names written below, as loading relies on it to know
        // how many to read.
        bag.WriteProperty(key("TabContCtrlCnt", i), tab.Controls.count(), 0);
        for (int j = 1; j <= tab.Controls.count(); ++j)
            bag.WriteProperty(QStringLiteral("Tab(%1)ContCtrlCap(%2)").arg(i).arg(j),
                              tab.Controls.at(j - 1).ControlID);
    }
    const ax::PropertyTable& table = propertyTable();
    // Saved on its own because kLoadOrder leaves it out: loading reads it separately, ahead of
    // that list.
    table.saveKey(*this, bag, QStringLiteral("ActiveTab"));
    // The list that drives loading also drives saving, so a key added to it is covered both ways.
    for (const char* name : kLoadOrder)
        table.saveKey(*this, bag, QString::fromLatin1(name));
}

}  // namespace tabs
