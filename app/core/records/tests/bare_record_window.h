#pragma once
// A record window with no controls of its own: a test adds the controls it needs and hands
// them to the record helpers through `controls`.

#include "core/records/record_window.h"
#include "forms/form.h"

namespace recordtest {

class BareRecordWindow final : public forms::Form, public core::RecordWindow {
  public:
    explicit BareRecordWindow(const QString& name) : Form(name) {}

    core::RecordControls controls;
    core::RecordControls recordControls() const override { return controls; }
};

}  // namespace recordtest
