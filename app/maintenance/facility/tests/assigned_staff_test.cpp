/*
 * Pins down the text formats that carry choices between pick lists, boxes and the database: an
 * item is a name, " | " and a key, and several staff items are joined by line breaks. The text
 * functions are checked with tables of cases. The department list runs against a program database
 * filled by the test itself.
 */
#include <gtest/gtest.h>

#include "maintenance/facility/assigned_staff.h"
#include "maintenance/facility/tests/program_database.h"

namespace {

using namespace maintenance;

// The first separator decides, so a phone text that contains another one stays whole. The blank
// that str() puts before a number is kept, which is why callers convert the key. Without a
// separator the key is empty.
TEST(ItemKey, IsEverythingAfterTheFirstSeparator) {
    const struct {
        const char* item;
        const char* key;
    } cases[] = {
        {"Stores |  12", " 12"},
        {"Weekly check (Weekly) |  3", " 3"},
        {"Mr Okafor Ben | 0803 | 555", "0803 | 555"},
        {"General | 0000", "0000"},
        {"Select A Facility ...", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(itemKey(QString::fromUtf8(c.item)), c.key) << c.item;
}

// Each line gives the part before its separator, and the names are joined by commas. A line
// without a separator counts as a name; an empty line or an empty name is skipped and leaves no
// stray comma.
TEST(AssignedStaffNames, AreEveryNameHoweverLong) {
    const struct {
        const char* staff;
        const char* names;
    } cases[] = {
        {"Mr Obi Ken | 0801", "Mr Obi Ken"},
        {"Mr Obi Ken | 0801\r\nGeneral | 0000", "Mr Obi Ken, General"},
        {"Mrs Adaeze Okonkwo | 08031234567\r\nMr Emeka Nwankwo-Obi | 08039876543\r\n"
         "Dr Chiamaka Eze | 0805\r\nMr Tunde Bakare | 0806\r\nMiss Ngozi Obi | 0807",
         "Mrs Adaeze Okonkwo, Mr Emeka Nwankwo-Obi, Dr Chiamaka Eze, Mr Tunde Bakare, "
         "Miss Ngozi Obi"},
        {"no number", "no number"},
        {" | 0801\r\n\r\nGeneral | 0000", "General"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(assignedStaffNames(QString::fromUtf8(c.staff)), c.names) << c.staff;
}

// There is no break after the last item, and no choice gives an empty text, which the window
// treats as a missing value.
TEST(AssignedStaff, ChosenItemsJoinWithLineBreaksBetweenThem) {
    EXPECT_EQ(joinAssignedStaff({"Mr Obi Ken | 0801", "General | 0000"}),
              "Mr Obi Ken | 0801\r\nGeneral | 0000");
    EXPECT_EQ(joinAssignedStaff({"Mr Obi Ken | 0801"}), "Mr Obi Ken | 0801");
    EXPECT_EQ(joinAssignedStaff({}), "");
}

// Texts up to 100 come back as typed, "99.5" and the empty text included, so the window can
// compare the result with the text to see whether the cap applied.
TEST(CappedPercentage, TextsAbove100Read100) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"150", "100"},    {"100", "100"}, {"99.5", "99.5"},
                 {"100.01", "100"}, {"", ""},       {"7", "7"}};
    for (const auto& c : cases)
        EXPECT_EQ(cappedPercentage(c.typed), c.shown) << c.typed;
}

class DepartmentStaff : public ::testing::Test {
  protected:
    maintenance::test::ProgramDatabase db;
};

// The staff member of department 5 must not appear under 4. Department 6 has no staff and is not
// in the table, yet the general item is still offered.
TEST_F(DepartmentStaff, ListsTheDepartmentsStaffThenTheGeneralItem) {
    db.exec(
        "insert into tblDepartment (Department_Id, Department) values (4, 'Works'), "
        "(5, 'Stores')");
    db.exec(
        "insert into tblStaff (Staff_Id, Title, Last_Name, First_Name, Mobile_Phone, "
        "Department, User_Name) values "
        "('S1', 'Mr', 'Obi', 'Ken', '0801', 4, 'u1'), "
        "('S2', 'Mrs', 'Eze', 'Ada', '0802', 4, 'u2'), "
        "('S3', 'Dr', 'Bello', 'Sani', '0803', 5, 'u3'), "
        "('S4', 'Ms', 'Udo', 'Ify', '0804', 4, 'u4')");

    EXPECT_EQ(departmentStaffItems(4), QStringList({"Mr Obi Ken | 0801", "Mrs Eze Ada | 0802",
                                                    "Ms Udo Ify | 0804", "General | 0000"}));
    EXPECT_EQ(departmentStaffItems(6), QStringList{"General | 0000"});
}

}  // namespace
