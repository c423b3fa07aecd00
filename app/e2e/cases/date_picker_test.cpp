// A date picker as a user meets it in a real window: a click on its frame, off its drop-down
// button, leaves its date alone, and the date shown is the date saved.

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"

namespace e2e {
namespace {

const QString kWindow = QStringLiteral("frmComplaints");
const QString kPicker = QStringLiteral("dtpObject");
constexpr int kDateIndex = 1;  // the complaint date

struct PickerGroup {
    static void seed(TestDatabase& db) { seedRegisters(db); }
    static void prepare(Session& s) { s.logIn(); }
};

class DatePickerFrame : public GroupFixture<PickerGroup> {
  protected:
    QString shownDate() { return s().widget(kWindow, kPicker, kDateIndex)["text"].toString(); }
};

TEST_F(DatePickerFrame, AClickOnTheFrameLeavesTheDateThatIsSaved) {
    s().openFromExplorer(QStringLiteral("Make Complaints"), kWindow);
    const QString before = shownDate();
    const QDate date = QLocale::c().toDate(before, QStringLiteral("d MMM yyyy"));
    ASSERT_TRUE(date.isValid()) << before.toStdString();
    // Its left, top and bottom edges.
    const QRect picker = rectOf(s().widget(kWindow, kPicker, kDateIndex));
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
    s().pickItem(kWindow, 0, QStringLiteral("Water"), QStringLiteral("1"));
    s().pickItem(kWindow, 1, QStringLiteral("Works"), QStringLiteral("1"));
    s().typeInto(kWindow, QStringLiteral("txtObject"), QStringLiteral("Ada"), 2);
    s().typeInto(kWindow, QStringLiteral("txtObject"), QStringLiteral("The lift hums"), 3);
    EXPECT_EQ(shownDate(), before);
    s().clickWidget(kWindow, QStringLiteral("vbOk"));
    EXPECT_TRUE(s().waitForBox()["text"].toString().startsWith(
        QLatin1String("Your complaint has been sent")));
    s().answerBox(QStringLiteral("OK"));
    s().waitForWindowGone(kWindow);
    const QString saved = s().database()->value(QStringLiteral(
        "select date(complaint_date) from tblComplaints where complaint = 'The lift hums'"));
    EXPECT_EQ(saved, date.toString(Qt::ISODate));
}

}  // namespace
}  // namespace e2e
