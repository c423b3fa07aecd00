// TabDeck: making a tab active and moving the contained controls in and out of view,
// assigning them to their tabs at the first run, recording them before saving, and the
// size of the tab array.

#include <cmath>

#include "activex/extender.h"
#include "activex/out_of_view.h"
#include "activex/raise_event.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "tabs/tab_deck.h"
#include "tabs/themes/itheme.h"

namespace tabs {

namespace {

// Left as a whole number; a control without one counts as parked.
int32_t leftOf(QWidget* control) {
    try {
        return rt::CLng(ax::Extender(control).Left());
    } catch (const rt::RuntimeError&) {
        return -TabDeck::kParkOffset;
    }
}

bool tabStopOf(QWidget* control) {
    return ax::Extender(control).TabStop();
}

// Marks the windows inside a parked control whose tab stop the parking took away.
const char* const kParkedTabStop = "tabs_parkedTabStop";

// A parked control takes everything inside it out of the focus chain too (a page wrapped in a
// frame holds the page's fields), and gives it back when it returns to view.
void setInnerTabStops(QWidget* control, bool inView) {
    for (QWidget* inner : control->findChildren<QWidget*>()) {
        const Qt::FocusPolicy policy = inner->focusPolicy();
        if (!inView && (policy & Qt::TabFocus)) {
            inner->setProperty(kParkedTabStop, true);
            inner->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
        } else if (inView && inner->property(kParkedTabStop).toBool()) {
            inner->setProperty(kParkedTabStop, QVariant());
            inner->setFocusPolicy(Qt::FocusPolicy(policy | Qt::TabFocus));
        }
    }
}

}  // namespace

QString TabDeck::GetControlKey(QWidget* control) {
    const ax::Extender e(control);
    if (e.isArrayElement()) return e.Name() + QString::number(e.Index());
    return e.Name();
}

bool TabDeck::TabOwnsControl(int16_t tab, const QString& key) const {
    return tab >= 0 && tab < TabCount() && tabs_[size_t(tab)].Controls.contains(key);
}

void TabDeck::setActiveTab(int16_t tab) {
    static_cast<void>(makeActive(tab));
}

// A host may switch tabs itself inside the events (a nested switch, run whole), or change the
// tab count. The switch goes on from the tab the host left active, as long as its own tab
// exists and is not already active; a tab the host dropped ends it, the deck then on a tab that
// exists (ResizeTabArray).
ax::AfterHost TabDeck::makeActive(int16_t tab) {
    if (tab < 0 || tab >= TabCount()) rt::raise(rt::err::InvalidPropertyValue);
    if (tab == activeTab_) return {};
    cancel_ = false;
    ax::AfterHost after = ax::raiseEvent(*this, &TabDeck::BeforeTabSwitch, tab, cancel_);
    if (after.gone() || cancel_ || tab >= TabCount() || tab == activeTab_) return after;
    lastActiveTab_ = activeTab_;
    activeTab_ = tab;
    SwitchTabControls();
    // An owner-drawn theme hands the drawing to the host.
    if (theme_ && isVisible()) {
        after |= runTheme([](ITheme& theme) { theme.DrawOnActiveTabChange(); });
        if (after.gone() || tab >= TabCount()) return after;
    }
    update();
    after |= reportChange(QStringLiteral("ActiveTab"));
    if (after.gone() || tab >= TabCount()) return after;
    return after | ax::raiseEvent(*this, &TabDeck::TabSwitch, lastActiveTab_);
}

void TabDeck::SwitchTabControls() {
    const bool runMode = IsUserMode();
    // The tab left may be gone already (a shrinking count).
    ControlList* leftList =
        lastActiveTab_ < TabCount() ? &tabs_[size_t(lastActiveTab_)].Controls : nullptr;
    const ControlList& entered = tabs_[size_t(activeTab_)].Controls;
    if (leftList) leftList->clear();
    for (QWidget* control : ContainedControls()) {
        const QString key = GetControlKey(control);
        ax::Extender e(control);
        const int32_t left = leftOf(control);
        if (left <= kParkedLimit) {
            const ControlDetails* details = entered.find(key);
            if (!details) continue;
            e.setLeft(left + kParkOffset);
            if (runMode) {
                e.setTabStop(details->TabStop);
                setInnerTabStops(control, true);
                ax::bringIntoView(control);
            }
        } else {
            if (leftList) leftList->add({key, tabStopOf(control)});
            e.setLeft(left - kParkOffset);
            if (runMode) {
                e.setTabStop(false);
                setInnerTabStops(control, false);
                ax::parkOutOfView(control);
            }
        }
    }
}

void TabDeck::AssignControlsToTabs() {
    for (QWidget* control : ContainedControls()) {
        const QString key = GetControlKey(control);
        for (int16_t i = 0; i < TabCount(); ++i) {
            ControlList& list = tabs_[size_t(i)].Controls;
            if (!list.contains(key)) continue;
            list.remove(key);
            list.add({key, tabStopOf(control)});
            if (i != activeTab_) {
                ax::Extender(control).setTabStop(false);
                setInnerTabStops(control, false);
            }
            break;
        }
    }
}

void TabDeck::SnapshotActiveTabControls() {
    if (activeTab_ < 0 || activeTab_ >= TabCount()) return;
    ControlList& list = tabs_[size_t(activeTab_)].Controls;
    list.clear();
    for (QWidget* control : ContainedControls()) {
        if (leftOf(control) > kParkedLimit) list.add({GetControlKey(control), tabStopOf(control)});
    }
}

ax::AfterHost TabDeck::ResizeTabArray(int16_t count) {
    const size_t n = size_t(count);
    if (n != tabs_.size()) notePartChange();
    if (n > tabs_.size()) {
        for (size_t i = tabs_.size(); i < n; ++i) {
            TabInfo tab;
            tab.Caption = QStringLiteral("Tab ") + QString::number(i);
            tabs_.push_back(tab);
        }
        return {};
    }
    tabs_.resize(n);
    if (activeTab_ < count) return {};
    const ax::AfterHost after = makeActive(int16_t(count - 1));
    if (after.gone()) return after;
    // A host that cancelled that switch, or changed the tabs again in it, cannot keep a tab
    // that no longer exists: the last tab becomes active without events and the removed
    // tab's controls are parked.
    if (activeTab_ >= TabCount()) {
        lastActiveTab_ = activeTab_;
        activeTab_ = int16_t(TabCount() - 1);
        SwitchTabControls();
    }
    return after;
}

void TabDeck::RebuildAccessKeys() {
    accessChars_.clear();
    for (const TabInfo& tab : tabs_) {
        if (tab.AccessKey != 0) accessChars_.append(QChar(ushort(tab.AccessKey)));
    }
    setAccessKeys(accessChars_);
}

void TabDeck::ReleaseTabResources() {
    for (TabInfo& tab : tabs_) {
        tab.Controls.clear();
        tab.Picture = gdi::Picture();
    }
}

}  // namespace tabs
