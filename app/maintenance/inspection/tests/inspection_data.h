/*
 * Fills a program database with a few linked rows whose keys, names and dates the tests quote
 * literally, so changing a value here means changing the expectations too. Departments, locations,
 * categories, facilities and frequencies go in before the activities that refer to them.
 */
#pragma once
// A small plant for inspection tests: two facilities, activities with their frequency types
// and rules, each row with fixed keys.

#include "maintenance/facility/tests/program_database.h"

namespace maintenance::test {

inline void seedPlant(ProgramDatabase& db) {
    db.exec("insert into tblDepartment (Department_Id, Department) values (3, 'Works')");
    db.exec("insert into tblLocation (Location_Id, Location) values (1, 'Block A')");
    db.exec("insert into tblCategory (Category_Id, Category) values (1, 'Pumps')");
    db.exec(
        "insert into tblFacility (Facility_Id, Facility_Description, Location_Id, "
        "Category_Id) values (10, 'Boiler', 1, 1), (20, 'Generator', 1, 1)");
    db.exec(
        "insert into tblFrequency (Frequency_Id, Frequency_Name, Frequency_Type) values "
        "(1, 'Often', 'Weekly'), (2, 'Seldom', 'Yearly')");
    // Frequency 1 has two rules, so its activities have two next due dates, 11 and 14 March. The
    // yearly rule has none yet.
    db.exec(
        "insert into tblFreqDetail (frequency_id, Detail, start_date, nextdue_date) values "
        "(1, 'Every  1 Week(s) On Monday', '2011-03-09 09:00:00', '2011-03-14 00:00:00'), "
        "(1, 'Every  1 Week(s) On Friday', '2011-03-09 09:00:00', '2011-03-11 00:00:00'), "
        "(2, 'Every 1 Year(s),  March 1', '2011-03-09 00:00:00', NULL)");
    // The three activities cover the cases of a maintenance count: 4, 0 and NULL. Activity 102
    // also has two staff members, one to a line.
    db.exec(
        "insert into tblMaintainance (Maintainance_Id, \"Check\", Causes, Percentage, "
        "Frequency_Id, Operator_Id, Maintainance_Instruction, Facility_Id, Assigned_Staff, "
        "maintainance_count, last_maintainance_date) values "
        "(101, 'Pressure steady?', 'Valve wear', 60.5, 1, 3, 'Replace valve', 10, "
        "'Mr Obi Ken | 0801', 4, '2011-01-05 10:00:00'), "
        "(102, 'Flame blue?', 'Dirty jets', 20, 2, 3, 'Clean jets', 10, "
        "'Mr Obi Ken | 0801\r\nGeneral | 0000', 0, NULL), "
        "(201, 'Oil level?', 'Leak', 50, 1, 3, 'Top up', 20, 'General | 0000', NULL, NULL)");
}

}  // namespace maintenance::test
