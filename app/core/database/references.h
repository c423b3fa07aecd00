#pragma once
// The references between records: a field of one table that holds the key of a record of
// another. The database refuses a written key that names no record (reference_guards); deleting
// a record takes the rows that only exist for it along, or is refused while rows that can be
// moved to another record refer to it (records/record_deletion).

namespace database {

struct Reference {
    const char* table;  // the table whose field refers
    const char* field;
    const char* target;  // the table of the records referred to
    const char* targetKey;
    const char* record;  // what a refused write calls the record referred to
    // Empty: the rows go with a deleted record. Otherwise they forbid deleting it, named so.
    const char* forbidding;
};

inline constexpr Reference kReferences[] = {
    {"tblFacility", "Category_Id", "tblCategory", "Category_Id", "category of this facility",
     "facilities of this category"},
    {"tblFacility", "Location_Id", "tblLocation", "Location_Id", "location of this facility",
     "facilities at this location"},
    {"tblStaff", "Department", "tblDepartment", "Department_Id", "department of this staff member",
     "staff members of this department"},
    {"tblMaintainance", "Operator_Id", "tblDepartment", "Department_Id",
     "operating department of this maintenance activity",
     "maintenance activities operated by this department"},
    {"tblComplaints", "department_responsible", "tblDepartment", "Department_Id",
     "department responsible for this complaint", ""},
    {"tblMaintainance", "Frequency_Id", "tblFrequency", "Frequency_Id",
     "frequency type of this maintenance activity",
     "maintenance activities of this frequency type"},
    {"tblFreqDetail", "frequency_id", "tblFrequency", "Frequency_Id",
     "frequency type of these rules", ""},
    {"tblMaintainanceLog", "facility_id", "tblFacility", "Facility_Id",
     "facility of this log entry", ""},
    {"tblMaintainance", "Facility_Id", "tblFacility", "Facility_Id",
     "facility of this maintenance activity", ""},
    {"tblComplaints", "Facility_Id", "tblFacility", "Facility_Id", "facility of this complaint",
     ""},
    {"tblMaintainanceLog", "maintainance_id", "tblMaintainance", "Maintainance_Id",
     "maintenance activity of this log entry", ""},
};

}  // namespace database
