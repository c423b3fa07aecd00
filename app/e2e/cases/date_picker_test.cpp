// A date picker as a user meets it in a real window: a click on its frame, off its drop-down
// button, leaves its date alone, and the date shown is the date saved.

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

const QString kPicker = QStringLiteral("dtpObject");
constexpr int kDateIndex = 1;  // the complaint date

struct PickerGroup {
    static void seed(TestDatabase& db) { seedRegisters(db); }
    static void prepare(Session& s) { s.logIn(); }
};

class DatePickerFrame : public GroupFixture<PickerGroup> {
  protected:
    QString shownDate() { return s().widget(kComplaints, kPicker, kDateIndex)["text"].toString(); }
};

TEST_F(DatePickerFrame, AClickOnTheFrameLeavesTheDateThatIsSaved) {
    s().openFromExplorer(QStringLiteral("Make Complaints"), kComplaints);
    const QString before = shownDate();
    const QDate date = QLocale::c().toDate(before, QStringLiteral("d MMM yyyy"));
    ASSERT_TRUE(date.isValid()) << before.toStdString();
    // Its left, top and bottom edges.
    const QRect picker = rectOf(s().widget(kComplaints, kPicker, kDateIndex));
    const QPoint edges[] = {{picker.left(), picker.center().y()},
                            {picker.center().x(), picker.top()},
                            {picker.center().x(), picker.bottom()}};
    for (const QPoint& edge : edges) {
        s().click(edge);
        s().settle();
        EXPECT_EQ(shownDate(), before) << "after a click at " << edge.x() << "," << edge.y();
    }
    // The top edge over the drop-down button drops the calendar; Escape closes it unchanged
    // (a click elsewhere would only close it, as a dropped calendar takes that click).
    s().click({picker.right() - 6, picker.top()});
    s().settle();
    s().input().key(QStringLiteral("Escape"));
    s().settle();
    EXPECT_EQ(shownDate(), before) << "after the calendar dropped from the button's edge";
    s().shot(QStringLiteral("frame-clicked"));
    s().pickItem(kComplaints, 0, QStringLiteral("Water"), QStringLiteral("1"));
    s().pickItem(kComplaints, 1, QStringLiteral("Works"), QStringLiteral("1"));
    s().typeInto(kComplaints, QStringLiteral("txtObject"), QStringLiteral("Ada"), 2);
    s().typeInto(kComplaints, QStringLiteral("txtObject"), QStringLiteral("The lift hums"), 3);
    EXPECT_EQ(shownDate(), before);
    s().clickWidget(kComplaints, QStringLiteral("vbOk"));
    EXPECT_TRUE(s().waitForBox()["text"].toString().startsWith(
        QLatin1String("Your complaint has been sent")));
    s().answerBox(QStringLiteral("OK"));
    s().waitForWindowGone(kComplaints);
    const QString saved = s().database()->value(QStringLiteral(
        "select date(complaint_date) from tblComplaints where complaint = 'The lift hums'"));
    EXPECT_EQ(saved, date.toString(Qt::ISODate));
}

}  // namespace
}  // namespace e2e
