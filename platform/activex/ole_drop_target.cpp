#include "activex/ole_drop_target.h"

#include <QDropEvent>
#include <QWidget>

#include "activex/data_object.h"
#include "activex/keys.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"

namespace ax {
namespace {

// The target's answer: the action its effect means, or a refusal. An enter is taken even when
// refused, so that the control stays the drag's target and hears every move and the leave, as
// a drop target does whatever it answered; the moves carry the answer to the source.
void answer(QDropEvent* event, int32_t effect) {
    const Qt::DropAction action =
        actionFromEffect(effect, event->possibleActions(), event->proposedAction());
    event->setDropAction(action);
    event->setAccepted(action != Qt::IgnoreAction || event->type() == QEvent::DragEnter);
}

}  // namespace

OleDropTarget::OleDropTarget(QWidget* target, OleSink* sink)
    : QObject(target), target_(target), sink_(sink) {
    target->installEventFilter(this);
}

void OleDropTarget::setMode(int mode) {
    if (mode != vbOLEDropNone && mode != vbOLEDropManual) rt::raise(rt::err::InvalidPropertyValue);
    mode_ = mode;
    target_->setAcceptDrops(mode == vbOLEDropManual);
}

bool OleDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != target_) return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            if (mode_ != vbOLEDropManual) return false;
            rt::callFromQt([&] { dragEvent(static_cast<QDropEvent*>(event)); });
            return true;
        case QEvent::DragLeave:
            if (!inside_) return false;
            rt::callFromQt([this] { leave(); });
            return true;
        default:
            return false;
    }
}

// The handlers may destroy the control and with it this filter: nothing of it is touched after
// they ran, only the event, which its sender owns.

void OleDropTarget::dragEvent(QDropEvent* event) {
    const bool dropped = event->type() == QEvent::Drop;
    const QPointF at = sink_->toScale(event->position());
    const int button = buttonMaskFromQt(event->buttons());
    const int shift = shiftMaskFromQt(event->modifiers());
    int32_t effect = effectsFromQt(event->possibleActions());
    inside_ = !dropped;
    data_ = dropped ? nullptr : event->mimeData();
    allowed_ = effect;
    button_ = button;
    shift_ = shift;
    at_ = at;
    DataObject data(event->mimeData());
    const float x = float(at.x()), y = float(at.y());
    if (dropped)
        sink_->OLEDragDrop(data, effect, button, shift, x, y);
    else
        sink_->OLEDragOver(data, effect, button, shift, x, y,
                           event->type() == QEvent::DragEnter ? vbEnter : vbOver);
    answer(event, effect);
}

void OleDropTarget::leave() {
    inside_ = false;
    DataObject data(data_.data());
    int32_t effect = allowed_;
    sink_->OLEDragOver(data, effect, button_, shift_, float(at_.x()), float(at_.y()), vbLeave);
}

}  // namespace ax
