// RibbonBar: the frame layout. Places the background, the main button and its logo, the
// quick-access strip, the title bar with its two captions and the three window buttons, and
// takes the control's size from its background picture and its host form; the maximise
// button follows the host's window state.

#include <QEvent>
#include <QMouseEvent>

#include "ribbon/host_form.h"
#include "ribbon/ignore_errors.h"
#include "ribbon/ribbon_bar.h"
#include "runtime/units.h"

namespace ribbon {

namespace {

constexpr double kTopButtonPitch = 330;
const QString kTitleSeparator = QStringLiteral(" - ");

}  // namespace

void RibbonBar::UserControl_Resize() {
    static_cast<void>(layOutFrame());
}

// The ribbon's own size change runs this layout again from within, where the strip may be
// built anew and let pending events run.
ax::AfterHost RibbonBar::layOutFrame() {
    const Frame& f = frame_;
    const int height = rt::TwipsToPixelsY(f.Barra2->Height());
    ax::AfterHost resized;
    if (this->height() != height)
        resized = ax::runHostCode(*this, [&] { resize(width(), height); });
    if (resized.gone()) return resized;
    ignoringErrors([&] {
        if (const std::optional<double> inner = HostForm(this).ScaleWidth()) {
            const int width = rt::TwipsToPixelsX(*inner);
            if (this->width() != width)
                resized |= ax::runHostCode(*this, [&] { resize(width, this->height()); });
        }
    });
    if (resized.gone()) return resized;
    const double controlWidth = rt::PixelsToTwipsX(width());
    f.Barra2->setWidth(controlWidth);
    f.BarraRight->setLeft(f.Barra2->Width() - f.BarraRight->Width());
    f.ButtonRibbon->Move(0, 0);
    for (ax::Image* look : {f.ButtonRibbonoff, f.ButtonRibbonover, f.ButtonRibbonon})
        look->Move(0, 0);
    f.Logo->setTop((f.ButtonRibbonoff->Height() - f.Logo->Height()) / 2);
    f.Logo->setLeft(f.Logo->Top());

    f.RibbonTop->Move(f.ButtonRibbonoff->Width(), 0);
    const int n = model_.TopButtons.count();
    if (n > 0) {
        ax::Image* last = top_->RibbonTopImage(n - 1);
        last->setTop((f.RibbonTop->Height() - last->Height()) / 2);
    }
    f.RibbonTop->setWidth(n * kTopButtonPitch);
    f.RibbonTopRight->Move(f.RibbonTop->Left() + f.RibbonTop->Width(), 0);
    f.RibbonTopCustom->Move(f.RibbonTopRight->Left() + f.RibbonTopRight->Width(), 0);
    f.RibbonTopCustom_over->Move(f.RibbonTopCustom->Left(), 0);

    double titleLeft;
    if (showCustomMenu_ == kTrue) {
        f.RibbonTopCustom->show();
        titleLeft = f.RibbonTopCustom->Left() + f.RibbonTopCustom->Width();
    } else {
        f.RibbonTopCustom->hide();
        titleLeft = f.RibbonTopRight->Left() + f.RibbonTopRight->Width();
    }
    const double titleWidth = controlWidth - (titleLeft + 3 * f.Endoff->Width());
    f.Barra->setLeft(titleLeft);
    if (titleWidth >= 0) f.Barra->setWidth(titleWidth);

    const int p = int(title_.indexOf(kTitleSeparator)) + 1;
    if (p > 0) {
        f.Titulo->setCaption(title_.left(p + 1));
        f.Titulo2->setCaption(title_.mid(p + 2));
        f.Titulo->setLeft(titleLeft + (titleWidth - (f.Titulo->Width() + f.Titulo2->Width())) / 2);
        f.Titulo2->setLeft(f.Titulo->Left() + f.Titulo->Width());
        f.Titulo2->show();
    } else {
        f.Titulo->setCaption(title_);
        f.Titulo->setLeft(titleLeft + (titleWidth - f.Titulo->Width()) / 2);
        f.Titulo2->hide();
    }

    f.Endoff->setLeft(f.Barra2->Width() - f.Endoff->Width());
    f.Endon->setLeft(f.Endoff->Left());
    f.Maxoff->setLeft(f.Endoff->Left() - f.Maxoff->Width());
    f.Maxon->setLeft(f.Maxoff->Left());
    f.Minoff->setLeft(f.Maxoff->Left() - f.Minoff->Width());
    f.Minon->setLeft(f.Minoff->Left());
    watchHostWindow();
    showWindowStateGlyph();
    // The strip's scroll and arrows follow the ribbon's width: a wider ribbon may show the
    // strip's end with less scrolled.
    const ax::AfterHost shifted = resized | shiftCategoryStrip(categoryShift_);
    if (shifted.gone()) return shifted;
    paintBackground();
    return shifted;
}

void RibbonBar::showEvent(QShowEvent* event) {
    ax::UserControl::showEvent(event);
    watchHostWindow();  // the ribbon may have been moved onto another window
    showWindowStateGlyph();
}

void RibbonBar::watchHostWindow() {
    QWidget* host = window();
    if (host == this || host == watchedHost_) return;
    if (watchedHost_) watchedHost_->removeEventFilter(this);
    watchedHost_ = host;
    host->installEventFilter(this);
}

bool RibbonBar::eventFilter(QObject* watched, QEvent* event) {
    // The window manager, the window's own code or the ribbon's buttons may change the state.
    if (watched == watchedHost_ && event->type() == QEvent::WindowStateChange)
        showWindowStateGlyph();
    // Where the window system saw the pointer, before the title bar raises the event.
    if (watched == frame_.Barra &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove))
        titlePointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    return ax::UserControl::eventFilter(watched, event);
}

void RibbonBar::showWindowStateGlyph() {
    if (restoreLooks_[0].isNull()) return;  // no theme loaded yet
    bool maximised = false;
    ignoringErrors([&] { maximised = HostForm(this).WindowState() == 2; });
    if (maximised == restoreShown_) return;
    restoreShown_ = maximised;
    const auto& looks = maximised ? restoreLooks_ : maximiseLooks_;
    frame_.Maxoff->setPicture(looks[0]);
    frame_.Maxon->setPicture(looks[1]);
}

}  // namespace ribbon
