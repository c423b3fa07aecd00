#pragma once
// Building blocks of the maintenance windows: captioned labels, labels for database text,
// workflow buttons, alert
// icons, and a tab control whose pages are built one tab at a time.

#include <QRectF>
#include <QString>
#include <functional>

class QWidget;

namespace ax {
class Image;
class Label;
}  // namespace ax
namespace buttons {
class StyledButton;
}
namespace forms {
class Form;
}
namespace tabs {
class TabDeck;
}

namespace maintenance {

ax::Label* addLabel(forms::Form* window, QWidget* container, const QString& name,
                    const QString& caption, QRectF twips, int index = -1);
// A label whose caption shows text from the database: "&" in it is drawn as itself, never
// as an access key.
ax::Label* addDataLabel(forms::Form* window, QWidget* container, const QString& name, QRectF twips,
                        int index = -1);
buttons::StyledButton* addButton(forms::Form* window, QWidget* container, const QString& name,
                                 const QString& caption, QRectF twips);
// A hidden alert icon beside an entry box.
ax::Image* addAlert(forms::Form* window, QWidget* container, const QString& name, QRectF twips,
                    int index);

// A tab control with the tabs; each page is built by `buildPage` while its tab is active, so
// that what it places there belongs to that tab. Tab 0 is active afterwards.
tabs::TabDeck* addTabDeck(forms::Form* window, const QString& name, QRectF twips, int tabCount,
                          const std::function<void(tabs::TabDeck* deck, int tab)>& buildPage);

}  // namespace maintenance
