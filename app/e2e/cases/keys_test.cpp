// The keyboard in the record windows: Tab walks only the controls a user can see, and the
// Delete key deletes without typing a character, in a text box and in a grid cell.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"

namespace e2e {
namespace {

// Drives record windows through the harness's real key and mouse input, then reads back the focus,
// widget texts and database to judge the result. Both fixtures use this group, which seeds the
// registers and logs in, so each case starts by opening its window from the explorer. Input takes
// effect asynchronously, so a case waits for a visible effect before it checks or sends what
// depends on it. Each case ends by closing what it opened.
struct KeysGroup {
    static void seed(TestDatabase& db) { seedRegisters(db); }
    static void prepare(Session& s) { s.logIn(); }
};

// The strings are read through QLatin1String, so they must stay within Latin-1.
struct PagedWindow {
    const char* menu;
    const char* window;
    int firstBox;  // the txtObject where typing starts after New
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PagedWindow; without it a failing case would print the struct's raw bytes.
void PrintTo(const PagedWindow& w, std::ostream* os) {
    *os << w.window;
}

// Each window name also becomes the suffix of a test name, so it must be unique here and hold only
// letters, digits and underscores.
const PagedWindow kPagedWindows[] = {
    {"Frequency Type", "frmFrequencyType", 1},
    {"Facilities / Equipments", "frmEquipment", 1},
    {"Staff", "frmStaff", 0},
};

class TabOrder : public GroupFixture<KeysGroup, ::testing::TestWithParam<PagedWindow>> {};

TEST_P(TabOrder, TabNeverReachesAControlOutOfView) {
    const QString window = QLatin1String(GetParam().window);
    s().openFromExplorer(QLatin1String(GetParam().menu), window);
    s().clickWidget(window, QStringLiteral("vbNew"));
    s().clickWidget(window, QStringLiteral("txtObject"), GetParam().firstBox);
    QStringList reached;
    for (int i = 0; i < 40; ++i) {
        s().input().key(QStringLiteral("Tab"));
        QJsonObject f;
        // The predicate stores the snapshot it accepts in f, so the name, index and inView below
        // all describe the same moment.
        s().waitUntil([&] { return (f = s().focus())["found"].toBool(); },
                      QStringLiteral("a control with the focus"));
        const QString name = f["name"].toString() + QLatin1Char('(') +
                             QString::number(f["index"].toInt()) + QLatin1Char(')');
        reached << name;
        if (!f["inView"].toBool()) {
            s().shot(QStringLiteral("out-of-view"));
            // A non-fatal failure: the loop stops at the first bad control, but the window is
            // still closed below.
            ADD_FAILURE() << "Tab " << i + 1 << " reached " << name.toStdString()
                          << ", which is out of view; path: "
                          << f["chain"].toVariant().toStringList().join(u'<').toStdString();
            break;
        }
    }
    s().shot(QStringLiteral("tabbed"));
    // Leave New mode, then the window.
    s().clickWidget(window, QStringLiteral("vbExit"));
    s().clickWidget(window, QStringLiteral("vbExit"));
    s().waitForWindowGone(window);
}

INSTANTIATE_TEST_SUITE_P(Windows, TabOrder, ::testing::ValuesIn(kPagedWindows),
                         [](const auto& test) { return std::string(test.param.window); });

class DeleteKey : public GroupFixture<KeysGroup> {};

// Home puts the caret before "A", so Delete must turn "Abc" into "bc"; a character typed by the
// key would show up in the compared text.
TEST_F(DeleteKey, DeletesTheNextCharacterOfATextBoxAndTypesNone) {
    const QString window = QStringLiteral("frmLocation");
    s().openFromExplorer(QStringLiteral("Locations"), window);
    s().clickWidget(window, QStringLiteral("vbNew"));
    s().typeInto(window, QStringLiteral("txtObject"), QStringLiteral("Abc"), 1);
    s().input().key(QStringLiteral("Home"));
    s().input().key(QStringLiteral("Delete"));
    // Waits for any change rather than for "bc", so a wrong result reaches the comparison below,
    // which prints it, instead of ending in a timeout.
    s().waitUntil(
        [&] {
            return s().widget(window, QStringLiteral("txtObject"), 1)["text"].toString() !=
                   QLatin1String("Abc");
        },
        QStringLiteral("the Delete key to act"));
    EXPECT_EQ(s().widget(window, QStringLiteral("txtObject"), 1)["text"].toString(),
              QStringLiteral("bc"));
    s().clickWidget(window, QStringLiteral("vbExit"));
    s().clickWidget(window, QStringLiteral("vbExit"));
    s().waitForWindowGone(window);
}

TEST_F(DeleteKey, DeletesInAGridCellBeingEditedAndTypesNone) {
    const QString window = QStringLiteral("frmStaff");
    const QString quickEdit = QStringLiteral("frmQE");
    const QString grid = QStringLiteral("dgObject");
    s().openFromExplorer(QStringLiteral("Staff"), window);
    s().clickWidget(window, QStringLiteral("vbLink"), 12);  // the titles, edited in a grid
    s().waitForWindow(quickEdit);
    QRect cell;
    // If no title is "Mrs", cell stays a null rectangle and the assertion stops the case before it
    // double-clicks a meaningless point.
    for (const QJsonValue row : s().dataGrid(quickEdit, grid)["rows"].toArray())
        if (row[0]["text"].toString() == QLatin1String("Mrs")) cell = rectOf(row[0].toObject());
    ASSERT_FALSE(cell.isEmpty()) << "no cell shows Mrs";
    s().input().doubleClick(cell.center());
    s().waitUntil(
        [&] {
            // Qt's item views edit text in a QExpandingLineEdit, a private subclass of QLineEdit,
            // so either class name counts. Keys sent before the editor has the focus would go
            // elsewhere.
            const QJsonObject f = s().focus();
            return f["class"] == QLatin1String("QExpandingLineEdit") ||
                   f["class"] == QLatin1String("QLineEdit");
        },
        QStringLiteral("the cell's editor"));
    s().input().key(QStringLiteral("Home"));
    s().input().key(QStringLiteral("Delete"));
    s().waitUntil([&] { return s().focus()["text"] != QLatin1String("Mrs"); },
                  QStringLiteral("the Delete key to act"));
    s().shot(QStringLiteral("deleted"));
    EXPECT_EQ(s().focus()["text"].toString(), QStringLiteral("rs"));
    s().input().key(QStringLiteral("Return"));
    // Return commits the edit, and the stored title shows that it went past the editor into the
    // table.
    s().waitUntil(
        [&] {
            return s().database()->value(QStringLiteral(
                       "select count(*) from tblTitle where Title = 'rs'")) == QLatin1String("1");
        },
        QStringLiteral("the edited title written"));
    // Character 127 is ASCII DEL, which could sit in a title unseen; instr gives 0 where it is
    // absent, so only titles holding it are counted.
    EXPECT_EQ(s().database()->value(
                  QStringLiteral("select count(*) from tblTitle where instr(Title, char(127))")),
              QStringLiteral("0"));
    // The grid's window was opened from the staff window and closes first. One vbExit then
    // suffices, since this case never pressed vbNew.
    s().clickWidget(quickEdit, QStringLiteral("vbHide"));
    s().waitForWindowGone(quickEdit);
    s().clickWidget(window, QStringLiteral("vbExit"));
    s().waitForWindowGone(window);
}

}  // namespace
}  // namespace e2e
