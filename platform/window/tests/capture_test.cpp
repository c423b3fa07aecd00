// Mouse capture: the window losing it is told, and a modal window or disabling cancels the
// mouse work of the window the mouse belongs to.

#include <gtest/gtest.h>

#include <QEvent>
#include <functional>
#include <memory>

#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "window/capture.h"
#include "window/subclass.h"
#include "window/translate.h"

using namespace wnd;

namespace {

// Counts the press cancellations its own handling hears.
class PressWindow : public QWidget {
  public:
    int pressesCancelled = 0;

  protected:
    // The default handling of WM_CANCELMODE sends UngrabMouse to the window, so this count shows
    // that the message got past the hooks to the widget.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::UngrabMouse) ++pressesCancelled;
        return QWidget::event(e);
    }
};

// Holder sits inside panel, so disabling panel disables holder too. The hook records and never
// sets handled, so a cancellation takes its full course. Member initialisers run before the
// constructor's body, so holder exists when the hook is installed.
struct Capture : ::testing::Test {
    Capture() {
        hook = SetWindowHook(holder, [this](bool before, bool&, int64_t&, const Message& m) {
            // Recording in the before phase keeps cause ahead of effect: WM_CAPTURECHANGED is sent
            // from within the default handling of WM_CANCELMODE, so in the after phase it would be
            // listed first.
            if (before && (m.msg == WM_CANCELMODE || m.msg == WM_CAPTURECHANGED))
                heard.push_back(m);
        });
    }
    ~Capture() override {
        // The hook goes first, so the release below is not recorded. The capture is shared by all
        // windows and must not carry over into the next test.
        RemoveWindowHook(holder, hook);
        ReleaseCapture();
    }
    std::vector<uint32_t> numbers() const {
        std::vector<uint32_t> out;
        for (const Message& m : heard)
            out.push_back(m.msg);
        return out;
    }

    testsupport::HostWindow host;
    QWidget* panel = host.add<QWidget>(QRect{10, 10, 200, 150});
    PressWindow* holder = [this] {
        auto* w = new PressWindow;
        w->setParent(panel);
        w->setGeometry(10, 10, 80, 60);
        w->show();
        return w;
    }();
    HookId hook = 0;
    std::vector<Message> heard;
};

TEST_F(Capture, TheWindowLosingTheCaptureIsToldWhoGainsIt) {
    QWidget* other = host.add<QWidget>(QRect{250, 10, 80, 60});
    SetCapture(holder);
    // Gaining the capture sends holder neither of the recorded messages.
    EXPECT_TRUE(heard.empty());
    SetCapture(other);
    ASSERT_EQ(numbers(), std::vector<uint32_t>{WM_CAPTURECHANGED});
    EXPECT_EQ(heard[0].lParam, int64_t(handleParam(other)));
    EXPECT_EQ(GetCapture(), other);

    heard.clear();
    // Holder takes the capture back without a recorded message; the one checked below comes from
    // the release, with lParam 0 because no window gains the capture.
    SetCapture(holder);
    ReleaseCapture();
    ASSERT_EQ(numbers(), std::vector<uint32_t>{WM_CAPTURECHANGED});
    EXPECT_EQ(heard[0].lParam, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(holder->pressesCancelled, 0) << "an ordinary release cancels no press";
}

TEST_F(Capture, AModalWindowOrDisablingCancelsTheMouseWorkOfTheWindow) {
    std::unique_ptr<QWidget> modal;
    struct Case {
        const char* name;
        bool captured;  // else only a press is under way
        std::function<void()> act, undo;
    };
    const Case cases[] = {
        {"a modal window opens over the holder", true,
         [&] {
             modal = std::make_unique<QWidget>();
             modal->setWindowModality(Qt::ApplicationModal);
             modal->setGeometry(500, 400, 100, 80);
             modal->show();
         },
         [&] { modal.reset(); }},
        {"the holder is disabled", true, [&] { holder->setEnabled(false); },
         [&] { holder->setEnabled(true); }},
        {"the holder's container is disabled", true, [&] { panel->setEnabled(false); },
         [&] { panel->setEnabled(true); }},
        {"a modal window opens during a press", false,
         [&] {
             modal = std::make_unique<QWidget>();
             modal->setWindowModality(Qt::ApplicationModal);
             modal->show();
         },
         [&] { modal.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        holder->pressesCancelled = 0;
        testsupport::mousePress(holder, {20, 20});
        if (c.captured) SetCapture(holder);
        c.act();
        testsupport::processPending();
        // With the capture held, cancelling also releases it, which adds WM_CAPTURECHANGED; a bare
        // press has no capture to lose.
        const std::vector<uint32_t> expected =
            c.captured ? std::vector<uint32_t>{WM_CANCELMODE, WM_CAPTURECHANGED}
                       : std::vector<uint32_t>{WM_CANCELMODE};
        EXPECT_EQ(numbers(), expected);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(holder->pressesCancelled, 1);
        // The button is released after undo, when holder can take input again, so that the next
        // case begins with no press under way.
        c.undo();
        testsupport::mouseRelease(holder, {20, 20});
    }

    heard.clear();
    testsupport::mousePress(holder, {20, 20});
    testsupport::mouseRelease(holder, {20, 20});
    modal = std::make_unique<QWidget>();
    modal->setWindowModality(Qt::ApplicationModal);
    modal->show();
    testsupport::processPending();
    EXPECT_TRUE(heard.empty()) << "a finished press has nothing to cancel";
}

}  // namespace
