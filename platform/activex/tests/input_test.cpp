// Mouse and key events as controls and their elements receive them: the window system's
// order for clicks and double clicks, coordinates in the element's scale, virtual-key codes
// and shift masks, and handlers that consume or change a key.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "activex/keys.h"
#include "activex/picture_box.h"
#include "activex/text_box.h"
#include "sample_control.h"
#include "window/subclass.h"

namespace ax {
namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.resize(300, 200);
        control->setGeometry(10, 10, 200, 100);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // A button left held reaches the cases after this one: their presses and releases would
    // come with it down. The case that left it fails, and the button comes up here.
    void TearDown() override {
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        EXPECT_EQ(held, Qt::NoButton) << "the case left a mouse button held";
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held.testFlag(button))
                QTest::mouseRelease(form.windowHandle(), button, {}, QPoint(290, 190));
    }
    QWidget form;
    testing::SampleControl* control = new testing::SampleControl(&form);
};

TEST_F(InputTest, ARealDoubleClickRaisesTheWindowSystemsOrder) {
    // Through the window, so that Qt itself recognises the second press as a double click.
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(50, 40));
    EXPECT_EQ(control->events,
              (QStringList{"MouseDown 1", "MouseUp 1", "Click", "DblClick", "MouseUp 1"}));
}

TEST_F(InputTest, OnlyALeftReleaseOverTheControlClicks) {
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, QPoint(50, 40));
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, QPoint(50, 40));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, QPoint(290, 190));
    EXPECT_EQ(control->events,
              (QStringList{"MouseDown 2", "MouseUp 2", "MouseDown 1", "MouseUp 1"}));
}

// A host may unload a control from inside its own handler: the input of the control and of
// its elements goes no further, and nothing touches what was destroyed.
TEST_F(InputTest, HandlerMayDestroyTheControlItIsHandling) {
    auto* box = new PictureBox(control, "picItems");
    box->setGeometry(0, 0, 100, 50);
    box->show();
    QPointer<testing::SampleControl> alive(control);
    QObject::connect(box, &Element::MouseUp, [this] { delete control; });
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(10 + 5, 10 + 5));
    EXPECT_TRUE(alive.isNull());
    control = nullptr;
}

TEST_F(InputTest, MousePositionsAreInTheElementsScale) {
    QList<QPointF> at;
    auto* box = new PictureBox(control, "picItems");
    box->setBorderStyle(vbBSNone);
    box->setGeometry(20, 10, 100, 50);
    box->setScaleMode(vbPixels);
    box->show();
    QObject::connect(box, &Element::MouseDown,
                     [&at](int, int, float x, float y) { at << QPointF(x, y); });
    QObject::connect(control, &QObject::destroyed, [] {});
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(10 + 20 + 7, 10 + 10 + 3));
    control->events.clear();
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(10 + 5, 10 + 6), 1000);
    ASSERT_EQ(at.size(), 1);
    EXPECT_EQ(at[0], QPointF(7, 3));
    box->setScaleMode(vbTwips);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(10 + 20 + 7, 10 + 10 + 3),
                      1000);
    ASSERT_EQ(at.size(), 2);
    EXPECT_EQ(at[1], QPointF(105, 45));
}

TEST_F(InputTest, KeysArriveWithVirtualKeyCodesAndShiftMasks) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(control->keyDownCode, VK_RIGHT);
    EXPECT_EQ(control->keyDownShift, vbShiftMask | vbCtrlMask);
    control->events.clear();
    QTest::keyClick(control, Qt::Key_A);
    EXPECT_EQ(control->events, (QStringList{"KeyDown 65", "KeyPress 97", "KeyUp 65"}));
}

TEST_F(InputTest, AKeyHandlerConsumesOrChangesWhatATextBoxReceives) {
    auto* box = new TextBox(control, "txtEdit");
    box->setGeometry(0, 0, 150, 24);
    box->show();
    box->SetFocus();
    QObject::connect(box, &Element::KeyPress, [](int& keyAscii) {
        if (keyAscii == '1') keyAscii = 0;                       // digits refused
        if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 32;  // letters in capitals
    });
    QObject::connect(box, &Element::KeyDown, [](int& keyCode, int&) {
        if (keyCode == VK_HOME) keyCode = 0;  // Home does nothing
    });
    QTest::keyClicks(box->editor(), "a1b");
    EXPECT_EQ(box->Text(), "AB");
    QTest::keyClick(box->editor(), Qt::Key_Home);
    EXPECT_EQ(box->SelStart(), 2);
    QTest::keyClick(box->editor(), Qt::Key_Left);
    EXPECT_EQ(box->SelStart(), 1);
}

