#pragma once
// When each top-level window last finished painting, on the machine's monotonic clock, so
// that another process can compare it with the moment it sent an input. A window is known by
// its object name, or by its class when it has none.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QWidget;

namespace probe {

// Nanoseconds on a clock every process of the machine shares.
qint64 monotonicNs();

class PaintClock final : public QObject {
  public:
    // Watches every event of the application from now on.
    explicit PaintClock(QObject* parent);

    // When that window's last paint ended; 0 when it has not painted since this watch began.
    qint64 lastPaint(const QString& window) const { return last_.value(window); }
    // When the first paint after it last showed ended: what the user saw first.
    qint64 firstPaint(const QString& window) const { return first_.value(window); }
    // When that window was last hidden (or closed); 0 when it has not been since.
    qint64 lastHidden(const QString& window) const { return hidden_.value(window); }
    static QString keyOf(const QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QHash<QString, qint64> last_;
    QHash<QString, qint64> first_;
    QHash<QString, qint64> hidden_;
    QSet<QString> shown_;            // shown, not painted yet
    bool drawn_ = false;             // a widget painted since the window's update began
    QEvent* dispatching_ = nullptr;  // the update or expose being timed
};

}  // namespace probe
