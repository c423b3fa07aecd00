// Tab and Shift+Tab in a window whose pages are frames in one place, one in front of the
// other: the keys walk the page in front and the controls beside it, never the covered page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "activex/text_box.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/tab_walk.h"
#include "testsupport/events.h"

namespace {

class PagedWindow : public ::testing::Test {
  protected:
    PagedWindow() : window(QStringLiteral("frmPaged")) {
        window.resize(400, 300);
        for (int p = 0; p < 2; ++p) {
            pages[p] =
                window.add<forms::Frame>(QStringLiteral("framTabArea"), {0, 0, 3000, 3000}, p);
            for (int b = 0; b < 2; ++b) {
                boxes[p][b] = window.add<ax::TextBox>(pages[p], QStringLiteral("txtObject"),
                                                      {120, 240 + 600.0 * b, 2000, 345}, 2 * p + b);
                boxes[p][b]->editor()->setObjectName(QStringLiteral("page%1box%2").arg(p).arg(b));
            }
        }
        beside = new QLineEdit(&window);
        beside->setObjectName(QStringLiteral("beside"));
        beside->setGeometry(250, 20, 100, 24);
        window.Show();
        testsupport::processPending();
    }

    // The controls that have the focus after each of `count` presses, from `start`.
    QStringList walk(QWidget* start, int count, bool forward) {
        start->setFocus();
        testsupport::processPending();
        QStringList reached;
        for (int i = 0; i < count; ++i) {
            testsupport::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                                  forward ? Qt::NoModifier : Qt::ShiftModifier);
            reached << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : QStringLiteral("nothing"));
        }
        return reached;
    }
    QWidget* edit(int page, int box) { return boxes[page][box]->editor(); }

    forms::Form window;
    forms::Frame* pages[2] = {};
    ax::TextBox* boxes[2][2] = {};
    QLineEdit* beside = nullptr;
};

TEST_F(PagedWindow, TabAndShiftTabWalkOnlyThePageInFront) {
    // The page made last lies in front.
    EXPECT_EQ(walk(edit(1, 0), 3, true), (QStringList{"page1box1", "beside", "page1box0"}));
    EXPECT_EQ(walk(edit(1, 0), 3, false), (QStringList{"beside", "page1box1", "page1box0"}));
    pages[0]->raise();
    EXPECT_EQ(walk(edit(0, 1), 3, true), (QStringList{"beside", "page0box0", "page0box1"}));
    EXPECT_EQ(walk(edit(0, 1), 3, false), (QStringList{"page0box0", "beside", "page0box1"}));
}

// An order set between the boxes' editors holds: a box, which hands its focus to its editor,
// is reached where the editor stands, not where the box was made.
TEST_F(PagedWindow, AnOrderSetBetweenEditorsHolds) {
    QWidget::setTabOrder(beside, edit(1, 1));
    QWidget::setTabOrder(edit(1, 1), edit(1, 0));
    EXPECT_EQ(walk(beside, 3, true), (QStringList{"page1box1", "page1box0", "beside"}));
    EXPECT_EQ(walk(beside, 3, false), (QStringList{"page1box0", "page1box1", "beside"}));
}

TEST_F(PagedWindow, AControlCoveredOnlyInPartOrByNothingSolidIsReached) {
    struct Cover {
        const char* what;
        QRect place;
        bool hidden;
        bool mouseThrough;
    };
    const Cover covers[] = {
        {"in part", {240, 10, 60, 40}, false, false},
        {"hidden", {240, 10, 120, 40}, true, false},
        {"mouse passes through", {240, 10, 120, 40}, false, true},
    };
    for (const Cover& c : covers) {
        auto* front = new QWidget(&window);
        front->setGeometry(c.place);
        front->setVisible(!c.hidden);
        front->setAttribute(Qt::WA_TransparentForMouseEvents, c.mouseThrough);
        EXPECT_FALSE(forms::IsCovered(beside)) << c.what;
        EXPECT_EQ(walk(edit(1, 1), 1, true), QStringList{"beside"}) << c.what;
        delete front;
    }
    auto* whole = new QWidget(&window);
    whole->setGeometry(240, 10, 120, 40);
    whole->show();
    EXPECT_TRUE(forms::IsCovered(beside));
    EXPECT_EQ(walk(edit(1, 1), 1, true), QStringList{"page1box0"});
}

}  // namespace
