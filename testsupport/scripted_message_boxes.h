#pragma once
// Answers every message and input box of the code under test from a script and records
// what was shown, for as long as it lives.

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "forms/msgbox.h"

namespace testsupport {

class ScriptedMessageBoxes final : public forms::MessageBoxService {
  public:
    struct Shown {
        QString prompt;
        int style = 0;
        QString title;
        bool input = false;
        bool masked = false;
    };

    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;

    // The next message box answers this; unscripted boxes answer their first button.
    void answer(int result) { answers_.push_back(result); }
    // The next input box answers this text, or cancels with nullopt; unscripted ones cancel.
    void type(std::optional<QString> text) { inputs_.push_back(std::move(text)); }

    const std::vector<Shown>& shown() const { return shown_; }
    int beeps() const { return beeps_; }
    void clear();

    int messageBox(const forms::MessageBoxRequest& request) override;
    std::optional<QString> inputBox(const forms::InputBoxRequest& request) override;
    void beep() override { ++beeps_; }

  private:
    std::deque<int> answers_;
    std::deque<std::optional<QString>> inputs_;
    std::vector<Shown> shown_;
    int beeps_ = 0;
};

}  // namespace testsupport
