// Saves whose chosen record another program deleted while the window was open: the save is
// refused with a box that names the record, nothing is written, and the window keeps what was
// typed.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"

namespace e2e {
namespace {

// Each case runs the same race in a fixed order: a row is added behind the program's back, a
// window is opened and filled so that it refers to that row, the row is deleted, and only then is
// the save pressed. The fixture's helpers do the outside work through the database connection,
// while the session drives the window as a user would. The window's refusal is checked first, then
// the table and the boxes still on screen. Each case ends by closing its window, and as the added
// row is already deleted, the registers are left as seeded.
struct DeletedMeanwhileGroup {
    static void seed(TestDatabase& db) { seedRegisters(db); }
    static void prepare(Session& s) { s.logIn(); }
};

class DeletedMeanwhile : public GroupFixture<DeletedMeanwhileGroup> {
  protected:
    // Another program on the same file adds a record and answers its key.
    QString add(const QString& sql, const QString& table) {
        // One connection serves both statements. The insert names no key, so SQLite normally gives
        // the row one more than the largest rowid, and max(rowid) finds it as long as nothing else
        // inserts in between.
        auto other = s().database();
        other->exec(sql);
        return other->value(QStringLiteral("select max(rowid) from ") + table);
    }
    void remove(const QString& sql) { s().database()->exec(sql); }
    QString count(const QString& sql) { return s().database()->value(sql); }

    QString text(const QString& window, const QString& name, int index) {
        return s().widget(window, name, index)["text"].toString();
    }

    // The save's one box names the record that is gone; answered, the window stays.
    void expectRefusal(const QString& window, const QString& record) {
        // The text is kept and the box answered before the comparison, so a wrong message fails
        // the case without leaving the box open over the window.
        const QString shown = s().waitForBox()["text"].toString();
        s().shot(QStringLiteral("refused"));
        s().answerBox(QStringLiteral("OK"));
        // With "facility of this complaint" as the record, the text begins "The facility of this
        // complaint no longer exists".
        EXPECT_EQ(shown, QStringLiteral("The %1 no longer exists: it has been deleted meanwhile, "
                                        "perhaps by another user.\nNothing was changed.")
                             .arg(record));
        // Lets the program finish handling the answer; a second box could otherwise appear after
        // the check for one.
        s().settle();
        EXPECT_TRUE(s().boxes().isEmpty()) << "another box followed";
        EXPECT_FALSE(s().window(window).isEmpty()) << "the window closed";
    }
};

TEST_F(DeletedMeanwhile, AComplaintAboutAFacilityDeletedMeanwhileIsNotSent) {
    const QString window = QStringLiteral("frmComplaints");
    // Added before the window opens, so that the facility is there when the window reads its list.
    const QString facility = add(QStringLiteral("insert into tblFacility (Facility_Description, "
                                                "Location_Id, Category_Id) values ('Old Chiller', "
                                                "1, 1)"),
                                 QStringLiteral("tblFacility"));
    const QString before = count(QStringLiteral("select count(*) from tblComplaints"));
    s().openFromExplorer(QStringLiteral("Make Complaints"), window);
    s().pickItem(window, 0, QStringLiteral("Old"), facility);
    s().pickItem(window, 1, QStringLiteral("Works"), QStringLiteral("1"));
    s().typeInto(window, QStringLiteral("txtObject"), QStringLiteral("Ngozi"), 2);
    s().typeInto(window, QStringLiteral("txtObject"), QStringLiteral("It rattles"), 3);
    // Deleted only after the last box is filled: the window still holds the key it picked, and the
    // save is the first step to meet the missing row.
    remove(QStringLiteral("delete from tblFacility where Facility_Id = ") + facility);

    s().clickWidget(window, QStringLiteral("vbOk"));
    expectRefusal(window, QStringLiteral("facility of this complaint"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tblComplaints")), before);
    EXPECT_EQ(text(window, QStringLiteral("txtObject"), 3), QStringLiteral("It rattles"));
    EXPECT_EQ(text(window, QStringLiteral("txtObject"), 2), QStringLiteral("Ngozi"));
    s().clickWidget(window, QStringLiteral("vbExit"));
    s().waitForWindowGone(window);
}

TEST_F(DeletedMeanwhile, AStaffMemberOfADepartmentDeletedMeanwhileIsNotSaved) {
    const QString window = QStringLiteral("frmStaff");
    const QString department =
        add(QStringLiteral("insert into tblDepartment (Department) values ('Audit')"),
            QStringLiteral("tblDepartment"));
    s().openFromExplorer(QStringLiteral("Staff"), window);
    s().clickWidget(window, QStringLiteral("vbNew"));
    s().typeInto(window, QStringLiteral("txtObject"), QStringLiteral("Femi"), 0);
    s().typeInto(window, QStringLiteral("txtObject"), QStringLiteral("Ade"), 1);
    // The list is reached by keyboard from box 1, so this must directly follow typing there.
    s().input().key(QStringLiteral("Tab"));  // to the sex list
    s().input().key(QStringLiteral("Down"));
    s().waitUntil([&] { return !text(window, QStringLiteral("txtObject"), 2).isEmpty(); },
                  QStringLiteral("a sex chosen"));
    s().pickItem(window, 3, QStringLiteral("Audit"), department);
    s().clickWidget(window, QStringLiteral("vbTab"), 1);
    s().typeInto(window, QStringLiteral("txtObject"), QStringLiteral("femi"), 8);
    s().typeInto(window, QStringLiteral("txtObjectx"), QStringLiteral("Pw-12345"), 0);
    s().typeInto(window, QStringLiteral("txtObjectx"), QStringLiteral("Pw-12345"), 1);
    s().clickWidget(window, QStringLiteral("vbCheck"));  // every privilege
    remove(QStringLiteral("delete from tblDepartment where Department_Id = ") + department);

    s().clickWidget(window, QStringLiteral("vbNew"));
    expectRefusal(window, QStringLiteral("department of this staff member"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tblStaff where User_Name = 'femi'")),
              QStringLiteral("0"));
    // A caption still reading Save shows that the new record is still being entered.
    EXPECT_EQ(s().widget(window, QStringLiteral("vbNew"))["text"].toString(),
              QStringLiteral("Save"));
    EXPECT_EQ(text(window, QStringLiteral("txtObject"), 0), QStringLiteral("Femi"));
    EXPECT_EQ(text(window, QStringLiteral("txtObject"), 8), QStringLiteral("femi"));
    // The first click abandons the new record, the second closes the window.
    s().clickWidget(window, QStringLiteral("vbExit"));
    s().clickWidget(window, QStringLiteral("vbExit"));
    s().waitForWindowGone(window);
}

}  // namespace
}  // namespace e2e
