#include "classlib/fade/frm_base.h"

#include "classlib/fade/cls_kestrova.h"
#include "classlib/fade/fade_state.h"
#include "window/timers.h"

namespace kestrova {
namespace {

constexpr uintptr_t kTmrFade = 1;

}  // namespace

frmBase::frmBase() {
    setObjectName(QStringLiteral("frmBase"));
}

frmBase::~frmBase() = default;

void frmBase::enableFadeTimer() {
    if (timerEnabled_) return;
    timerEnabled_ = true;
    wnd::SetTimer(this, kTmrFade, kFadeIntervalMs, [this](auto...) { tmrfade_Timer(); });
}

void frmBase::tmrfade_Timer() {
    if (!fader_) fader_ = new clsKestrova(this);
    FadeState& state = threadFadeState();
    state.alpha = int16_t(state.alpha + 10 * state.step);
    // The step past the end lies outside 0..255 and is refused, so the window keeps the
    // last opacity in range: 250 after a fade in, 5 after a fade out.
    fader_->MakeTransparent(state.window, state.alpha);
    state.fading = true;
    if (state.step == -1 && state.alpha <= 0) {
        state.finishedFadingOut = true;
        endFade(state);
    } else if (state.step != -1 && state.alpha >= 255) {
        state.finishedFadingIn = true;
        endFade(state);
    }
}

void frmBase::endFade(FadeState& state) {
    wnd::KillTimer(this, kTmrFade);
    timerEnabled_ = false;
    state.fading = false;
    state.timerWindow.clear();
    close();
    deleteLater();  // once this tick is over
}

}  // namespace kestrova
