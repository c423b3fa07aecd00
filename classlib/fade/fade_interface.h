#pragma once
// The window-fade class `clsKestrova` as its clients see it: its identifiers and its dual
// interface `_clsKestrova`, whose members keep their order in the function table.
//
// All instances on one thread share one fade, so one window fades at a time per thread. A
// fade in starts the window layered at opacity 50 and raises it by 10 every 100 ms up to 250;
// a fade out makes it opaque and lowers it from 255 by 10 every 100 ms down to 5. While a
// fade runs (from its first tick on), further FadeIn and FadeOut calls are ignored. The ticks
// come from a window timer, so a caller waiting for a finished flag keeps events running.

#include <QObject>
#include <QVariant>
#include <cstdint>

#include "window/handle.h"

namespace kestrova {

inline constexpr char kClsKestrovaClassId[] = "{9F3507F9-A44A-4B93-8193-17CCEE45FD2E}";
inline constexpr char kClsKestrovaInterfaceId[] = "{D0C31AD0-917A-49EF-84FD-5C01351BD611}";

class _clsKestrova {
  public:
    virtual ~_clsKestrova() = default;

    // Whether the window has the layered extended style.
    virtual bool isTransparent(wnd::HWND hWnd) = 0;
    // Makes the window layered at opacity `Perc` (0 transparent .. 255 opaque): 0. A value
    // outside 0..255 changes nothing: 1.
    virtual int32_t MakeTransparent(wnd::HWND hWnd, int16_t Perc) = 0;
    // Takes the layered style away, so the window is opaque again: 0.
    virtual int32_t MakeOpaque(wnd::HWND hWnd) = 0;
    virtual QVariant FadeIn(wnd::HWND hWnd) = 0;
    virtual QVariant FadeOut(wnd::HWND hWnd) = 0;
    // The calling thread's fade: running (from its first tick to its end), and whether the
    // last fade out and the last fade in have ended.
    virtual bool fading() const = 0;
    virtual bool finishedFadingOut() const = 0;
    virtual bool finishedFadingIn() const = 0;
};

}  // namespace kestrova

Q_DECLARE_INTERFACE(kestrova::_clsKestrova, "{D0C31AD0-917A-49EF-84FD-5C01351BD611}")
