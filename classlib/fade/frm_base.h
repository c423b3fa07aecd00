#pragma once
// The fade's timer window: hidden, never shown, made when a fade starts and gone when it
// ends. Its timer `tmrfade` steps the calling thread's fade every 100 ms while enabled,
// applying the opacity through a clsKestrova of its own.

#include <QWidget>
#include <cstdint>

namespace kestrova {

class clsKestrova;
struct FadeState;

class frmBase final : public QWidget {
    Q_OBJECT

  public:
    static constexpr uint32_t kFadeIntervalMs = 100;

    frmBase();
    ~frmBase() override;

    // Starts the timer unless it runs already.
    void enableFadeTimer();

  private:
    void tmrfade_Timer();
    void endFade(FadeState& state);

    bool timerEnabled_ = false;
    clsKestrova* fader_ = nullptr;  // made at the first tick
};

}  // namespace kestrova
