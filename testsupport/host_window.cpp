/*
 * Creates and shows a frameless top-level window, waits until it is exposed and activates it, so
 * that it is ready for the widgets placed in it.
 */
#include "testsupport/host_window.h"

#include <QTest>

namespace testsupport {

HostWindow::HostWindow(QSize clientSize, QPoint screenPosition)
    : window_(std::make_unique<QWidget>()) {
    window_->setWindowFlag(Qt::FramelessWindowHint);
    window_->setGeometry(QRect(screenPosition, clientSize));
    window_->setWindowTitle(QStringLiteral("Host"));
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("The host window was not shown");
    window_->activateWindow();
    QCoreApplication::processEvents();
}

HostWindow::~HostWindow() = default;

void HostWindow::place(QWidget* child, QRect geometry) {
    // The host now owns the child. Changing the parent hides a widget, so show has to follow.
    child->setParent(window_.get());
    child->setGeometry(geometry);
    child->show();
}

}  // namespace testsupport
