/*
 * Runs the steps shared by the stages of different controls: showing the control, applying a host
 * action, and giving input afterwards. Window actions and deletion are handled here, the rest by
 * the derived stage's actOnControl. Pending events are processed between steps, and a handler may
 * delete the control meanwhile, so control() is read afresh after them.
 */
#include "stage.h"

#include <gtest/gtest.h>

#include "testsupport/events.h"

namespace event_table {

Stage::Stage(QSize clientSize) : window_(std::make_unique<PlainHostWindow>(clientSize)) {
    // The pointer starts on the window away from the control, whatever the last case left.
    testsupport::mouseMove(window_.get(), QPoint(clientSize.width() - 4, clientSize.height() - 4));
}

Stage::~Stage() = default;

void Stage::showControl() {
    control()->show();
    testsupport::processPending();
    if (!control()) return;  // its host deleted it as it first showed
    shown();
    testsupport::processPending();
}

void Stage::act(HostAction action) {
    ax::UserControl* c = control();
    switch (action) {
        case HostAction::Delete:
            delete c;
            return;
        case HostAction::Hide:
            c->hide();
            return;
        case HostAction::MoveWindow:
            window_->move(window_->pos() + QPoint(30, 20));
            return;
        case HostAction::ResizeWindow:
            window_->resize(window_->size() - QSize(60, 40));
            return;
        case HostAction::MinimiseWindow:
            window_->showMinimized();
            return;
        default:
            if (!actOnControl(action))
                ADD_FAILURE() << nameOf(action) << " is not for this control";
    }
}

void Stage::goOn() {
    // The further input goes through the window, so a minimised one is restored first.
    if (window_->isMinimized()) window_->showNormal();
    testsupport::processPending();
    furtherInput();
    // grab() renders into a pixmap, which makes the control paint at once in whatever state it was
    // left.
    if (control()) control()->grab();
    window_->grab();
    testsupport::processPending();
}

}  // namespace event_table
