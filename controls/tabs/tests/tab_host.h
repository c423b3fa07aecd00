#pragma once
// A shown host window with a tab control placed on it as a container places it: made,
// placed, named, then initialised; and contained controls placed on it in twips.

#include <QLineEdit>
#include <QRect>
#include <functional>

#include "activex/container_ambient.h"
#include "activex/extender.h"
#include "tabs/tab_deck.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"

namespace tabs::testing {

class TabHost {
  public:
    explicit TabHost(bool design = false) {
        if (design) ax::ContainerAmbient::of(host.widget()).setUserMode(false);
    }

    // A new control, or one loaded from a bag when json is given; beforeShow runs before the
    // control is first shown (and painted).
    TabDeck* deck(QRect geometry = {10, 10, 300, 200}, const QString& json = {},
                  const std::function<void(TabDeck*)>& beforeShow = {}) {
        auto* d = new TabDeck;
        d->setObjectName(QStringLiteral("TabDeck1"));
        d->setParent(host.widget());
        if (json.isEmpty())
            d->InitNew();
        else
            d->ReadProperties(json);
        if (beforeShow) beforeShow(d);
        host.place(d, geometry);
        testsupport::processPending();
        return d;
    }

    // A text box on the control at a position in twips; index >= 0 makes it an array element.
    static QLineEdit* field(TabDeck* d, const QString& name, double leftTwips, int index = -1) {
        auto* edit = new QLineEdit(d);
        ax::Extender e(edit);
        e.setName(name);
        if (index >= 0) e.setIndex(int16_t(index));
        e.Move(leftTwips, 600, 1200, 300);
        edit->show();
        return edit;
    }

    testsupport::HostWindow host;
};

// The middle of tab i's drawn rectangle.
inline QPoint centreOf(TabDeck* d, int16_t i) {
    const TabInfo t = d->GetTabInfo(i);
    return {(t.Left + t.Right) / 2, (t.Top + t.Bottom) / 2};
}

}  // namespace tabs::testing
