/*
 * Runs a drag that starts at a control: the sink fills the data and picks the effects, the runner
 * carries the drag to its end, and the sink hears the result. Handlers may destroy the source
 * widget, so each later call to the sink first checks that it is still alive. The runner and the
 * running flag are shared by all controls.
 */
#include "activex/ole_drag.h"

#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include "activex/data_object.h"
#include "runtime/unhandled_error.h"

namespace ax {
namespace {

DragRunner& installedRunner() {
    static DragRunner runner;
    return runner;
}

bool dragRunning = false;

// Qt's drag; Qt deletes the QDrag (and with it the data) once the drag is over.
Qt::DropAction qtDrag(QWidget* source, QMimeData* data, Qt::DropActions allowed,
                      const std::function<void(Qt::DropAction)>& feedback) {
    // The source is the drag's parent, so destroying it during exec() deletes the drag too; the
    // QPointer then turns null.
    QPointer<QDrag> drag = new QDrag(source);
    drag->setMimeData(data);
    QObject::connect(drag, &QDrag::actionChanged, drag,
                     rt::handlerForQt([&feedback](Qt::DropAction action) { feedback(action); }));
    const Qt::DropAction taken = drag->exec(allowed);
    if (drag) drag->disconnect();  // feedback ends with this call
    return taken;
}

Qt::DropActions actionsFromEffects(int32_t effects) {
    Qt::DropActions actions;
    if (effects & vbDropEffectCopy) actions |= Qt::CopyAction;
    if (effects & vbDropEffectMove) actions |= Qt::MoveAction;
    return actions;
}

}  // namespace

int32_t effectsFromQt(Qt::DropActions actions) {
    return (actions.testFlag(Qt::CopyAction) ? vbDropEffectCopy : 0) |
           (actions.testFlag(Qt::MoveAction) ? vbDropEffectMove : 0);
}

Qt::DropAction actionFromEffect(int32_t effect, Qt::DropActions allowed, Qt::DropAction proposed) {
    // With copy and move both chosen and allowed (3 & 3 = 3), a proposed move wins; a proposed
    // link matches no bit, so copy is taken. A copy chosen where only move is allowed gives 1 & 2
    // = 0, hence IgnoreAction.
    const int32_t usable = effect & effectsFromQt(allowed);
    if (usable & effectsFromQt(proposed)) return proposed;
    if (usable & vbDropEffectCopy) return Qt::CopyAction;
    if (usable & vbDropEffectMove) return Qt::MoveAction;
    return Qt::IgnoreAction;
}

void setDragRunner(DragRunner runner) {
    installedRunner() = std::move(runner);
}

void OLEDrag(QWidget* source, OleSink* sink) {
    if (dragRunning) return;
    QPointer<QWidget> alive(source);
    DataObject data;
    int32_t allowed = vbDropEffectCopy | vbDropEffectMove;
    sink->OLEStartDrag(data, allowed);
    // Once the source is gone the sink is not called again, not even to complete the drag.
    if (!alive) return;

    int32_t effect = vbDropEffectNone;
    const Qt::DropActions actions = actionsFromEffects(allowed);
    if (actions && !data.mimeData()->formats().isEmpty()) {
        data.setDemandHandler([&data, &alive, sink](int format) {
            if (alive) sink->OLESetData(data, format);
        });
        const auto feedback = [&alive, sink](Qt::DropAction action) {
            if (!alive) return;
            int32_t shown = effectsFromQt(action);
            bool defaultCursors = true;
            sink->OLEGiveFeedback(shown, defaultCursors);
        };
        // The destructor clears the flag even if the runner throws, and does so before
        // OLECompleteDrag, whose handler can therefore start another drag.
        struct Running {
            Running() { dragRunning = true; }
            ~Running() { dragRunning = false; }
        } running;
        const DragRunner& runner = installedRunner();
        // The runner owns the data from here on, and deletes it on its own terms.
        QMimeData* mime = data.takeMimeData();
        const Qt::DropAction taken = runner ? runner(source, mime, actions, feedback)
                                            : qtDrag(source, mime, actions, feedback);
        effect = effectsFromQt(taken);
    }
    if (alive) sink->OLECompleteDrag(effect);
}

}  // namespace ax
