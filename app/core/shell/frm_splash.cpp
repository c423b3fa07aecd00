/*
 * Shows a start-up window whose single timer drives two phases: first the progress bar fills, then
 * the ticks wait for the fade-out to finish and close the window. The fade object is optional;
 * when it cannot be created, the same path runs without it.
 */
#include "core/shell/frm_splash.h"

#include "activex/label.h"
#include "activex/timer.h"
#include "buttons/xp_progress_bar.h"
#include "classlib/fade/fade_interface.h"
#include "com/registry.h"
#include "core/records/mod_functions.h"
#include "core/shell/form_label.h"
#include "runtime/error.h"

namespace shell {
namespace {

// 33 steps reach 99 and the 34th passes the limit of 100, so at 100 ms a tick the bar takes about
// 3.4 seconds.
constexpr int kStep = 3;
// A fade-out takes 26 ticks of its own; a fade that never reports its end does not keep the
// splash (and the log-in behind it) waiting longer than this many ticks.
constexpr int kLongestFadeOut = 40;
// Red 31, green 73, blue 125.
constexpr uint32_t kSplashBlue = 0x7D491F;  // 0x00BBGGRR
constexpr uint32_t kWhite = 0xFFFFFF;

ax::Label* addLabel(forms::Form& form, const QString& name, const QString& caption, QRectF twips,
                    int size, bool bold) {
    auto* label = AddLabel(form, name, caption, twips);
    label->setForeColor(kWhite);
    label->Font()->setName(QStringLiteral("DejaVu Sans"));
    label->Font()->setSize(size);
    label->Font()->setBold(bold);
    return label;
}

}  // namespace

frmSplash::frmSplash() : Form(QStringLiteral("frmSplash")) {
    setWindowFlag(Qt::FramelessWindowHint);
    setClientSize(6600, 3300);
    setBackColor(kSplashBlue);
    addLabel(*this, QStringLiteral("lblProduct"), QStringLiteral("Brantisol"),
             {480, 600, 5700, 900}, 30, true);
    addLabel(*this, QStringLiteral("lblDesc"), QStringLiteral("A Facility Maintainance Software"),
             {480, 1500, 5700, 450}, 12, false);
    addLabel(*this, QStringLiteral("lblLoading"), QStringLiteral("Loading..."),
             {480, 2280, 3000, 300}, 9, false);
    Xp = add<buttons::XP_ProgressBar>(QStringLiteral("Xp"), {480, 2640, 5640, 300});
    Xp->setValue(0);
    tmrProgress = new ax::TimerControl(this, QStringLiteral("tmrProgress"));
    tmrProgress->setInterval(100);
    connect(tmrProgress, &ax::TimerControl::Timer, this, &frmSplash::tmrProgress_Timer);
}

frmSplash::~frmSplash() = default;

void frmSplash::Form_Load() {
    try {
        // fade_ is only a view of the object; fadeObject_ owns it. If creation raises, fade_ stays
        // null, which the timer handler checks for.
        fade_ = com::CreateObjectAs<kestrova::_clsKestrova>(kestrova::kClsKestrovaClassId);
        fadeObject_.reset(dynamic_cast<QObject*>(fade_));
        fade_->FadeIn(this);
    } catch (const rt::RuntimeError&) {
        // Without the fade the splash simply shows.
    }
    // Outside the try block, so the window is centred with or without the fade.
    modFunctioins::CenterForm(this);
}

void frmSplash::tmrProgress_Timer() {
    try {
        if (fadingOut_) {
            // The counter rises only while the fade is unfinished, and the 41st such tick closes
            // the window regardless. Without a fade object the first tick after the bar is full
            // closes it.
            if (!fade_ || fade_->finishedFadingOut() || ++fadeOutTicks_ > kLongestFadeOut) {
                tmrProgress->setEnabled(false);
                releaseFade();
                Unload();
            }
            return;
        }
        Xp->setValue(Xp->Value() + kStep);
        if (Xp->Value() < 100) return;
        fadingOut_ = true;
        if (fade_) fade_->FadeOut(this);
    } catch (const rt::RuntimeError&) {
        // The timer stops before Unload so that no further tick reaches a closing window.
        tmrProgress->setEnabled(false);
        releaseFade();
        Unload();
    }
}

void frmSplash::releaseFade() {
    fadeObject_.reset();
    fade_ = nullptr;
}

}  // namespace shell
