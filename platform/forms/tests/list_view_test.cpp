/*
 * Exercises forms::ListView through its 1-based collections: reading headers and rows, the error
 * numbers of bad lookups, selection by a mouse click, and removal and clearing. Each test gets its
 * own window and list from the fixture, with two columns and three rows, so it may change them
 * freely. A row's text is its number and its sub-item 1 a department name.
 */
#include <gtest/gtest.h>

#include <QHeaderView>

#include "forms/list_view.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "testsupport/runtime_errors.h"

using testsupport::errorOf;

namespace {

class ListViewTest : public ::testing::Test {
  protected:
    ListViewTest() {
        view = host.add<forms::ListView>({10, 10, 360, 200}, host.widget(),
                                         QStringLiteral("lvwObject"));
        view->setFullRowSelect(true);
        view->ColumnHeaders().Add(QStringLiteral("Department_Id"), QStringLiteral("Id"), 900);
        view->ColumnHeaders().Add(QStringLiteral("Department"), QStringLiteral("Department"), 2400);
        for (const char* name : {"Stores", "Kitchen", "Laundry"}) {
            // Count() is read before the row goes in, so the texts run "1", "2", "3" and match the
            // rows' indexes. The index -1 appends.
            forms::ListItem item =
                view->ListItems().Add(-1, {}, QString::number(view->ListItems().Count() + 1));
            item.setSubItems(1, QLatin1String(name));
        }
    }
    testsupport::HostWindow host{{400, 260}};
    forms::ListView* view;
};

TEST_F(ListViewTest, HeadersCarryKeysAndItemsTheirSubItems) {
    EXPECT_EQ(view->ColumnHeaders().Count(), 2);
    EXPECT_EQ(view->ColumnHeaders().Item(1).Key(), QStringLiteral("Department_Id"));
    EXPECT_EQ(view->ColumnHeaders().Item(2).Text(), QStringLiteral("Department"));
    EXPECT_DOUBLE_EQ(view->ColumnHeaders().Item(2).Width(), 2400);
    EXPECT_EQ(view->ListItems().Count(), 3);
    EXPECT_EQ(view->ListItems().Item(2).SubItems(1), QStringLiteral("Kitchen"));
    EXPECT_EQ(view->ListItems().Item(3).Index(), 3);
    EXPECT_TRUE(view->SelectedItem().isNothing());

    struct Case {
        const char* what;
        std::function<void()> action;
        int error;
    };
    // Two columns leave 1 as the only valid sub-item, so 0 and 2 both give 380. An index out of
    // range gives 35600, an unknown key 35601.
    const Case cases[] = {
        {"header 0", [&] { view->ColumnHeaders().Item(0); }, 35600},
        {"item 4", [&] { view->ListItems().Item(4); }, 35600},
        {"sub-item beyond the columns", [&] { view->ListItems().Item(1).SubItems(2); }, 380},
        {"sub-item 0", [&] { view->ListItems().Item(1).setSubItems(0, {}); }, 380},
        {"missing key", [&] { view->ListItems().Item(QStringLiteral("k9")); }, 35601},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.action), c.error) << c.what;
    view->ListItems().Add(-1, QStringLiteral("k1"), QStringLiteral("x"));
    // The refused second "k1" must leave the first in place, which the lookup by key then confirms
    // through its text.
    EXPECT_EQ(errorOf([&] { view->ListItems().Add(-1, QStringLiteral("k1")); }), 35602);
    EXPECT_EQ(view->ListItems().Item(QStringLiteral("k1")).Text(), QStringLiteral("x"));
}

TEST_F(ListViewTest, AClickSelectsTheRowAndRaisesItemClickThenClick) {
    // Both handlers write to one list, so the comparison below checks the order of the signals as
    // well as their arrival.
    std::vector<QString> events;
    QObject::connect(view, &forms::ListView::ItemClick,
                     [&](forms::ListItem item) { events.push_back(item.SubItems(1)); });
    QObject::connect(view, &forms::ListView::Click,
                     [&] { events.push_back(QStringLiteral("Click")); });
    // visualItemRect answers in viewport coordinates, so the click goes to the viewport and not to
    // the view.
    const QRect row = view->visualItemRect(view->ListItems().Item(2).item());
    testsupport::mouseClick(view->viewport(), QPoint(row.left() + 100, row.center().y()));
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("Kitchen"), QStringLiteral("Click")}));
    EXPECT_EQ(view->SelectedItem().Text(), QStringLiteral("2"));
    EXPECT_TRUE(view->ListItems().Item(2).Selected());
}

TEST_F(ListViewTest, ClearingHeadersLeavesAnEmptyReportAndRemoveRenumbers) {
    // With "Stores" gone, "Kitchen" moves from index 2 to 1 and two rows are left for the next
    // step.
    view->ListItems().Remove(1);
    EXPECT_EQ(view->ListItems().Item(1).SubItems(1), QStringLiteral("Kitchen"));
    view->ColumnHeaders().Clear();
    EXPECT_EQ(view->ColumnHeaders().Count(), 0);
    // Clearing the headers takes the remaining rows with it.
    EXPECT_EQ(view->ListItems().Count(), 0);
    view->ColumnHeaders().Add(QStringLiteral("A"), QStringLiteral("A"));
    // This is the widget's own column count: the new header must be its only column, with none
    // left over from before.
    EXPECT_EQ(view->columnCount(), 1);
}

}  // namespace
