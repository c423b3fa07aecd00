/*
 * Sets a window's opacity through its layered style and starts timed fades. FadeIn and FadeOut
 * only fill the thread's FadeState and start the frmBase timer; each tick then moves the opacity
 * by ten times the step and applies it through MakeTransparent. Instances hold no fade data of
 * their own, so every one on a thread reports the same flags.
 */
#include "classlib/fade/cls_kestrova.h"

#include "classlib/fade/fade_state.h"
#include "classlib/fade/frm_base.h"
#include "classlib/library.h"
#include "window/layered.h"

namespace kestrova {
namespace {

const com::ClassEntry registration(serverModule(),
                                   {com::Guid::parse(QLatin1String(kClsKestrovaClassId)),
                                    QStringLiteral("Kestrova.clsKestrova"),
                                    com::Guid::parse(QLatin1String(kClsKestrovaInterfaceId)),
                                    com::Guid(),
                                    [](QWidget*) -> QObject* { return new clsKestrova; }});

// The thread's fade now works on this window, from this opacity in this direction.
void startFade(QWidget* window, int16_t alpha, int16_t step) {
    FadeState& state = threadFadeState();
    state.window = window;
    state.alpha = alpha;
    state.step = step;
}

// Runs the timer window's timer, making the window when no fade has one.
void startFadeTimer() {
    FadeState& state = threadFadeState();
    // A timer window still waiting for its first tick is reused; endFade clears the pointer, so
    // the next fade makes a new one.
    if (!state.timerWindow) state.timerWindow = new frmBase;
    state.timerWindow->enableFadeTimer();
}

}  // namespace

bool clsKestrova::isTransparent(QWidget* hWnd) {
    return wnd::GetWindowLong(hWnd, wnd::GWL_EXSTYLE) & wnd::WS_EX_LAYERED;
}

int32_t clsKestrova::MakeTransparent(QWidget* hWnd, int16_t Perc) {
    // Refusing the value also keeps the cast below from wrapping: a fade in's last step, 260,
    // would become 4.
    if (Perc < 0 || Perc > 255) return 1;
    const int32_t style = wnd::GetWindowLong(hWnd, wnd::GWL_EXSTYLE);
    wnd::SetWindowLong(hWnd, wnd::GWL_EXSTYLE, style | wnd::WS_EX_LAYERED);
    wnd::SetLayeredWindowAttributes(hWnd, 0, uint8_t(Perc), wnd::LWA_ALPHA);
    return 0;
}

int32_t clsKestrova::MakeOpaque(QWidget* hWnd) {
    const int32_t style = wnd::GetWindowLong(hWnd, wnd::GWL_EXSTYLE);
    wnd::SetWindowLong(hWnd, wnd::GWL_EXSTYLE, style & ~wnd::WS_EX_LAYERED);
    return 0;
}

QVariant clsKestrova::FadeIn(QWidget* hWnd) {
    FadeState& state = threadFadeState();
    // Only a tick sets fading, so a call before the first tick replaces the pending window,
    // opacity and direction while the timer runs on.
    if (state.fading) return {};
    startFade(hWnd, 50, +1);
    // Only this direction's flag is cleared; the other still tells how the last fade out went.
    state.finishedFadingIn = false;
    MakeTransparent(hWnd, state.alpha);
    startFadeTimer();
    return {};
}

QVariant clsKestrova::FadeOut(QWidget* hWnd) {
    FadeState& state = threadFadeState();
    if (state.fading) return {};
    startFade(hWnd, 255, -1);
    state.finishedFadingOut = false;
    MakeOpaque(hWnd);
    startFadeTimer();
    return {};
}

bool clsKestrova::fading() const {
    return threadFadeState().fading;
}

bool clsKestrova::finishedFadingOut() const {
    return threadFadeState().finishedFadingOut;
}

bool clsKestrova::finishedFadingIn() const {
    return threadFadeState().finishedFadingIn;
}

}  // namespace kestrova
