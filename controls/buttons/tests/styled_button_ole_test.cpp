// The button's OLE drag-and-drop events: each of the platform's six notifications raised as
// the event of the same name with the same arguments, Effect going back to the drag.

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <memory>

#include "activex/ole_drag.h"
#include "button_host.h"

using namespace buttons;
using buttons::testing::ButtonHost;

namespace {

// Holds a hosted button whose drag handlers write down their arguments and then reply with an
// effect the test chooses through answer.
class StyledButtonOle : public ::testing::Test {
  protected:
    // The handlers receive effect by reference. They record the incoming value first and then
    // overwrite it with answer, so a test sets answer before it sends the event.
    void SetUp() override {
        data.setText(QStringLiteral("valve"));
        QObject::connect(b, &StyledButton::OLEDragOver, b,
                         [this](ax::DataObject& d, int32_t& effect, int16_t& button, int16_t& shift,
                                float& x, float& y, int16_t& state) {
                             // The fields are text, effect, button, shift, x, y and state, as in
                             // "OLEDragOver valve 3 1 1 3,4 0". The text is filled in first, so it
                             // must hold no percent marker that a later arg call would replace.
                             events << QStringLiteral("OLEDragOver %1 %2 %3 %4 %5,%6 %7")
                                           .arg(d.GetData(ax::vbCFText).toString())
                                           .arg(effect)
                                           .arg(button)
                                           .arg(shift)
                                           .arg(x)
                                           .arg(y)
                                           .arg(state);
                             effect = answer;
                         });
        QObject::connect(b, &StyledButton::OLEDragDrop, b,
                         [this](ax::DataObject& d, int32_t& effect, int16_t& button, int16_t& shift,
                                float& x, float& y) {
                             events << QStringLiteral("OLEDragDrop %1 %2 %3 %4 %5,%6")
                                           .arg(d.GetData(ax::vbCFText).toString())
                                           .arg(effect)
                                           .arg(button)
                                           .arg(shift)
                                           .arg(x)
                                           .arg(y);
                             effect = answer;
                         });
    }
    // The runner is set through a free function and not on the fixture, and it may capture a
    // test's locals by reference, so it is cleared before the next test.
    void TearDown() override { ax::setDragRunner({}); }

    // Delivery is synchronous and the event belongs to the caller, which can still read its
    // dropAction afterwards.
    bool send(QEvent& event) {
        QCoreApplication::sendEvent(b, &event);
        return event.isAccepted();
    }

    // Must be declared before b, whose initializer asks the host for the button.
    ButtonHost host;
    StyledButton* b = host.button();
    QMimeData data;
    QStringList events;
    int32_t answer = ax::vbDropEffectCopy;
};

TEST_F(StyledButtonOle, TakesNoDropsUntilItsHostTurnsThemOn) {
    EXPECT_EQ(b->OLEDropMode(), ax::vbOLEDropNone);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    EXPECT_FALSE(send(enter));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    EXPECT_FALSE(send(drop));
    // Neither event reached a handler, so the refusal does not come from an effect they returned.
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(StyledButtonOle, DragOverAndDropPassOnTheirArgumentsAndTheHandlersEffect) {
    b->setOLEDropMode(ax::vbOLEDropManual);
    // Copy is 1 and move is 2, so the handlers see an incoming effect of 3.
    const Qt::DropActions both = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(QPoint(3, 4), both, &data, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(send(enter));
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    // The handler now answers with no effect, which must make the button refuse the move event.
    answer = ax::vbDropEffectNone;
    QDragMoveEvent move(QPoint(30, 12), both, &data, Qt::LeftButton, {});
    EXPECT_FALSE(send(move));
    // A leave event carries no position, so the OLEDragOver it raises repeats the last point,
    // 30,12, with state 1. Entering gives state 0 and moving gives 2.
    QDragLeaveEvent leave;
    send(leave);
    answer = ax::vbDropEffectMove;
    QDragEnterEvent again(QPoint(31, 13), both, &data, Qt::RightButton, Qt::ControlModifier);
    send(again);
    QDropEvent drop(QPointF(31, 13), both, &data, Qt::RightButton, Qt::ControlModifier);
    EXPECT_TRUE(send(drop));
    // Both actions were offered, so the move can come from the handler's answer alone.
    EXPECT_EQ(drop.dropAction(), Qt::MoveAction);
    // X and y in the button's client pixels.
    EXPECT_EQ(events,
              (QStringList{"OLEDragOver valve 3 1 1 3,4 0", "OLEDragOver valve 3 1 0 30,12 2",
                           "OLEDragOver valve 3 1 0 30,12 1", "OLEDragOver valve 3 2 2 31,13 0",
                           "OLEDragDrop valve 3 2 2 31,13"}));
}

TEST_F(StyledButtonOle, ADragFromTheButtonRaisesTheSourceEvents) {
    QObject::connect(b, &StyledButton::OLEStartDrag, b,
                     [this](ax::DataObject& d, int32_t& allowed) {
                         events << QStringLiteral("OLEStartDrag %1").arg(allowed);
                         // Promises the text format without supplying data. The text is asked for
                         // through OLESetData once a target reads it.
                         d.SetData({}, ax::vbCFText);
                         // Narrows the offer from 3 to move, which the runner must then receive as
                         // its allowed actions.
                         allowed = ax::vbDropEffectMove;
                     });
    QObject::connect(b, &StyledButton::OLESetData, b, [this](ax::DataObject& d, int16_t& format) {
        events << QStringLiteral("OLESetData %1").arg(format);
        d.SetData(QStringLiteral("pump"), format);
    });
    QObject::connect(
        b, &StyledButton::OLEGiveFeedback, b, [this](int32_t& effect, bool& defaultCursors) {
            events << QStringLiteral("OLEGiveFeedback %1 %2").arg(effect).arg(defaultCursors);
        });
    QObject::connect(b, &StyledButton::OLECompleteDrag, b, [this](int32_t& effect) {
        events << QStringLiteral("OLECompleteDrag %1").arg(effect);
    });
    QString carried;
    Qt::DropActions offered;
    // Stands in for the platform's drag loop: it reads the data, reports one feedback and returns
    // the final action.
    ax::setDragRunner([&](QWidget*, QMimeData* mime, Qt::DropActions allowed,
                          const std::function<void(Qt::DropAction)>& feedback) {
        // The runner takes ownership of the data object, which is gone once it returns, so the
        // text is copied out first.
        const std::unique_ptr<QMimeData> owned(mime);
        offered = allowed;
        carried = mime->text();  // a target reading the promised text
        feedback(Qt::MoveAction);
        return Qt::MoveAction;
    });
    b->OLEDrag();
    EXPECT_EQ(offered, Qt::MoveAction);
    EXPECT_EQ(carried, "pump");
    // OLESetData comes from the read of the text, OLEGiveFeedback from the feedback call with
    // default cursors on, and OLECompleteDrag from the returned move action, 2.
    EXPECT_EQ(events, (QStringList{"OLEStartDrag 3", "OLESetData 1", "OLEGiveFeedback 2 1",
                                   "OLECompleteDrag 2"}));
}

}  // namespace
