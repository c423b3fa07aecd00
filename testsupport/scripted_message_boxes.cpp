/*
 * Registers itself as the message box service on construction and passes nullptr on destruction.
 * In between, each box is recorded first and then answered from the front of its own queue,
 * message and input boxes apart.
 */
#include "scripted_message_boxes.h"

namespace testsupport {
namespace {

int firstButton(int set) {
    switch (set) {
        case forms::vbAbortRetryIgnore:
            return forms::vbAbort;
        case forms::vbYesNoCancel:
        case forms::vbYesNo:
            return forms::vbYes;
        case forms::vbRetryCancel:
            return forms::vbRetry;
        default:
            return forms::vbOK;
    }
}

}  // namespace

ScriptedMessageBoxes::ScriptedMessageBoxes() {
    forms::setMessageBoxService(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    forms::setMessageBoxService(nullptr);
}

// Drops leftover answers as well as the record; the service stays registered.
void ScriptedMessageBoxes::clear() {
    answers_.clear();
    inputs_.clear();
    shown_.clear();
    beeps_ = 0;
}

int ScriptedMessageBoxes::messageBox(const forms::MessageBoxRequest& r) {
    shown_.push_back({r.prompt, r.style, r.title, false, false});
    if (answers_.empty()) return firstButton(r.buttons());
    const int a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<QString> ScriptedMessageBoxes::inputBox(const forms::InputBoxRequest& r) {
    shown_.push_back({r.prompt, 0, r.title, true, r.masked});
    // An empty queue and a scripted nullopt look the same to the caller: both cancel.
    if (inputs_.empty()) return std::nullopt;
    auto a = std::move(inputs_.front());
    inputs_.pop_front();
    return a;
}

}  // namespace testsupport
