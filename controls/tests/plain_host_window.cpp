/*
 * Shows a frameless window at a fixed place, waits for it to be exposed, and calls the optional
 * callbacks ahead of QWidget's own event handling.
 */
#include "plain_host_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace event_table {

PlainHostWindow::PlainHostWindow(QSize clientSize) {
    setWindowFlag(Qt::FramelessWindowHint);
    setGeometry(QRect(QPoint(40, 40), clientSize));
    setWindowTitle(QStringLiteral("Plain host"));
    show();
    if (!QTest::qWaitForWindowExposed(this)) qWarning("The host window was not shown");
    activateWindow();
    QCoreApplication::processEvents();
}

void PlainHostWindow::moveEvent(QMoveEvent* event) {
    // Still empty while the constructor runs, so placing the window there calls no handler.
    if (onMove) onMove();
    QWidget::moveEvent(event);
}

void PlainHostWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && onStateChange) onStateChange();
    QWidget::changeEvent(event);
}

}  // namespace event_table
