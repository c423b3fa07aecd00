#pragma once
// OLE drag and drop of a control, on Qt's drag and drop.
//
// As a source (OLEDrag): OLEStartDrag lets the control fill the data object and choose the
// effects it allows; while the drag runs, OLESetData supplies a promised format when a target
// first asks for it and OLEGiveFeedback reports each change of the effect the target would
// take; OLECompleteDrag ends the drag with the effect that took place (none when cancelled).
//
// As a target (OLEDropMode manual): OLEDragOver with State enter, over or leave and
// OLEDragDrop, each with the data, the effects the source allows (the handler sets the one it
// takes), the mouse buttons, the shift mask and the position in the control's scale.

#include <QPointF>
#include <Qt>
#include <cstdint>
#include <functional>

class QMimeData;
class QWidget;

namespace ax {

class DataObject;

enum OLEDropConstants : int { vbOLEDropNone = 0, vbOLEDropManual = 1 };
enum OLEDropEffectConstants : int32_t {
    vbDropEffectNone = 0,
    vbDropEffectCopy = 1,
    vbDropEffectMove = 2,
    vbDropEffectScroll = int32_t(0x80000000),
};
enum DragOverConstants : int { vbEnter = 0, vbLeave = 1, vbOver = 2 };

// The control's drag-and-drop notifications.
class OleSink {
  public:
    virtual ~OleSink() = default;
    // Client pixels to the control's scale.
    virtual QPointF toScale(QPointF pixels) const = 0;
    virtual void OLEStartDrag(DataObject& data, int32_t& allowedEffects) = 0;
    virtual void OLESetData(DataObject& data, int dataFormat) = 0;
    virtual void OLEGiveFeedback(int32_t& effect, bool& defaultCursors) = 0;
    virtual void OLECompleteDrag(int32_t& effect) = 0;
    virtual void OLEDragOver(DataObject& data, int32_t& effect, int button, int shift, float x,
                             float y, int state) = 0;
    virtual void OLEDragDrop(DataObject& data, int32_t& effect, int button, int shift, float x,
                             float y) = 0;
};

// The effects (copy, move) of a set of Qt drop actions, and the action that an effect chosen
// by a target means: the user's proposed action when the effect includes it, else copy, else
// move; none when the effect holds nothing that the source allows. The scroll bit only tells
// that the target scrolls.
int32_t effectsFromQt(Qt::DropActions actions);
Qt::DropAction actionFromEffect(int32_t effect, Qt::DropActions allowed, Qt::DropAction proposed);

// Runs a drag of `data` (which the runner owns from then on) from `source` with the allowed
// actions until it ends, reports each change of the action the target would take through
// `feedback` and returns the action taken. Qt's own drag by default; tests set their own.
using DragRunner =
    std::function<Qt::DropAction(QWidget* source, QMimeData* data, Qt::DropActions allowed,
                                 const std::function<void(Qt::DropAction)>& feedback)>;
// An empty runner restores Qt's drag.
void setDragRunner(DragRunner runner);

// A drag from `source` with the notifications going to `sink`. A drag that the source starts
// with no data or no allowed effect does not run and completes with no effect. A drag started
// while one is running does nothing.
void OLEDrag(QWidget* source, OleSink* sink);

}  // namespace ax
