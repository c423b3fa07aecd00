#pragma once
// frmSplash: the start-up picture. It fades in, fills its progress bar by 3 every 100 ms
// and, once the bar is full, fades out and closes. The wait for the fade-out is driven by
// the same timer, so events keep running and nothing nests.

#include <QObject>
#include <memory>

#include "core/records/record_window.h"
#include "forms/form.h"

namespace ax {
class TimerControl;
}
namespace buttons {
class XP_ProgressBar;
}
namespace kestrova {
class _clsKestrova;
}

namespace shell {

class frmSplash final : public forms::Form, public core::RecordWindow {
    Q_OBJECT

  public:
    frmSplash();
    ~frmSplash() override;

    buttons::XP_ProgressBar* Xp;
    ax::TimerControl* tmrProgress;

    // Its progress bar, which centring widens to the window.
    core::RecordControls recordControls() const override { return {.Xp = Xp}; }

  protected:
    void Form_Load() override;

  private:
    void tmrProgress_Timer();
    void releaseFade();

    std::unique_ptr<QObject> fadeObject_;
    kestrova::_clsKestrova* fade_ = nullptr;
    bool fadingOut_ = false;
    int fadeOutTicks_ = 0;
};

}  // namespace shell
