#pragma once
// One control on a plain host window, as a case of the table drives it: the host's actions,
// the control's parts, what the control must hold to be sound, and input after the event.

#include <QPointer>
#include <memory>

#include "activex/user_control.h"
#include "host_action.h"
#include "parts.h"
#include "plain_host_window.h"

namespace event_table {

class Stage {
  public:
    explicit Stage(QSize clientSize);
    virtual ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    PlainHostWindow& window() const { return *window_; }
    // Null once the host deleted it.
    virtual ax::UserControl* control() const = 0;
    // The control placed hidden comes into view (most triggers find it shown).
    void showControl();

    // The host's action (one its control's table lists).
    void act(HostAction action);
    virtual Parts parts() const { return {}; }
    // What the control's current row and column, active tab or the event's group state name
    // (empty for a control with none).
    virtual QString current() const { return {}; }
    // The identity of the part current() names, as parts() gives it; empty for none.
    virtual QString currentPart() const { return {}; }
    // The open edit: the identity of its part, its place in it and what its editor holds;
    // empty while none is open (and for a control with no edits).
    virtual QString edit() const { return {}; }
    // The identity of the open edit's part, as parts() gives it; empty while none is open.
    virtual QString editPart() const { return {}; }
    // What the control holds indexes parts that exist; failures go to the running test.
    virtual void expectSound() {}
    // The window back in view, then input of the kind the control takes and a repaint.
    void goOn();

  protected:
    // Settings that need the control in view (the focus).
    virtual void shown() {}
    // The actions on the control itself, its parts and its properties: false for one that
    // does not apply to it.
    virtual bool actOnControl(HostAction action) = 0;
    // Through the window, at places read before the event: the control may be gone.
    virtual void furtherInput() = 0;

  private:
    std::unique_ptr<PlainHostWindow> window_;
};

}  // namespace event_table
