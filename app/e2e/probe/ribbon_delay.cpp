/*
 * One application-wide event filter does the work: it waits for the matching ChildAdded event,
 * sleeps on the thread delivering it, which holds up the load itself, then retires.
 */
#include "probe/ribbon_delay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

namespace probe {
namespace {

class RibbonDelay final : public QObject {
  public:
    explicit RibbonDelay(unsigned long ms) : QObject(QCoreApplication::instance()), ms_(ms) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The static_cast below relies on the isWidgetType check made here.
        if (event->type() != QEvent::ChildAdded || !watched->isWidgetType() ||
            watched->objectName() != QLatin1String("RibbonBar1"))
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window->objectName() != QLatin1String("frmMain") || window->isVisible()) return false;
        // Removed before the sleep, so the stall happens once; deleteLater, because this object's
        // own method is still running.
        QCoreApplication::instance()->removeEventFilter(this);
        QThread::msleep(ms_);
        deleteLater();
        return false;
    }

  private:
    unsigned long ms_;
};

}  // namespace

void delayRibbonBuildWhenAsked() {
    bool given = false;
    const int ms = qEnvironmentVariableIntValue("BRANTISOL_E2E_RIBBON_DELAY_MS", &given);
    // Unset, non-numeric, zero or negative values install nothing.
    if (given && ms > 0) new RibbonDelay(static_cast<unsigned long>(ms));
}

}  // namespace probe
