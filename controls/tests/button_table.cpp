// StyledButton's events: the pointer, the keys and OLE drag and drop, on a command, check or
// option button (the last beside another option button, pressed). XP_ProgressBar raises no
// events; it is listed so that one it gains needs a trigger.

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QWindow>

#include "activex/data_object.h"
#include "activex/ole_drag.h"
#include "buttons/button_enums.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "control_table.h"
#include "testsupport/events.h"

namespace event_table {
namespace button_table {
namespace {

using buttons::StyledButton;

const QRect kPlace(10, 10, 120, 36);
const QPoint kCentre = kPlace.center();

class ButtonStage final : public Stage {
  public:
    ButtonStage() : Stage(QSize(400, 300)) {
        button_ = new StyledButton(&window());
        button_->setGeometry(kPlace);
        button_->setObjectName(QStringLiteral("StyledButton1"));
        button_->InitNew();
        dragged_.setText(QStringLiteral("valve"));
    }
    ~ButtonStage() override { ax::setDragRunner({}); }

    ax::UserControl* control() const override { return button_; }
    StyledButton* button() const { return button_; }

    // The Value of a check or option button, and of the option button beside it; none for a
    // command button.
    QString current() const override {
        if (button_->Mode() == buttons::sb_CommandButton) return {};
        QString values = QStringLiteral("Value %1").arg(button_->Value());
        if (otherOption_)
            values += QStringLiteral(", the other option's %1").arg(otherOption_->Value());
        return values;
    }

    // The button an option button, with another option button of the same window pressed.
    void besidePressedOption() {
        button_->setMode(buttons::sb_OptionButton);
        otherOption_ = new StyledButton(&window());
        otherOption_->setGeometry(kPlace.translated(0, 60));
        otherOption_->InitNew();
        otherOption_->setMode(buttons::sb_OptionButton);
        otherOption_->setValue(true);
        otherOption_->show();
        testsupport::processPending();
    }

    void key(Qt::Key k) {
        QTest::keyClick(window().windowHandle(), k);
        testsupport::processPending();
    }
    // A drag of text entering the button, moving over it and, with `drop`, dropped on it.
    void dragOver(bool drop) {
        const Qt::DropActions both = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(QPoint(3, 4), both, &dragged_, Qt::LeftButton, {});
        QCoreApplication::sendEvent(button_, &enter);
        if (!button_) return;
        QDragMoveEvent move(QPoint(30, 12), both, &dragged_, Qt::LeftButton, {});
        QCoreApplication::sendEvent(button_, &move);
        if (!button_ || !drop) return;
        QDropEvent dropped(QPointF(30, 12), both, &dragged_, Qt::LeftButton, {});
        QCoreApplication::sendEvent(button_, &dropped);
    }

  protected:
    void shown() override { button_->setFocus(); }
    bool actOnControl(HostAction action) override {
        switch (action) {
            case HostAction::Disable:
                button_->setEnabled(false);
                return true;
            case HostAction::SetValue:  // a command button refuses True
                button_->setValue(!button_->Value());
                return true;
            default:
                return false;
        }
    }
    void furtherInput() override {
        testsupport::mouseClick(&window(), kCentre);
        key(Qt::Key_Space);
    }

