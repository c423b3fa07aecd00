// The ribbon's host form.

#include "ribbon/host_form.h"

#include "com/dispatch.h"
#include "runtime/error.h"
#include "runtime/units.h"

namespace ribbon {

namespace {

constexpr int32_t kCantMoveMinimizedOrMaximized = 384;

// A cross-cast that gives null when the window's class does not also derive from com::Dispatch.
// Each member uses this answer to choose between asking the form by name and reading the window's
// own geometry.
com::Dispatch* dispatchOf(QWidget* form) {
    return dynamic_cast<com::Dispatch*>(form);
}

}  // namespace

HostForm::HostForm(QWidget* control) {
    // window() returns the control itself when no window holds it. form_ then stays null, exists()
    // is false and the members that go through form() raise error 91.
    QWidget* top = control ? control->window() : nullptr;
    if (top && top != control) form_ = top;
}

QWidget* HostForm::form() const {
    // form_ turns null by itself once the window is destroyed, so the check is made at each call
    // and not just in the constructor.
    if (!form_) rt::raise(rt::err::ObjectVariableNotSet);
    return form_;
}

int32_t HostForm::WindowState() const {
    QWidget* f = form();
    if (auto* d = dispatchOf(f)) return d->getProperty(QStringLiteral("WindowState")).toInt();
    if (f->isMinimized()) return 1;
    if (f->isMaximized()) return 2;
    return 0;
}

void HostForm::setWindowState(int32_t state) {
    QWidget* f = form();
    if (auto* d = dispatchOf(f)) {
        d->setProperty(QStringLiteral("WindowState"), state);
        return;
    }
    // Reached by plain windows only; a form with a dispatch interface is handed the value
    // unchecked and judges it itself.
    if (state < 0 || state > 2) rt::raise(rt::err::InvalidPropertyValue);
    // Clears just the two flags this property stands for, so that others, such as full screen,
    // survive the change.
    const Qt::WindowStates keep = f->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    f->setWindowState(keep | (state == 1   ? Qt::WindowMinimized
                              : state == 2 ? Qt::WindowMaximized
                                           : Qt::WindowNoState));
}

double HostForm::Left() const {
    QWidget* f = form();
    if (auto* d = dispatchOf(f)) return d->getProperty(QStringLiteral("Left")).toDouble();
    // The frame's corner, not the inner area's, because QWidget::move places the frame too; a
    // position read here can be handed back to Move.
    return rt::PixelsToTwipsX(f->frameGeometry().x());
}

double HostForm::Top() const {
    QWidget* f = form();
    if (auto* d = dispatchOf(f)) return d->getProperty(QStringLiteral("Top")).toDouble();
    return rt::PixelsToTwipsY(f->frameGeometry().y());
}

void HostForm::Move(double left, double top) {
    QWidget* f = form();
    if (auto* d = dispatchOf(f)) {
        d->invoke(QStringLiteral("Move"), {left, top});
        return;
    }
    if (WindowState() != 0)
        rt::raise(kCantMoveMinimizedOrMaximized,
                  QStringLiteral("A form can't be moved or sized while minimized or maximized"));
    f->move(rt::TwipsToPixelsX(left), rt::TwipsToPixelsY(top));
}

std::optional<double> HostForm::ScaleWidth() const {
    // Answers nothing instead of raising, so a layout can ask for the width without a form.
    if (!form_) return std::nullopt;
    if (auto* d = dispatchOf(form_)) {
        const QVariant width = d->getProperty(QStringLiteral("ScaleWidth"));
        if (!width.isValid()) return std::nullopt;
        return width.toDouble();
    }
    return rt::PixelsToTwipsX(form_->width());
}

void HostForm::Unload() {
    // close() sends the window a close event, which its own code may refuse; the form can still be
    // open afterwards.
    form()->close();
}

}  // namespace ribbon