TEST_F(InputTest, AccessKeysAndTheDefaultAndCancelButtonsReachTheControl) {
    control->setDefaultCancel(true);
    control->setAccessKeys("s");
    control->extender().set("Default", true);
    control->extender().set("Cancel", true);
    auto* other = new QLineEdit(&form);
    other->show();
    other->setFocus();
    QTest::keyClick(other, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(other, Qt::Key_Return);
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(control->events,
              (QStringList{"AccessKeyPress 115", "AccessKeyPress 13", "AccessKeyPress 27"}));
}

// A control or element whose window is hooked (as a control subclassing its own window does)
// still hears its mouse and keys, and its hooks see each message before and after the control
// handles it; a hook that ends a message before keeps it from the control.
struct HookedCase {
    const char* name;
    bool onElement;    // the click goes to a hooked picture box on the control
    bool key;          // the key A typed, else a left click
    uint32_t swallow;  // the message the hook ends before the control's handling (0 none)
    QStringList expected;
};

class HookedInputTest : public InputTest, public ::testing::WithParamInterface<HookedCase> {
  protected:
    // Only the button and key messages: moves and focus changes come as the platform has them.
    static QString messageName(uint32_t msg) {
        switch (msg) {
            case wnd::WM_LBUTTONDOWN:
                return QStringLiteral("LButtonDown");
            case wnd::WM_LBUTTONUP:
                return QStringLiteral("LButtonUp");
            case wnd::WM_KEYDOWN:
                return QStringLiteral("KeyDown");
            case wnd::WM_CHAR:
                return QStringLiteral("Char");
            case wnd::WM_KEYUP:
                return QStringLiteral("KeyUp");
            default:
                return {};
        }
    }
    void hook(QWidget* window, uint32_t swallow) {
        wnd::SetWindowHook(
            window, [this, swallow](bool before, bool& handled, int64_t&, const wnd::Message& m) {
                const QString name = messageName(m.msg);
                if (name.isEmpty()) return;
                control->events << (before ? QStringLiteral("<") : QStringLiteral(">")) + name;
                if (before && m.msg == swallow) handled = true;
            });
    }
};

TEST_P(HookedInputTest, HooksSeeEachMessageAroundTheControlsOwnHandling) {
    const HookedCase& c = GetParam();
    auto* box = new PictureBox(control, "picItems");
    box->setGeometry(100, 0, 100, 50);
    box->show();
    QObject::connect(box, &Element::MouseDown, [this](int b, int, float, float) {
        control->events << QStringLiteral("box MouseDown %1").arg(b);
    });
    QObject::connect(box, &Element::MouseUp, [this](int b, int, float, float) {
        control->events << QStringLiteral("box MouseUp %1").arg(b);
    });
    QObject::connect(box, &Element::Click,
                     [this] { control->events << QStringLiteral("box Click"); });
    hook(c.onElement ? static_cast<QWidget*>(box) : control, c.swallow);
    if (c.key) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_A);
    } else {
        const QPoint at = c.onElement ? QPoint(10 + 150, 10 + 20) : QPoint(10 + 50, 10 + 70);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(control->events, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Hooked, HookedInputTest,
    ::testing::Values(HookedCase{"ControlClick",
                                 false,
                                 false,
                                 0,
                                 {"<LButtonDown", "MouseDown 1", ">LButtonDown", "<LButtonUp",
                                  "MouseUp 1", "Click", ">LButtonUp"}},
                      HookedCase{"ControlKey",
                                 false,
                                 true,
                                 0,
                                 {"<KeyDown", "KeyDown 65", "KeyPress 97", ">KeyDown", "<Char",
                                  ">Char", "<KeyUp", "KeyUp 65", ">KeyUp"}},
                      HookedCase{
                          "HookEndsThePress",
                          false,
                          false,
                          wnd::WM_LBUTTONDOWN,
                          {"<LButtonDown", "<LButtonUp", "MouseUp 1", "Click", ">LButtonUp"}},
                      HookedCase{"HookEndsTheKeyUp",
                                 false,
                                 true,
                                 wnd::WM_KEYUP,
                                 {"<KeyDown", "KeyDown 65", "KeyPress 97", ">KeyDown", "<Char",
                                  ">Char", "<KeyUp"}},
                      HookedCase{"ElementClick",
                                 true,
                                 false,
                                 0,
                                 {"<LButtonDown", "box MouseDown 1", ">LButtonDown", "<LButtonUp",
                                  "box MouseUp 1", "box Click", ">LButtonUp"}}),
    [](const ::testing::TestParamInfo<HookedCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace ax
