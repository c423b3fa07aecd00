/*
 * Creates the labels, buttons, alert icons and tab controls of a window in a uniform style. Each
 * function has the form add the control under the given name, position and index, sets the
 * properties its kind shares, and returns the pointer so that the caller can adjust it further.
 */
#include "maintenance/facility/window_building_blocks.h"

#include "activex/image.h"
#include "activex/label.h"
#include "buttons/styled_button.h"
#include "core/records/alert_picture.h"
#include "forms/form.h"
#include "gdi/picture.h"
#include "tabs/tab_deck.h"

namespace maintenance {

ax::Label* addLabel(forms::Form* window, QWidget* container, const QString& name,
                    const QString& caption, QRectF twips, int index) {
    auto* label = window->add<ax::Label>(container, name, twips, index);
    label->setCaption(caption);
    label->setBackStyle(ax::vbTransparent);
    return label;
}

ax::Label* addDataLabel(forms::Form* window, QWidget* container, const QString& name, QRectF twips,
                        int index) {
    ax::Label* label = addLabel(window, container, name, {}, twips, index);
    // Without this, a stored text such as "Nuts & Bolts" would lose its ampersand to an access
    // key.
    label->setUseMnemonic(false);
    return label;
}

buttons::StyledButton* addButton(forms::Form* window, QWidget* container, const QString& name,
                                 const QString& caption, QRectF twips) {
    auto* button = window->add<buttons::StyledButton>(container, name, twips);
    button->setCaption(caption);
    return button;
}

ax::Image* addAlert(forms::Form* window, QWidget* container, const QString& name, QRectF twips,
                    int index) {
    auto* icon = window->add<ax::Image>(container, name, twips, index);
    icon->setStretch(true);
    icon->setPicture(modFunctioins::AlertPicture());
    // Starts hidden, so the caller has to show it when its entry box needs attention.
    icon->hide();
    return icon;
}

tabs::TabDeck* addTabDeck(forms::Form* window, const QString& name, QRectF twips, int tabCount,
                          const std::function<void(tabs::TabDeck* deck, int tab)>& buildPage) {
    auto* deck = window->add<tabs::TabDeck>(name, twips);
    deck->InitNew();
    deck->setTabCount(int16_t(tabCount));
    for (int tab = 0; tab < tabCount; ++tab) {
        // The tab must be active before its page is built, because controls placed on the deck go
        // to the active tab.
        deck->setActiveTab(int16_t(tab));
        buildPage(deck, tab);
    }
    // The loop leaves the last tab active, for example tab 2 of three, so the first is selected
    // again.
    deck->setActiveTab(0);
    return deck;
}

}  // namespace maintenance
