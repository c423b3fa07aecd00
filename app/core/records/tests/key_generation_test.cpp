/*
 * Checks the two key generators against a test database: NextPrefixedId fills the lowest gap among
 * keys with the same prefix and suffix, while NextNumber goes one past the highest. Two of the
 * tests also expect HelperRecordset to be null afterwards, so a generator must not leave the
 * shared recordset set.
 */
#include <gtest/gtest.h>

#include "core/records/mod_functions.h"
#include "core/tests/program_database.h"
#include "testsupport/runtime_errors.h"
#include "testsupport/scripted_message_boxes.h"

using namespace modFunctioins;

namespace {

class KeyGeneration : public ::testing::Test {
  protected:
    KeyGeneration() {}
    void staff(const QString& id) {
        db.run(QStringLiteral("insert into tblStaff (Staff_Id) values ('%1')").arg(id));
    }
    // Keys take the form prefix, number, suffix, as in Tavrin/3/05/26. The third argument ends
    // inside an open quote, which leaves the key to be completed after it.
    QString nextStaffId() {
        return NextPrefixedId(QStringLiteral("Tavrin/"),
                              QStringLiteral("select Staff_Id from tblStaff"),
                              QStringLiteral("select * from tblStaff where Staff_Id='"),
                              QStringLiteral("Staff_Id"), QStringLiteral("/05/26"));
    }
    coretest::ProgramDatabase db;
    testsupport::ScriptedMessageBoxes boxes;
};

TEST_F(KeyGeneration, StaffKeysTakeTheLowestFreeNumberOfTheMonth) {
    struct Case {
        QStringList existing;
        QString next;
    };
    const Case cases[] = {
        {{}, QStringLiteral("Tavrin/1/05/26")},
        {{"Tavrin/1/05/26", "Tavrin/2/05/26", "Tavrin/4/05/26"}, QStringLiteral("Tavrin/3/05/26")},
        {{"Tavrin/1/05/26", "Tavrin/2/05/26", "Tavrin/3/05/26"}, QStringLiteral("Tavrin/4/05/26")},
        // A number used only in another month counts as free this month.
        {{"Tavrin/1/05/26", "Tavrin/4/04/26"}, QStringLiteral("Tavrin/2/05/26")},
    };
    for (const Case& c : cases) {
        // The cases share one database, so each clears the keys of the one before; otherwise the
        // third would insert Tavrin/1/05/26 a second time.
        db.run(QStringLiteral("delete from tblStaff where Staff_Id like 'Tavrin/%'"));
        for (const QString& id : c.existing)
            staff(id);
        EXPECT_EQ(nextStaffId(), c.next);
    }
    EXPECT_EQ(HelperRecordset, nullptr);
}

TEST_F(KeyGeneration, NumbersBeyondTheSixteenBitRangeOverflow) {
    // 40000 lies above 32767, the highest signed 16-bit value, and the error is expected even
    // though number 1 is free.
    staff(QStringLiteral("Tavrin/40000/05/26"));
    EXPECT_EQ(testsupport::errorOf([&] { nextStaffId(); }), rt::err::Overflow);
}

TEST_F(KeyGeneration, NextNumberIsTheHighestPlusOne) {
    // Max over an empty table gives null, which must count as zero: the first key is 1, and after
    // 41 comes 42.
    const QString query = QStringLiteral("select Max(Frequency_Id)  as Maximum from tblFrequency");
    EXPECT_EQ(NextNumber(QString(), query), QStringLiteral("1"));
    db.run(QStringLiteral(
        "insert into tblFrequency (Frequency_Id, Frequency_Name) values (41, 'Weekly')"));
    EXPECT_EQ(NextNumber(QString(), query), QStringLiteral("42"));
    EXPECT_EQ(HelperRecordset, nullptr);
}

}  // namespace
