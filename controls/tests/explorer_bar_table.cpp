// ExplorerBar's events: header presses and clicks that open and close groups, link clicks and
// the mouse, on three groups of two links, File, Edit and Help, all open. Every event is about
// the middle group, Edit: the group before it is File, the one after it Help.

#include <gtest/gtest.h>

#include "activex/property_bag.h"
#include "control_table.h"
#include "explorerbar/explorer_bar.h"
#include "testsupport/events.h"

namespace event_table {
namespace explorer_bar_table {
namespace {

using explorerbar::ExplorerBar;

constexpr int16_t kGroup = 1;  // the group the events are about
const QString kGroupTitle = QStringLiteral("Edit");

class BarStage final : public Stage {
  public:
    BarStage() : Stage(QSize(400, 500)) {
        bar_ = new ExplorerBar(&window());
        bar_->setGeometry(0, 0, 210, 500);
        ax::PropertyBag bag;
        bag.WriteProperty(QStringLiteral("font"), QVariant::fromValue(ax::Font::createDefault()));
        bag.WriteProperty(QStringLiteral("usewindowtheme"), false);
        bar_->ReadProperties(bag);
        bar_->setAnimation(int32_t(explorerbar::Animations::None));
        fill({"File", "Edit", "Help"});
    }

    ax::UserControl* control() const override { return bar_; }
    ExplorerBar* bar() const { return bar_; }

    // On the host window: a point of a group's header, and of one of its links.
    QPoint header(int16_t group) const {
        return bar_->picGroup(group)->mapTo(&window(), QPoint(20, 16));
    }
    QPoint item(int16_t group, int16_t item) const {
        const gdi::RECT r = bar_->group(group).Items[size_t(item)].HitRect;
        return bar_->picItems(group)->mapTo(&window(), QPoint(r.left + 2, (r.top + r.bottom) / 2));
    }

    Parts parts() const override {
        Parts parts;
        for (int16_t g = 0; g < bar_->GetGroupCount(); ++g) {
            QStringList content{QString::number(bar_->GetWindowState(g))};
            for (int16_t i = 0; i < bar_->GetItemCount(g); ++i)
                content << bar_->GetItemCaption(g, i);
            parts.push_back({bar_->GetGroupTitle(g), content.join(QLatin1Char('|'))});
        }
        return parts;
    }

    // The state of the group the events are about, wherever the host's change put it.
    QString current() const override {
        for (int16_t g = 0; g < bar_->GetGroupCount(); ++g)
            if (bar_->GetGroupTitle(g) == kGroupTitle)
                return kGroupTitle + QLatin1Char(' ') + QString::number(bar_->GetWindowState(g));
        return QStringLiteral("no group ") + kGroupTitle;
    }
    QString currentPart() const override { return kGroupTitle; }

    // Each group has its boxes, its panel shown as its state says.
    void expectSound() override {
        ASSERT_GE(bar_->boxCount(), bar_->GetGroupCount());
        for (int16_t g = 0; g < bar_->GetGroupCount(); ++g) {
            ASSERT_TRUE(bar_->picGroup(g) && bar_->picItems(g)) << "group " << g;
            EXPECT_EQ(bar_->picItems(g)->isHidden(),
                      bar_->GetWindowState(g) == explorerbar::Collapsed)
                << "the panel of group " << g;
        }
    }

  protected:
    void shown() override { furtherAt_ = header(0); }

    bool actOnControl(HostAction action) override {
        const auto exists = [this](int16_t group) { return group < bar_->GetGroupCount(); };
        switch (action) {
            case HostAction::Disable:
                bar_->setEnabled(false);
                return true;
            case HostAction::Clear:
                bar_->ClearAllGroups();
                return true;
            case HostAction::Refill:
                bar_->ClearAllGroups();
                fill({"Tools", "View", "Window"});
                return true;
            case HostAction::RemoveBefore:
                if (exists(kGroup - 1)) bar_->DeleteGroup(kGroup - 1);
                return true;
            case HostAction::DeleteGroup:
                if (exists(kGroup)) bar_->DeleteGroup(kGroup);
                return true;
            case HostAction::RemoveAfter:
                if (exists(kGroup + 1)) bar_->DeleteGroup(kGroup + 1);
                return true;
            case HostAction::DeleteItem:
                if (exists(kGroup)) bar_->DeleteItem(kGroup, 0);
                return true;
            case HostAction::Add:
                fill({"Added"});
                return true;
            case HostAction::SetWindowState:
                if (exists(kGroup))
                    bar_->SetWindowState(kGroup,
                                         bar_->GetWindowState(kGroup) == explorerbar::Expanded
                                             ? explorerbar::Collapsed
                                             : explorerbar::Expanded);
                return true;
            default:
                return false;
        }
    }

