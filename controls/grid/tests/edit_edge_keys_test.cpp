// Left and Right typed into the open editor, as the user types them: at the edge of the text of
// an edit the user started by typing (or by Enter), the key commits it and the grid goes on as
// after any key of its own; in an edit F2 or a double-click opened, they move the caret. Either
// way the host hears the key. The editor's other keys go on as the grid takes them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <vector>

#include "activex/text_box.h"
#include "hook_running_grid.h"
#include "testsupport/events.h"

namespace grid {
namespace {

enum class Opener { Typed, F2, DoubleClick, Enter };

struct EdgeKeyCase {
    const char* name;
    Opener opener;
    const char* typed;  // the characters that open a typed edit
    std::vector<Qt::Key> keys;
    bool commits;
    // Committed: the cell's text; left open: the editor's once an "x" is typed at the caret.
    const char* text;
    int32_t row = 3;  // current afterwards
};

// Ten rows "row 00".."row 09" under Name and Amount, the fourth current, in a grid the user
// may edit, and a box the focus may go to.
struct EdgeKeys : ::testing::TestWithParam<EdgeKeyCase>, testing::RunningGridHost {
    std::vector<int> keysDown;

    EdgeKeys() {
        load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}});
        for (int32_t r = 0; r < 10; ++r)
            grid->model().AddRow(
                RowSpec{QStringLiteral("row %1\t%2").arg(r, 2, 10, QLatin1Char('0')).arg(r)});
        grid->setProperty(QStringLiteral("AllowEdit"), true);
        host.add<QLineEdit>(QRect(10, 270, 100, 24));
        grid->setRedraw(true);
        EXPECT_TRUE(grid->model().RowColSet(3, 0).asItWas());
        grid->setFocus();
        testsupport::processPending();
        QObject::connect(grid, &LedgerGrid::KeyDown, grid,
                         [this](int& key, int&) { keysDown.push_back(key); });
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    ax::TextBox& editor() { return grid->interaction().editor().txtEdit(); }
    void open(const EdgeKeyCase& c) {
        switch (c.opener) {
            case Opener::Typed:
                // Each key goes where the focus is then: the first opens the editor.
                for (const QChar ch : QString::fromLatin1(c.typed))
                    testsupport::typeText(focus(), QString(ch));
                break;
            case Opener::F2:
                testsupport::keyClick(focus(), Qt::Key_F2);
                break;
            case Opener::DoubleClick:
                testsupport::mouseClick(grid, cellPoint(3, 0));
                testsupport::mouseDoubleClick(grid, cellPoint(3, 0));
                break;
            case Opener::Enter:
                grid->setProperty(QStringLiteral("EditTrigger"), lgEnterKey);
                testsupport::keyClick(focus(), Qt::Key_Return);
                break;
        }
    }
};

// Virtual-key codes as KeyDown reports them; Tab moves the focus and raises none, and the
// editor keeps Home to itself.
std::vector<int> keyCodesOf(const std::vector<Qt::Key>& keys) {
    std::vector<int> codes;
    for (Qt::Key key : keys) {
        switch (key) {
            case Qt::Key_Left:
                codes.push_back(37);
                break;
            case Qt::Key_Right:
                codes.push_back(39);
                break;
            case Qt::Key_Down:
                codes.push_back(40);
                break;
            case Qt::Key_Return:
                codes.push_back(13);
                break;
            default:
                break;
        }
    }
    return codes;
}

TEST_P(EdgeKeys, CommitAtTheTextsEdgeOfATypedEditAndMoveTheCaretElse) {
    const EdgeKeyCase& c = GetParam();
    open(c);
    ASSERT_TRUE(grid->EditPending());
    ASSERT_TRUE(editor().isAncestorOf(focus()));
    keysDown.clear();
    for (Qt::Key key : c.keys)
        testsupport::keyClick(focus(), key);
    testsupport::processPending();

    EXPECT_EQ(keysDown, keyCodesOf(c.keys)) << "each key raises KeyDown once";
    EXPECT_EQ(grid->Row(), c.row);
    if (c.commits) {
        EXPECT_FALSE(grid->EditPending());
        EXPECT_TRUE(editor().isHidden());
        EXPECT_EQ(grid->model().CellText(3, 0).toStdString(), c.text);
        if (c.keys.back() != Qt::Key_Tab) {
            EXPECT_EQ(focus(), grid);
        }
    } else {
        ASSERT_TRUE(grid->EditPending());
        testsupport::typeText(focus(), QStringLiteral("x"));
        EXPECT_EQ(editor().Text().toStdString(), c.text);
        EXPECT_EQ(grid->model().CellText(3, 0).toStdString(), "row 03");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EdgeKeys,
    ::testing::Values(
        EdgeKeyCase{"Typed_RightAtTheEnd", Opener::Typed, "7", {Qt::Key_Right}, true, "7"},
        EdgeKeyCase{
            "Typed_LeftAtTheStart", Opener::Typed, "7", {Qt::Key_Left, Qt::Key_Left}, true, "7"},
        EdgeKeyCase{"Typed_LeftInsideTheText", Opener::Typed, "78", {Qt::Key_Left}, false, "7x8"},
        EdgeKeyCase{"Typed_RightInsideTheText",
                    Opener::Typed,
                    "78",
                    {Qt::Key_Left, Qt::Key_Right},
                    false,
                    "78x"},
        // The whole text is selected as the edit opens: the selection starts at 0.
        EdgeKeyCase{
            "Enter_LeftOnTheSelectedText", Opener::Enter, "", {Qt::Key_Left}, true, "row 03"},
        EdgeKeyCase{
            "F2_RightAtTheEnd", Opener::F2, "", {Qt::Key_Right, Qt::Key_Right}, false, "row 03x"},
        // Home takes the caret to the start, where Left leaves it.
        EdgeKeyCase{
            "F2_LeftAtTheStart", Opener::F2, "", {Qt::Key_Home, Qt::Key_Left}, false, "xrow 03"},
        EdgeKeyCase{"DoubleClick_RightAtTheEnd",
                    Opener::DoubleClick,
                    "",
                    {Qt::Key_Right, Qt::Key_Right},
                    false,
                    "row 03x"},
        EdgeKeyCase{"DoubleClick_LeftAtTheStart",
                    Opener::DoubleClick,
                    "",
                    {Qt::Key_Home, Qt::Key_Left},
                    false,
                    "xrow 03"},
        // The keys that ended a typed edit before go on doing so.
        EdgeKeyCase{"Typed_Down", Opener::Typed, "7", {Qt::Key_Down}, true, "7", 4},
        EdgeKeyCase{"Typed_Return", Opener::Typed, "7", {Qt::Key_Return}, true, "7"},
        EdgeKeyCase{"Typed_Tab", Opener::Typed, "7", {Qt::Key_Tab}, true, "7"}),
    [](const ::testing::TestParamInfo<EdgeKeyCase>& test) { return test.param.name; });

}  // namespace
}  // namespace grid
