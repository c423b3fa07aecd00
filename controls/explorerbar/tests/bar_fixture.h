#pragma once
// A shown host window with one explorer bar loaded in run mode, the way the program places
// it: its property bag holds the font and UseWindowTheme False.

#include <QPointer>
#include <memory>

#include "activex/property_bag.h"
#include "explorerbar/explorer_bar.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"

namespace explorerbar::test {

inline ax::PropertyBag programBag() {
    ax::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("font"), QVariant::fromValue(ax::Font::createDefault()));
    bag.WriteProperty(QStringLiteral("usewindowtheme"), false);
    return bag;
}

class BarFixture {
  public:
    explicit BarFixture(QSize hostSize = {400, 500})
        : host(hostSize), bar(host.add<ExplorerBar>(QRect(0, 0, 210, hostSize.height()))) {
        bar->ReadProperties(programBag());
        // The pointer starts off the bar: left over a header by the case before, it would not
        // move when a case points at the same header, and the bar would not light it.
        testsupport::mouseMove(host.widget(),
                               QPoint(hostSize.width() - 10, hostSize.height() - 10));
    }

    // Group Index's header box and item panel, and a point inside item Item of the panel.
    ax::PictureBox* header(int index) const { return bar->picGroup(index); }
    ax::PictureBox* panel(int index) const { return bar->picItems(index); }
    QPoint itemPoint(int index, int item) const {
        const gdi::RECT r = bar->group(index).Items[size_t(item)].HitRect;
        return {r.left + 2, (r.top + r.bottom) / 2};
    }
    QPoint headerPoint() const { return {20, 16}; }

    testsupport::HostWindow host;
    QPointer<ExplorerBar> bar;
};

}  // namespace explorerbar::test
