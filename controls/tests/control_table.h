#pragma once
// One control's part of the table: its events, read from its class's meta-object (the signals
// the class itself declares), the triggers that raise them, and the host actions that apply
// to it. An event with no trigger fails the table's check by its name, so an event a control
// gains joins the table as soon as it has one.

#include <QByteArrayList>
#include <QMetaObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host_action.h"
#include "stage.h"

namespace event_table {

// The host window's own events that a control causes (the ribbon drags and sizes its window):
// events of the host, raised inside the control's input, named as the table names them.
inline constexpr const char* kHostWindowMove = "HostWindowMove";
inline constexpr const char* kHostWindowStateChange = "HostWindowStateChange";

struct Trigger {
    std::string event;  // a signal of the control, or one of the host window's events above
    std::string how;    // which input or call raises it, when it has more than one trigger
    std::function<void(Stage&)> fire;
    std::function<void(Stage&)> before = {};  // settings and steps before the handler
    // What the trigger does with what its host did (the window state it reaches, how far a
    // drag moves the window).
    std::function<void(Stage&, HostAction)> expectDone = {};
    bool shownByTheTrigger = false;  // the control waits hidden: its first show raises it
    // The part the trigger leaves current is found by position after the event (not chosen
    // before it), so that a host's change may rightly leave another part current.
    bool currentByPosition = false;
    // The change the trigger makes on its own needs none of the parts there were (Insert puts
    // its row at the current row, or first when there is none): where the host replaced every
    // part, it goes on all the same.
    bool changesWhateverTheParts = false;
    std::string name() const { return event + how; }
};

struct ControlTable {
    std::string control;
    const QMetaObject* meta;
    std::vector<HostAction> actions;
    std::function<std::unique_ptr<Stage>()> stage;
    std::vector<Trigger> triggers;
    // Whether the host's action in the trigger's event leaves the input its target, by the
    // control's documented behaviour: then the control must also do no less than with a handler
    // that does nothing, while the part it reaches then is still there (event_table_test.cpp).
    std::function<bool(const Trigger&, HostAction)> keepsTarget = {};
    // The events that follow from what the control shows or where the pointer rests, not from
    // the input's steps: a host's change may rightly take them away (a row added moves the end
    // of the rows out of view, a window moved takes the control from under the pointer).
    std::vector<std::string> viewEvents = {};
    // The events that tell of the parts (a sort done, a part made current or selected): where the
    // host replaced every part, the parts they would tell of are gone.
    std::vector<std::string> partEvents = {};
    // Whether the host's action leaves an edit to the input, where the edit's part is still
    // there (`openAtTheEvent`: the edit was open when the host acted): then the edit is as with
    // a handler that does nothing.
    std::function<bool(HostAction, bool openAtTheEvent)> keepsEdit = {};
};

// The signals the control's class declares, in declaration order.
QByteArrayList eventsOf(const QMetaObject& meta);

const ControlTable& styledButtonTable();
const ControlTable& progressBarTable();
const ControlTable& ledgerGridTable();
const ControlTable& ribbonBarTable();
const ControlTable& explorerBarTable();
const ControlTable& tabDeckTable();
std::vector<const ControlTable*> everyControl();

// A trigger that runs on the stage of its own control's class.
template <class S>
std::function<void(Stage&)> on(std::function<void(S&)> step) {
    return [step = std::move(step)](Stage& stage) { step(static_cast<S&>(stage)); };
}

}  // namespace event_table
