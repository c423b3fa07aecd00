// OLE drag and drop of a control: Qt's drag events as OLEDragOver and OLEDragDrop with their
// arguments, the handler's effect as the action Qt reports, OLEDropMode, a drag started with
// OLEDrag (data supplied on demand, feedback, completion) and the data object's rules.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>

#include "activex/data_object.h"
#include "activex/ole_drag.h"
#include "activex/user_control.h"
#include "raises.h"

namespace ax {
namespace {

// Records its drag-and-drop notifications; `answer` sets the effect a target handler leaves.
class DragControl : public UserControl {
  public:
    using UserControl::UserControl;

    // One line per notification, in the order raised, so a test checks the sequence as well as the
    // arguments.
    QStringList events;
    QString droppedText;
    // Called from both DragOver and DragDrop, after the event is logged, so the log holds the
    // effect that came in, not the one left. Unset, the effect stays as it came.
    std::function<void(int32_t&)> answer;
    // Fills the data object and may narrow the allowed effects. A source that leaves this unset
    // offers no data, and its drag then ends without running.
    std::function<void(DataObject&, int32_t&)> startDrag;
    std::function<void(DataObject&, int)> supply;

  protected:
    void UserControl_OLEDragOver(DataObject& dataObject, int32_t& effect, int button, int shift,
                                 float x, float y, int state) override {
        // The text is asked for only after GetFormat confirms it, because GetData raises error 461
        // for a format that is absent. For a promised text this read is also what makes the source
        // supply it.
        events << QStringLiteral("DragOver %1 effect %2 button %3 shift %4 at %5,%6 text %7")
                      .arg(state)
                      .arg(effect)
                      .arg(button)
                      .arg(shift)
                      .arg(x)
                      .arg(y)
                      .arg(dataObject.GetFormat(vbCFText) ? dataObject.GetData(vbCFText).toString()
                                                          : "-");
        if (answer) answer(effect);
    }
    void UserControl_OLEDragDrop(DataObject& dataObject, int32_t& effect, int button, int shift,
                                 float x, float y) override {
        events << QStringLiteral("DragDrop effect %1 button %2 shift %3 at %4,%5")
                      .arg(effect)
                      .arg(button)
                      .arg(shift)
                      .arg(x)
                      .arg(y);
        if (dataObject.GetFormat(vbCFText)) droppedText = dataObject.GetData(vbCFText).toString();
        if (answer) answer(effect);
    }
    void UserControl_OLEStartDrag(DataObject& dataObject, int32_t& allowedEffects) override {
        events << QStringLiteral("StartDrag %1").arg(allowedEffects);
        if (startDrag) startDrag(dataObject, allowedEffects);
    }
    void UserControl_OLESetData(DataObject& dataObject, int dataFormat) override {
        events << QStringLiteral("SetData %1").arg(dataFormat);
        if (supply) supply(dataObject, dataFormat);
    }
    void UserControl_OLEGiveFeedback(int32_t& effect, bool& defaultCursors) override {
        events << QStringLiteral("GiveFeedback %1 %2").arg(effect).arg(defaultCursors);
    }
    void UserControl_OLECompleteDrag(int32_t& effect) override {
        events << QStringLiteral("CompleteDrag %1").arg(effect);
    }
};

// Events keep only a bare pointer to the data, so the caller has to hold the result for as long as
// events made from it are in use.
std::unique_ptr<QMimeData> textData(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

class OleDragTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.resize(300, 200);
        target->setGeometry(10, 10, 200, 100);
        // A control starts with vbOLEDropNone and would take no drops, so the mode has to be set
        // before events are sent.
        target->setOLEDropMode(vbOLEDropManual);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // The runner that DragBetweenControls installs captures its fixture, so it must be cleared
    // before that object dies.
    void TearDown() override { setDragRunner({}); }

    // Sends a drag event of the given type at a client position (pixels) of the target.
    template <class Event>
    bool send(Event& event) {
        // Delivered synchronously, so the handlers have run and the accept flag is final when this
        // returns; the result tells whether the event was taken.
        QCoreApplication::sendEvent(target, &event);
        return event.isAccepted();
    }

    // Declared before the target because it is its parent: it must exist when the target is made,
    // and it deletes the target when destroyed.
    QWidget form;
    DragControl* target = new DragControl(&form);
    std::unique_ptr<QMimeData> data = textData(QStringLiteral("pump 7"));
};

// The states are 0 on entering, 2 while moving over and 1 on leaving. Positions are scaled from
// pixels to twips, so 4,6 becomes 60,90 and 10,20 becomes 150,300. Left and right buttons add up
// to 1 + 2 = 3; Shift is 1 and Control 2.
TEST_F(OleDragTest, EnterOverAndLeaveRaiseDragOverWithTheirStatesInTheControlsScale) {
    // Twips, the default scale: 15 per pixel.
    QDragEnterEvent enter(QPoint(4, 6), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                          Qt::ShiftModifier);
    send(enter);
    QDragMoveEvent move(QPoint(10, 20), Qt::CopyAction | Qt::MoveAction, data.get(),
                        Qt::LeftButton | Qt::RightButton, Qt::ControlModifier);
    send(move);
    QDragLeaveEvent leave;
    send(leave);
    ASSERT_EQ(target->events.size(), 3);
    EXPECT_EQ(target->events[0], "DragOver 0 effect 3 button 1 shift 1 at 60,90 text pump 7");
    EXPECT_EQ(target->events[1], "DragOver 2 effect 3 button 3 shift 2 at 150,300 text pump 7");
    // The leave keeps the data, buttons, shift and position of the drag's last event.
    EXPECT_EQ(target->events[2], "DragOver 1 effect 3 button 3 shift 2 at 150,300 text pump 7");
}

TEST_F(OleDragTest, ADropRaisesDragDropAndNoLeave) {
    target->setScaleMode(vbPixels);
    QDragEnterEvent enter(QPoint(4, 6), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    send(enter);
    QDropEvent drop(QPointF(7, 8), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(send(drop));
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    // The drop already ended the drag, so this late leave must add nothing: the count stays at the
    // enter and the drop.
    QDragLeaveEvent leave;
    send(leave);
    EXPECT_EQ(target->events.last(), "DragDrop effect 1 button 1 shift 4 at 7,8");
    EXPECT_EQ(target->events.size(), 2);
    EXPECT_EQ(target->droppedText, "pump 7");
}

struct EffectCase {
    int32_t answer;
    Qt::DropActions allowed;
    Qt::KeyboardModifiers modifiers;  // the user's proposal: Shift a move, else a copy
    Qt::DropAction expected;          // IgnoreAction: refused
};

class EffectAnswer : public OleDragTest, public ::testing::WithParamInterface<EffectCase> {};

// Sends the same answer through enter, move and drop. An effect counts only if the source allows
// it; when both copy and move remain, the modifiers decide.
TEST_P(EffectAnswer, TheHandlersEffectBecomesTheAcceptedAction) {
    const EffectCase c = GetParam();
    target->answer = [&c](int32_t& effect) { effect = c.answer; };
    QDragEnterEvent enter(QPoint(5, 5), c.allowed, data.get(), Qt::LeftButton, c.modifiers);
    // The enter is accepted even for a refusal, as Qt sends no moves to a widget that rejected it;
    // the refusal shows in the drop action, IgnoreAction, and from the move on also in the accept
    // flag.
    EXPECT_TRUE(send(enter));  // the control stays the target and hears the moves
    EXPECT_EQ(enter.dropAction(), c.expected);
    QDragMoveEvent move(QPoint(6, 6), c.allowed, data.get(), Qt::LeftButton, c.modifiers);
    EXPECT_EQ(send(move), c.expected != Qt::IgnoreAction);
    QDropEvent drop(QPointF(6, 6), c.allowed, data.get(), Qt::LeftButton, c.modifiers);
    EXPECT_EQ(send(drop), c.expected != Qt::IgnoreAction);
    if (drop.isAccepted()) {
        EXPECT_EQ(drop.dropAction(), c.expected);
    }
}

const Qt::DropActions kCopyMove = Qt::CopyAction | Qt::MoveAction;
INSTANTIATE_TEST_SUITE_P(
    Effects, EffectAnswer,
    ::testing::Values(
        EffectCase{vbDropEffectCopy, kCopyMove, {}, Qt::CopyAction},
        EffectCase{vbDropEffectMove, kCopyMove, Qt::ControlModifier, Qt::MoveAction},
        EffectCase{vbDropEffectNone, kCopyMove, {}, Qt::IgnoreAction},
        EffectCase{vbDropEffectCopy | vbDropEffectScroll, kCopyMove, {}, Qt::CopyAction},
        // Both: the user's choice.
        EffectCase{vbDropEffectCopy | vbDropEffectMove, kCopyMove, Qt::ShiftModifier,
                   Qt::MoveAction},
        EffectCase{vbDropEffectCopy | vbDropEffectMove, kCopyMove, {}, Qt::CopyAction},
        // An effect the source does not allow is a refusal.
        EffectCase{vbDropEffectMove, Qt::CopyAction, {}, Qt::IgnoreAction}),
    [](const auto& test) {
        // The name is built from the row's values and has to be unique within the suite, with only
        // letters, digits and underscores. The fourth row gives
        // AnswerCopyScroll_CopyOrMoveAllowed; rows with equal answers differ by the allowed
        // actions or the modifier.
        const EffectCase& c = test.param;
        std::string name = "Answer";
        // None is zero, so it is compared for equality; a bit test could never find it.
        if (c.answer == vbDropEffectNone) name += "None";
        if (c.answer & vbDropEffectCopy) name += "Copy";
        if (c.answer & vbDropEffectMove) name += "Move";
        if (c.answer & vbDropEffectScroll) name += "Scroll";
        name += c.allowed == kCopyMove ? "_CopyOrMoveAllowed" : "_CopyAllowed";
        if (c.modifiers & Qt::ShiftModifier) name += "_Shift";
        if (c.modifiers & Qt::ControlModifier) name += "_Control";
        return name;
    });

TEST_F(OleDragTest, DropModeNoneTakesNoDrops) {
    EXPECT_TRUE(target->acceptDrops());
    target->setOLEDropMode(vbOLEDropNone);
    EXPECT_FALSE(target->acceptDrops());
    QDragEnterEvent enter(QPoint(5, 5), kCopyMove, data.get(), Qt::LeftButton, {});
    EXPECT_FALSE(send(enter));
    QDropEvent drop(QPointF(5, 5), kCopyMove, data.get(), Qt::LeftButton, {});
    EXPECT_FALSE(send(drop));
    EXPECT_TRUE(target->events.isEmpty());

    DragControl fresh;
    EXPECT_EQ(fresh.OLEDropMode(), vbOLEDropNone);
    // Mode 2 is refused with error 380, invalid property value.
    EXPECT_EQ(testing::errorOf([&] { target->setOLEDropMode(2); }), 380);
}

// A drag from a source control onto the target, delivered as Qt delivers it in one process.
class DragBetweenControls : public OleDragTest {
  protected:
    void SetUp() override {
        OleDragTest::SetUp();
        source->setGeometry(10, 120, 100, 40);
        // Replaces Qt's blocking drag with one enter and one drop played on the target at client
        // pixel 5,5. The action returned becomes the effect of the source's CompleteDrag, with
        // IgnoreAction as 0.
        setDragRunner([this](QWidget*, QMimeData* mime, Qt::DropActions allowed,
                             const std::function<void(Qt::DropAction)>& feedback) {
            // The runner takes over the mime data and frees it on return, after both events that
            // point to it are done.
            const std::unique_ptr<QMimeData> owned(mime);
            QDragEnterEvent enter(QPoint(5, 5), allowed, mime, Qt::LeftButton, {});
            send(enter);
            // Tells the source which action the target chose, which it hears as GiveFeedback.
            feedback(enter.dropAction());
            QDropEvent drop(QPointF(5, 5), allowed, mime, Qt::LeftButton, {});
            return send(drop) ? drop.dropAction() : Qt::IgnoreAction;
        });
    }
    DragControl* source = new DragControl(&form);
};

// OLEDrag runs StartDrag, the enter, the feedback, the drop and CompleteDrag in one call. The
// target's read of the text during the enter asks the source once, as SetData 1; the drop reads
// the stored value, so no second request is logged.
TEST_F(DragBetweenControls, APromisedFormatIsSuppliedWhenTheTargetFirstAsks) {
    // An empty value with a format promises that format without supplying it.
    source->startDrag = [](DataObject& dataObject, int32_t&) { dataObject.SetData({}, vbCFText); };
    source->supply = [](DataObject& dataObject, int format) {
        dataObject.SetData(QStringLiteral("asked for %1").arg(format), format);
    };
    target->answer = [](int32_t& effect) { effect = vbDropEffectCopy; };
    source->OLEDrag();
    EXPECT_EQ(source->events,
              (QStringList{"StartDrag 3", "SetData 1", "GiveFeedback 1 1", "CompleteDrag 1"}));
    EXPECT_EQ(target->droppedText, "asked for 1");
}

TEST_F(DragBetweenControls, ARefusedDropCompletesWithNoEffect) {
    source->startDrag = [](DataObject& dataObject, int32_t& allowed) {
        dataObject.SetData(QStringLiteral("filter"));
        // Narrowing to move reaches the target, which sees effect 2, while StartDrag logged 3
        // before this ran.
        allowed = vbDropEffectMove;
    };
    target->answer = [](int32_t& effect) { effect = vbDropEffectNone; };
    source->OLEDrag();
    EXPECT_EQ(target->events.first(), "DragOver 0 effect 2 button 1 shift 0 at 75,75 text filter");
    EXPECT_EQ(source->events, (QStringList{"StartDrag 3", "GiveFeedback 0 1", "CompleteDrag 0"}));
}

// Either lack ends the drag before the runner is called, so there is no feedback and the target
// hears nothing. CompleteDrag still comes, with effect 0, so the source learns that the drag is
// over.
TEST_F(DragBetweenControls, ADragWithoutDataOrEffectsDoesNotRun) {
    source->OLEDrag();  // no data
    source->startDrag = [](DataObject& dataObject, int32_t& allowed) {
        dataObject.SetData(QStringLiteral("x"));
        allowed = vbDropEffectNone;
    };
    source->OLEDrag();
    EXPECT_EQ(source->events,
              (QStringList{"StartDrag 3", "CompleteDrag 0", "StartDrag 3", "CompleteDrag 0"}));
    EXPECT_TRUE(target->events.isEmpty());
}

TEST_F(OleDragTest, QtsOwnDragRunsAndCompletes) {
    // The offscreen platform ends every drag at once with no drop.
    target->startDrag = [](DataObject& dataObject, int32_t&) {
        dataObject.SetData(QStringLiteral("x"));
    };
    target->OLEDrag();
    EXPECT_EQ(target->events, (QStringList{"StartDrag 3", "CompleteDrag 0"}));
}

// Wraps mime data that came from elsewhere: reads work, while SetData and Clear raise error 672.
// An unknown format number makes GetFormat answer false and raises nothing.
TEST(DataObject, ReceivedDataIsReadOnlyAndAnswersOnlyItsFormats) {
    QMimeData mime;
    mime.setText(QStringLiteral("bearing"));
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")),
                  QUrl(QStringLiteral("https://example.invalid/b"))});
    DataObject dataObject(&mime);
    EXPECT_TRUE(dataObject.GetFormat(vbCFText));
    EXPECT_FALSE(dataObject.GetFormat(vbCFBitmap));
    EXPECT_FALSE(dataObject.GetFormat(99));
    EXPECT_EQ(dataObject.GetData(vbCFText).toString(), "bearing");
    EXPECT_EQ(dataObject.Files(), QStringList{"/tmp/a.txt"});  // local files only
    EXPECT_EQ(testing::errorOf([&] { dataObject.GetData(vbCFBitmap); }), 461);
    EXPECT_EQ(testing::errorOf([&] { dataObject.SetData(QStringLiteral("x"), vbCFText); }), 672);
    EXPECT_EQ(testing::errorOf([&] { dataObject.Clear(); }), 672);

    DataObject none(nullptr);
    EXPECT_FALSE(none.GetFormat(vbCFText));
    EXPECT_TRUE(none.Files().isEmpty());
}

TEST(DataObject, ASourceStoresValuesByKindAndFixesItsFormatsOnceTheDragRuns) {
    DataObject dataObject;
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Without a format the value's kind picks one: a picture goes to the bitmap, a string list to
    // the files and the number 42 to text as "42".
    dataObject.SetData(QVariant::fromValue(gdi::Picture::fromImage(image)));
    dataObject.SetData(QStringList{"/tmp/c.txt"});
    dataObject.SetData(42);
    EXPECT_EQ(dataObject.GetData(vbCFText).toString(), "42");
    EXPECT_EQ(qvariant_cast<gdi::Picture>(dataObject.GetData(vbCFBitmap)).pixelWidth(), 3);
    EXPECT_EQ(dataObject.GetData(vbCFFiles).toStringList(), QStringList{"/tmp/c.txt"});
    EXPECT_EQ(testing::errorOf([&] { dataObject.SetData(); }), 5);
    // A format number that is unknown raises 461; a known one with a value of the wrong kind
    // raises 13, type mismatch, below.
    EXPECT_EQ(testing::errorOf([&] { dataObject.SetData(QStringLiteral("x"), 99); }), 461);
    EXPECT_EQ(
        testing::errorOf([&] { dataObject.SetData(QStringLiteral("not a picture"), vbCFBitmap); }),
        13);
    dataObject.Clear();
    EXPECT_FALSE(dataObject.GetFormat(vbCFText));

    dataObject.SetData({}, vbCFFiles);  // promised
    // Taking the mime data hands its ownership to the caller and fixes the set of formats. From
    // here on a new format and Clear raise 672, but a promised format may still get its value, as
    // supplying data on demand needs.
    const std::unique_ptr<QMimeData> carried(dataObject.takeMimeData());
    EXPECT_TRUE(carried->hasUrls());
    EXPECT_EQ(testing::errorOf([&] { dataObject.SetData(QStringLiteral("late"), vbCFText); }), 672);
    EXPECT_EQ(testing::errorOf([&] { dataObject.Clear(); }), 672);
    dataObject.SetData(QStringList{"/tmp/d.txt"}, vbCFFiles);
    EXPECT_EQ(dataObject.Files(), QStringList{"/tmp/d.txt"});
}

}  // namespace
}  // namespace ax