  private:
    QPointer<StyledButton> button_;
    QPointer<StyledButton> otherOption_;
    QMimeData dragged_;
};

using Step = std::function<void(ButtonStage&)>;

Trigger trigger(const char* event, const char* how, Step fire, Step before = {}) {
    return {event, how, on<ButtonStage>(std::move(fire)),
            before ? on<ButtonStage>(std::move(before)) : std::function<void(Stage&)>()};
}

void checkButton(ButtonStage& s) {
    s.button()->setMode(buttons::sb_CheckBox);
}
void optionButton(ButtonStage& s) {
    s.besidePressedOption();
}
void click(ButtonStage& s) {
    testsupport::mouseClick(&s.window(), kCentre);
}

// A drag from the button to a target that reads the text the host promised and takes a move.
void dragFromTheButton(ButtonStage& s) {
    ax::setDragRunner([](QWidget*, QMimeData* mime, Qt::DropActions,
                         const std::function<void(Qt::DropAction)>& feedback) {
        const std::unique_ptr<QMimeData> owned(mime);
        static_cast<void>(mime->text());
        feedback(Qt::MoveAction);
        return Qt::MoveAction;
    });
    QObject::connect(s.button(), &StyledButton::OLEStartDrag, s.button(),
                     [](ax::DataObject& data, int32_t&) { data.SetData({}, ax::vbCFText); });
}

void takesDrops(ButtonStage& s) {
    s.button()->setOLEDropMode(ax::vbOLEDropManual);
}

// A click or a key goes on with the button while it takes input: the host's window moved or
// sized leaves it, and the button's Value then ends as with a handler that does nothing. It
// ends where the host sets Value itself, or takes the button or its window out of the input
// (deleted, hidden, disabled, minimised).
bool keepsTarget(const Trigger&, HostAction action) {
    return action == HostAction::MoveWindow || action == HostAction::ResizeWindow;
}

}  // namespace
}  // namespace button_table

const ControlTable& styledButtonTable() {
    using namespace button_table;
    static const ControlTable table{
        "StyledButton",
        &StyledButton::staticMetaObject,
        {HostAction::Delete, HostAction::Hide, HostAction::Disable, HostAction::SetValue,
         HostAction::MoveWindow, HostAction::ResizeWindow, HostAction::MinimiseWindow},
        [] { return std::make_unique<ButtonStage>(); },
        {
            trigger("MouseOnButton", "OfThePointerArriving",
                    [](ButtonStage& s) { testsupport::mouseMove(&s.window(), kCentre); }),
            trigger("MouseMove", "",
                    [](ButtonStage& s) { testsupport::mouseMove(&s.window(), kCentre); }),
            trigger("MouseDown", "",
                    [](ButtonStage& s) { testsupport::mouseClick(&s.window(), kCentre); }),
            trigger("MouseDown", "OfTheRightButton",
                    [](ButtonStage& s) {
                        testsupport::mouseClick(&s.window(), kCentre, Qt::RightButton);
                    }),
            trigger("MouseDown", "OfADoubleClick",
                    [](ButtonStage& s) { testsupport::mouseDoubleClick(&s.window(), kCentre); }),
            trigger("MouseDown", "OfACheckButton", click, checkButton),
            trigger("MouseUp", "", click),
            trigger("MouseUp", "OfAnOptionButton", click, optionButton),
            trigger("Click", "", click),
            trigger("Click", "OfACheckButton", click, checkButton),
            trigger("Click", "OfAnOptionButton", click, optionButton),
            trigger("Click", "OfSpace", [](ButtonStage& s) { s.key(Qt::Key_Space); }),
            trigger(
                "Click", "OfAnArrowOnAnOptionButton", [](ButtonStage& s) { s.key(Qt::Key_Down); },
                optionButton),
            trigger("DoubleClick", "",
                    [](ButtonStage& s) { testsupport::mouseDoubleClick(&s.window(), kCentre); }),
            trigger("KeyDown", "", [](ButtonStage& s) { s.key(Qt::Key_Space); }),
            trigger("KeyPress", "", [](ButtonStage& s) { s.key(Qt::Key_Q); }),
            trigger("KeyUp", "", [](ButtonStage& s) { s.key(Qt::Key_Q); }),
            trigger(
                "KeyUp", "OfSpaceOnACheckButton", [](ButtonStage& s) { s.key(Qt::Key_Space); },
                checkButton),
            trigger(
                "OLEStartDrag", "", [](ButtonStage& s) { s.button()->OLEDrag(); },
                dragFromTheButton),
            trigger(
                "OLESetData", "OfATargetReadingThePromisedText",
                [](ButtonStage& s) { s.button()->OLEDrag(); }, dragFromTheButton),
            trigger(
                "OLEGiveFeedback", "", [](ButtonStage& s) { s.button()->OLEDrag(); },
                dragFromTheButton),
            trigger(
                "OLECompleteDrag", "", [](ButtonStage& s) { s.button()->OLEDrag(); },
                dragFromTheButton),
            trigger(
                "OLEDragOver", "OfADragEntering", [](ButtonStage& s) { s.dragOver(false); },
                takesDrops),
            trigger(
                "OLEDragDrop", "", [](ButtonStage& s) { s.dragOver(true); }, takesDrops),
        },
        keepsTarget,
        {"MouseOnButton"}};
    return table;
}

const ControlTable& progressBarTable() {
    static const ControlTable table{
        "XP_ProgressBar", &buttons::XP_ProgressBar::staticMetaObject, {}, {}, {}};
    return table;
}

}  // namespace event_table