    // The pointer over the first header and a right click on it, which opens or closes nothing.
    void furtherInput() override {
        testsupport::mouseMove(&window(), furtherAt_ + QPoint(0, 4));
        testsupport::mouseClick(&window(), furtherAt_, Qt::RightButton);
    }

  private:
    void fill(std::initializer_list<const char*> titles) {
        for (const char* title : titles) {
            const QString t = QString::fromLatin1(title);
            const int16_t g = bar_->AddNormalGroup(t);
            bar_->AddItem(g, t + QStringLiteral(" one"));
            bar_->AddItem(g, t + QStringLiteral(" two"));
        }
    }

    QPointer<ExplorerBar> bar_;
    QPoint furtherAt_{20, 16};
};

using Step = std::function<void(BarStage&)>;

Trigger trigger(const char* event, const char* how, Step fire, Step before = {}) {
    return {event, how, on<BarStage>(std::move(fire)),
            before ? on<BarStage>(std::move(before)) : std::function<void(Stage&)>()};
}

void clickHeader(BarStage& s) {
    testsupport::mouseClick(&s.window(), s.header(kGroup));
}
void clickLink(BarStage& s) {
    testsupport::mouseClick(&s.window(), s.item(kGroup, 0));
}
// The pointer lights the header, then leaves the bar.
void leaveLitHeader(BarStage& s) {
    testsupport::mouseMove(&s.window(), s.header(kGroup));
    testsupport::mouseMove(&s.window(), QPoint(300, 400));
}
void collapsed(BarStage& s) {
    s.bar()->SetWindowState(kGroup, explorerbar::Collapsed);
    testsupport::processPending();
}

std::vector<Trigger> triggers() {
    return {
        trigger("Collapse", "OfAPressOnAClosedGroupsHeader", clickHeader, collapsed),
        trigger("Collapse", "OfThePointerLeavingAClosedGroupsHeader", leaveLitHeader, collapsed),
        trigger("Expand", "OfAPressOnAnOpenGroupsHeader", clickHeader),
        trigger("Expand", "OfThePointerLeavingAnOpenGroupsHeader", leaveLitHeader),
        trigger("GroupClick", "OfAnOpenGroup", clickHeader),
        trigger("GroupClick", "OfAClosedGroup", clickHeader, collapsed),
        trigger("ItemClick", "OfALink", clickLink),
        trigger("MouseDown", "OnAHeader", clickHeader),
        trigger("MouseDown", "OnALink", clickLink),
        trigger("MouseMove", "OverAHeader",
                [](BarStage& s) { testsupport::mouseMove(&s.window(), s.header(kGroup)); }),
        trigger("MouseMove", "OverALink",
                [](BarStage& s) { testsupport::mouseMove(&s.window(), s.item(kGroup, 0)); }),
        trigger("MouseUp", "OnAHeader", clickHeader),
        trigger("MouseUp", "OnALink", clickLink),
    };
}

// A click goes on with the group it began on, and the link, while they are there: a group
// deleted after it or added, or the host's window moved or sized leave them, and an item of the
// group deleted leaves a header its group (but not a link the link itself, the first, which
// the host deletes). A group deleted before it moves its header and links up, from under the
// pointer: a click still to find them there (its press, a link's release) misses them then, as
// the pointer does; in GroupClick and ItemClick the click has found them. It ends where the
// host deletes or replaces that group, opens or closes it itself, or takes the bar or its
// window out of the input (deleted, hidden, disabled, minimised).
bool keepsTarget(const Trigger& trigger, HostAction action) {
    using enum HostAction;
    if (action == DeleteItem) return !trigger.how.ends_with("ALink");
    if (action == RemoveBefore)
        return trigger.event == "GroupClick" || trigger.event == "ItemClick";
    return action == RemoveAfter || action == Add || action == MoveWindow || action == ResizeWindow;
}

}  // namespace
}  // namespace explorer_bar_table

const ControlTable& explorerBarTable() {
    using enum HostAction;
    static const ControlTable table{
        "ExplorerBar",
        &explorerbar::ExplorerBar::staticMetaObject,
        {Delete, Hide, Disable, Clear, Refill, RemoveBefore, DeleteGroup, RemoveAfter, DeleteItem,
         Add, SetWindowState, MoveWindow, ResizeWindow, MinimiseWindow},
        [] { return std::make_unique<explorer_bar_table::BarStage>(); },
        explorer_bar_table::triggers(),
        explorer_bar_table::keepsTarget};
    return table;
}

}  // namespace event_table
