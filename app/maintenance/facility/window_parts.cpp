/*
 * Adds styled controls to a form and lets a caller attach an action to mouse presses on a widget.
 * The add functions create the control through the form, set its shared properties and return it
 * for further changes. Press actions work through an event filter that sits beside the control's
 * own handling.
 */
#include "maintenance/facility/window_parts.h"

#include <QEvent>

#include "activex/image.h"
#include "activex/label.h"
#include "buttons/styled_button.h"
#include "core/records/alert_picture.h"
#include "forms/form.h"
#include "gdi/picture.h"
#include "tabs/tab_deck.h"

namespace maintenance {
namespace {

// Its parent is the watched control, which therefore deletes it, and the action with it, when the
// control itself is destroyed.
class PressWatcher final : public QObject {
  public:
    PressWatcher(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Runs for whichever mouse button is pressed. Qt reports the second press of a double
        // click as a different event type, so a double click runs the action once. The action must
        // not be empty, as calling an empty std::function throws.
        if (event->type() == QEvent::MouseButtonPress) action_();
        // False passes the event on, so the control still handles the press after the action has
        // run.
        return false;
    }

  private:
    std::function<void()> action_;
};

}  // namespace

void onMousePress(QWidget* control, std::function<void()> action) {
    // Each call adds a further watcher and replaces none, so two calls on one control run both
    // actions, the later one first.
    control->installEventFilter(new PressWatcher(control, std::move(action)));
}

ax::Label* addLabel(forms::Form* window, QWidget* container, const QString& name,
                    const QString& caption, QRectF twips, int index) {
    auto* label = window->add<ax::Label>(container, name, twips, index);
    label->setCaption(caption);
    label->setBackStyle(ax::vbTransparent);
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
    icon->hide();
    return icon;
}

tabs::TabDeck* addTabDeck(forms::Form* window, const QString& name, QRectF twips, int tabCount,
                          const std::function<void(tabs::TabDeck* deck, int tab)>& buildPage) {
    auto* deck = window->add<tabs::TabDeck>(name, twips);
    deck->InitNew();
    deck->setTabCount(int16_t(tabCount));
    for (int tab = 0; tab < tabCount; ++tab) {
        deck->setActiveTab(int16_t(tab));
        buildPage(deck, tab);
    }
    deck->setActiveTab(0);
    return deck;
}

}  // namespace maintenance
