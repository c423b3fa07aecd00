#pragma once
// The fade of one thread, shared by every clsKestrova instance of that thread.

#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace kestrova {

class frmBase;

struct FadeState {
    int16_t alpha = 0;  // the opacity the last step computed
    int16_t step = 0;   // +1 fading in, -1 fading out
    QPointer<QWidget> window;
    bool finishedFadingOut = false;
    bool finishedFadingIn = false;
    bool fading = false;  // set by every tick, cleared when the fade ends
    QPointer<frmBase> timerWindow;
};

// The calling thread's fade state; all zero until the thread first fades.
FadeState& threadFadeState();

}  // namespace kestrova
