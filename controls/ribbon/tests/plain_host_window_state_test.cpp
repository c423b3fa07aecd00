// The ribbon hosted by a plain QApplication, as another program would host the control library:
// the host's window answers its own window-state changes and moves, and may delete or change
// the ribbon there. The change comes back inside the ribbon's minimise, maximise, title
// double-click or title drag, which must stop once the ribbon is gone, and go on dragging with
// the ribbon the host left.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "ribbon/ribbon_bar.h"
#include "testsupport/events.h"

namespace ribbon {
namespace {

// A plain top-level window whose changeEvent and moveEvent run the host's answers to a
// window-state change and to a move.
class StateHost final : public QWidget {
  public:
    std::function<void()> onStateChange;
    std::function<void()> onMove;

  protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && onStateChange) onStateChange();
        QWidget::changeEvent(event);
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        if (onMove) onMove();
    }
};

// A host window 600 pixels wide with a ribbon across its top, shown.
RibbonBar* placeRibbon(StateHost& window) {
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
    return ribbon;
}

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
    RibbonBar* ribbon = placeRibbon(window);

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

// What the host does to the ribbon in its window's first move of a title drag.
struct MoveCase {
    const char* name;
    std::function<void(QPointer<RibbonBar>&)> act;
    bool deletes;
};

const MoveCase kMoveCases[] = {
    {"DeleteTheRibbon", [](QPointer<RibbonBar>& r) { delete r.data(); }, true},
    {"AddATab",
     [](QPointer<RibbonBar>& r) {
         QString id = QStringLiteral("2");
         QString caption = QStringLiteral("Help");
         r->AddTab(id, caption);
         r->Refresh();
     },
     false},
};

struct ChangedInWindowMove : ::testing::TestWithParam<MoveCase> {};

// The drag goes on moving the window by the pointer's travel while the ribbon is there; the
// window takes input where a deleted ribbon was.
TEST_P(ChangedInWindowMove, TheTitleDragStopsOrGoesOnWithTheRibbonLeft) {
    StateHost window;
    QPointer<RibbonBar> ribbon = placeRibbon(window);
    QWidget* bar = ribbon->frame().Barra;
    const QPoint before = window.frameGeometry().topLeft();
    int moves = 0;
    window.onMove = [&] {
        if (moves++ == 0) GetParam().act(ribbon);
    };
    testsupport::mousePress(&window, bar->mapTo(&window, QPoint(40, 10)));
    testsupport::mouseMove(&window, bar->mapTo(&window, QPoint(60, 20)));
    testsupport::processPending();
    EXPECT_GE(moves, 1);
    EXPECT_EQ(window.frameGeometry().topLeft(), before + QPoint(20, 10));
    EXPECT_EQ(ribbon.isNull(), GetParam().deletes);
    if (ribbon) {
        // The pointer is where it was on the bar, which moved with the window.
        testsupport::mouseMove(bar, QPoint(70, 30));
        EXPECT_EQ(window.frameGeometry().topLeft(), before + QPoint(50, 30));
        EXPECT_EQ(ribbon->model().Tabs.count(), 2);
        EXPECT_TRUE(ribbon->tabs().Tab_caption(1)->isVisible());
    }
    testsupport::mouseRelease(&window, QPoint(300, 250));
    testsupport::mouseClick(&window, QPoint(300, 250));
}

INSTANTIATE_TEST_SUITE_P(TitleDrag, ChangedInWindowMove, ::testing::ValuesIn(kMoveCases),
                         [](const ::testing::TestParamInfo<MoveCase>& test) {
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
