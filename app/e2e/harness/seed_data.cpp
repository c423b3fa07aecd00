/*
 * Fills a database with fixed rows, one batch of SQL per function, through TestDatabase::exec. The
 * rows refer to each other by number, so order counts: seedActivity and seedDueActivity need the
 * facility and the daily rule that seedRegisters writes. seedUsers needs a staff row keyed
 * ROOTUSER to copy from.
 */
#include "harness/seed_data.h"

#include "harness/test_database.h"

namespace e2e {

// Facilities name their location and category by the keys 1 to 3, and staff their department, so
// those tables must be empty and number their rows from 1. The due dates in 2999 keep the three
// rules from falling due during a run.
void seedRegisters(TestDatabase& db) {
    db.exec(QStringLiteral(
        "insert into tblLocation (Location) values ('North Wing'), ('South Wing'), ('Annex');"
        "insert into tblDepartment (Department) values ('Works'), ('Stores'), ('Clinic');"
        "insert into tblCategory (Category) values ('Pumps'), ('Lifts'), ('Boilers');"
        "insert into tblServices (Service, Out_Sourced, Managed_By) values"
        " ('Cleaning', -1, 'Ada'), ('Security', 0, 'Bayo'), ('Catering', -1, 'Chi');"
        "insert into tblFrequency (Frequency_Id, Frequency_Name, Frequency_Type) values"
        " (1, 'Every Day', 'Daily'), (2, 'Every Week', 'Weekly'), (3, 'Every Month', 'Monthly');"
        "insert into tblFreqDetail (frequency_id, Detail, start_date, nextdue_date) values"
        " (1, 'D1', '2020-01-01 00:00:00', '2999-01-01 00:00:00'),"
        " (2, 'W1,2', '2020-01-01 00:00:00', '2999-01-01 00:00:00'),"
        " (3, 'M1D1', '2020-01-01 00:00:00', '2999-01-01 00:00:00');"
        "insert into tblFacility (Facility_Description, Location_Id, Category_Id) values"
        " ('Water Pump', 1, 1), ('Goods Lift', 2, 2), ('Steam Boiler', 3, 3);"
        "insert into tblStaff (Staff_Id, First_Name, Last_Name, Sex, Department, Mobile_Phone,"
        " User_Name, Password, Priviledges, Title) values"
        " ('S1/01/24', 'Amaka', 'Obi', 'Female', 1, '2348030000001', 'amaka', '', '', 'Mrs'),"
        " ('S2/01/24', 'Bello', 'Sani', 'Male', 2, '2348030000002', 'bello', '', '', 'Mr'),"
        " ('S3/01/24', 'Chidi', 'Eze', 'Male', 3, '2348030000003', 'chidi', '', '', 'Dr');"
        "insert into tblTitle (Title) values ('Mr'), ('Mrs'), ('Dr');"));
}

// The password is selected from root's own row; without that row the select yields nothing and no
// user is added, with no error. The replace turns each '|' into CR LF, so
// 'Setup|Department|Staff|SMS|' becomes four lines, the last one ended too.
void seedUsers(TestDatabase& db) {
    db.exec(QStringLiteral(
        "insert into tblStaff (Staff_Id, First_Name, Last_Name, Sex, Department, User_Name,"
        " Password, Priviledges, Title)"
        " select 'C1/01/24', 'Clem', 'Kalu', 'Male', 1, 'clerk', Password,"
        " replace('Setup|Department|Staff|SMS|', '|', char(13, 10)), 'Mr'"
        " from tblStaff where Staff_Id = 'ROOTUSER';"
        "insert into tblStaff (Staff_Id, First_Name, Last_Name, Sex, Department, User_Name,"
        " Password, Priviledges, Title)"
        " select 'M1/01/24', 'Mary', 'Ade', 'Female', 2, 'manager', Password,"
        " replace('File|Log Out|Exit|Setup|Locations|Department|Staff|Equipment Category|"
        "Frequency Type|Services|Administration|Facilities / Equipments|Inspect Facilities|"
        "Facilties Due For Maintainance|Make Complaints|View User Complaints|"
        "Facility Life Span|Regression Model|SMS|Send SMS|SMS Settings|Help|About|', '|',"
        " char(13, 10)), 'Mrs' from tblStaff where Staff_Id = 'ROOTUSER';"));
}

void seedActivity(TestDatabase& db) {
    db.exec(QStringLiteral(
        "insert into tblMaintainance (\"Check\", Causes, Percentage, Frequency_Id, Operator_Id,"
        " Maintainance_Instruction, Facility_Id, Assigned_Staff, maintainance_count,"
        " current_life_span_utilised) values"
        " ('Check the seals', 'Wear', 80, 1, 1, 'Replace worn seals', 1, 'Amaka Obi | "
        "2348030000001', 0, 10);"));
}

// Moves rule 1 from 2999 to this time tomorrow in local time: seeded on 10 March at 14:00, it
// falls due on 11 March at 14:00. If the rule is missing, the update changes no row and reports
// nothing.
void seedDueActivity(TestDatabase& db) {
    seedActivity(db);
    db.exec(
        QStringLiteral("update tblFreqDetail set nextdue_date = datetime('now', 'localtime', "
                       "'+1 day') where frequency_id = 1;"));
}

// The recursion starts at 1 and adds a row while i is below 30, so the last step makes 30 from 29.
// The keys equal the block numbers only if no location was inserted before.
void seedThirtyLocations(TestDatabase& db) {
    db.exec(QStringLiteral(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 30)"
        " insert into tblLocation (Location) select 'Block ' || i from n;"));
}

}  // namespace e2e
