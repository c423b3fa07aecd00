// The ribbon hosted by a plain QApplication, as another program would host the control library:
// the host's window answers its own window-state changes, and may delete the ribbon there. The
// change comes back inside the ribbon's minimise, maximise or title double-click, which must
// stop once the ribbon is gone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "ribbon/ribbon_bar.h"
#include "testsupport/events.h"

namespace ribbon {
namespace {

// A plain top-level window whose changeEvent runs the host's answer to a window-state change.
class StateHost final : public QWidget {
  public:
    std::function<void()> onStateChange;

  protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && onStateChange) onStateChange();
        QWidget::changeEvent(event);
    }
};

QPoint middle(const QWidget* element) {
    return element->rect().center();
}

struct Case {
    const char* name;
    // Real input on the window that changes its state through the ribbon.
    std::function<void(QWidget* window, RibbonBar* ribbon)> act;
    Qt::WindowState reached;
};

void pressWindowButton(QWidget* window, QWidget* off, QWidget* on) {
    testsupport::mouseMove(window, off->mapTo(window, middle(off)));
    testsupport::mouseClick(window, on->mapTo(window, middle(on)));
}

const Case kCases[] = {
    {"MinimiseButton",
     [](QWidget* w, RibbonBar* r) { pressWindowButton(w, r->frame().Minoff, r->frame().Minon); },
     Qt::WindowMinimized},
    {"MaximiseButton",
     [](QWidget* w, RibbonBar* r) { pressWindowButton(w, r->frame().Maxoff, r->frame().Maxon); },
     Qt::WindowMaximized},
    {"TitleDoubleClick",
     [](QWidget* w, RibbonBar* r) {
         testsupport::mouseDoubleClick(w, r->frame().Barra->mapTo(w, QPoint(40, 10)));
     },
     Qt::WindowMaximized},
};

struct DeletedInWindowStateChange : ::testing::TestWithParam<Case> {};

TEST_P(DeletedInWindowStateChange, TheRibbonStopsAndTheWindowGoesOn) {
    StateHost window;
    window.setGeometry(40, 40, 600, 300);
    auto* ribbon = new RibbonBar(&window);
    ribbon->setGeometry(0, 0, 600, 142);
    ribbon->InitNew();
    QString id = QStringLiteral("1");
    QString caption = QStringLiteral("File");
    ribbon->AddTab(id, caption);
    ribbon->setCaption(QStringLiteral("Plain host"));
    ribbon->Refresh();
    window.show();
    testsupport::processPending();

    const QPointer<RibbonBar> alive(ribbon);
    int changes = 0;
    window.onStateChange = [&] {
        ++changes;
        delete alive.data();
    };
    GetParam().act(&window, ribbon);
    testsupport::processPending();

    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(window.windowState() & GetParam().reached);
    // The window takes input where the ribbon was.
    window.showNormal();
    testsupport::mouseClick(&window, QPoint(40, 10));
    testsupport::processPending();
}

INSTANTIATE_TEST_SUITE_P(Buttons, DeletedInWindowStateChange, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
}  // namespace ribbon

// Qt's own application object, not the program's.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
