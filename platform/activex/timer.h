#pragma once
// The timer element: raises Timer every Interval milliseconds while enabled, from the
// window timers of the control it belongs to (so a manual clock drives it in tests).

#include <QObject>
#include <QPointer>
#include <cstdint>

class QWidget;

namespace ax {

class TimerControl final : public QObject {
    Q_OBJECT

  public:
    // The timer runs on the window of `owner`.
    TimerControl(QWidget* owner, const QString& name);
    ~TimerControl() override;

    int Interval() const { return interval_; }
    void setInterval(int milliseconds);  // 0..65535 (error 380 otherwise); 0 stops it
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

  signals:
    void Timer();

  private:
    void restart();

    QPointer<QWidget> owner_;
    uintptr_t id_;
    int interval_ = 0;
    bool enabled_ = true;
    bool running_ = false;
};

}  // namespace ax
