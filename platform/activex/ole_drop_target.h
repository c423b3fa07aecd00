#pragma once
// A control as a drop target: with OLEDropMode manual, Qt's drag enter, move, leave and drop
// events become OLEDragOver (State enter, over, leave) and OLEDragDrop, and the effect the
// handler leaves becomes the action Qt reports to the drag source; with OLEDropMode none the
// control takes no drops.

#include <QObject>
#include <QPointF>
#include <QPointer>

#include "activex/ole_drag.h"

class QDropEvent;
class QMimeData;
class QWidget;

namespace ax {

class OleDropTarget final : public QObject {
  public:
    OleDropTarget(QWidget* target, OleSink* sink);

    int mode() const { return mode_; }
    // Error 380 for anything but none (0) and manual (1).
    void setMode(int mode);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Enter, move and drop.
    void dragEvent(QDropEvent* event);
    void leave();

    QWidget* target_;
    OleSink* sink_;
    int mode_ = vbOLEDropNone;
    // The drag's last event over the control, for the leave notification, which Qt sends
    // without data, buttons or position.
    bool inside_ = false;
    QPointer<const QMimeData> data_;
    int32_t allowed_ = vbDropEffectNone;
    int button_ = 0;
    int shift_ = 0;
    QPointF at_;
};

}  // namespace ax
