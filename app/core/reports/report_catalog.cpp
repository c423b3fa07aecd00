/*
 * Holds the fixed table of register reports and turns its entries into the SQL that feeds them.
 * The entries are built once, on the first lookup, and callers get pointers into that one array. A
 * caller finds its report by layout name, runs the top query for the main rows and, when the
 * report is grouped, runs the detail query with the key of each top row it reads. Table, column
 * and order names go into the SQL text as written here, so a misspelt one shows up only when its
 * query runs.
 */
#include "reports/report_catalog.h"

#include <array>

namespace reports {

namespace {

using report::Arrangement;
using report::Band;
using report::FieldBox;

// Covers the usual box with one field. FieldBox itself takes a list, so a box over several fields,
// such as the staff name, is written out in makeCatalog.
FieldBox box(const QString& field, const QString& label, double weight = 1) {
    return FieldBox{{field}, label, weight};
}

// A top command: every column of the source, or the columns given, in the order given.
struct Top {
    // Put straight after "from", so it names one table or stored query.
    QString source;
    // Empty means the query gets no "order by" and the rows come in whatever order the database
    // gives.
    QString order = QString();
    // In a grouped report this has to include the group key field, since the key of each top row
    // is read from these columns.
    QString columns = QStringLiteral("*");
};

// Leaves layout.detail unset, and that is how the row source in show_report.cpp tells a plain
// report from a grouped one: it queries for detail rows only when layout.detail is set.
RegisterReport flat(const QString& name, const QString& caption, const QString& title,
                    const QString& command, const Top& top, Band band) {
    RegisterReport r;
    r.layout.name = name;
    r.layout.caption = caption;
    r.layout.title = title;
    r.layout.dataMember = command;
    r.layout.top = std::move(band);
    r.recordsetName = QStringLiteral("rs") + command;
    r.topColumns = top.columns;
    r.topSource = top.source;
    r.topOrder = top.order;
    return r;
}

// A detail command: its source, the field holding its top row's key, the order in a group.
struct Detail {
    // Becomes the layout's detail member name; the SQL reads from source, not from this.
    QString command;
    QString source;
    QString key;
    // May list several columns, as "date_maintained, id" does. It must not be empty, because
    // DetailQuery writes " order by " in every case.
    QString order;
};

// Builds the top half through flat, then adds the detail half. The value read from groupKey in a
// top row is compared with detail.key in the detail source; for rptFrequency these are
// Frequency_Id and frequency_id.
RegisterReport grouped(const QString& name, const QString& caption, const QString& title,
                       const QString& command, const Top& top, Band group, const QString& groupKey,
                       const Detail& detail, Band detailBand) {
    RegisterReport r = flat(name, caption, title, command, top, std::move(group));
    r.layout.detail = std::move(detailBand);
    r.layout.detailMember = detail.command;
    r.groupKeyField = groupKey;
    r.detailSource = detail.source;
    r.detailKeyField = detail.key;
    r.detailOrder = detail.order;
    return r;
}

// The group rows of the two facility layouts: one per facility.
const Top kFacilities{QStringLiteral("tblFacility"), QStringLiteral("Facility_Id"),
                      QStringLiteral("Facility_Id, Facility_Description")};

// Returns a new Band on each call, as each of the two layouts moves its own into place. The boxes
// use exactly the columns kFacilities selects, so a further box needs its column added there too.
Band facilityGroup() {
    return {
        Arrangement::Blocks,
        {box("Facility_Id", "Facility_Id:"), box("Facility_Description", "Facility_Description:")}};
}

// The array size must match the number of entries: one too many does not compile, while one too
// few leaves a blank report at the end that an empty layout name would match. FindRegisterReport
// repeats the size.
std::array<RegisterReport, 10> makeCatalog() {
    return {
        flat("rptCategory", "Category Report", "Category List", "Category", Top{"tblCategory"},
             {Arrangement::Columns,
              {box("Category_Id", "Category Id:", 1), box("Category", "Category:", 4)}}),
        flat("rptDepartment", "Departments", "Departments", "Department", Top{"tblDepartment"},
             {Arrangement::Columns,
              {box("Department_Id", "Department Id:", 1), box("Department", "Department", 4)}}),
        flat("rptLocation", "Location", "Location List", "Location", Top{"tblLocation"},
             {Arrangement::Columns,
              {box("Location_Id", "Location_Id:", 1), box("Location", "Location:", 4)}}),
        flat("rptServices", "Services", "Services", "Services", Top{"tblServices"},
             {Arrangement::Columns,
              {box("Service_Id", "Service_Id:", 1), box("Service", "Service:", 3),
               box("Out_Sourced", "Out_Sourced:", 1.2), box("Managed_By", "Managed_By:", 3)}}),
        flat("rptStaff", "Staff", "Staff List", "Staff", Top{"tblStaff"},
             {Arrangement::Blocks,
              {box("Staff_Id", "Staff_Id:"),
               FieldBox{{"Title", "First_Name", "Last_Name"}, "Name", 1}, box("Sex", "Sex:"),
               box("Department", "Department:"), box("Mobile_Phone", "Mobile_Phone:"),
               box("Email", "Email:"), box("User_Name", "User_Name:"), box("Notes", "Notes:"),
               box("Priviledges", "Priviledges:")}}),
        flat("rptFacility", "Equipments And Facilities", "Equipments And Facilities", "Facility",
             Top{"QryFacility"},
             {Arrangement::Columns,
              {box("Facility_Id", "Facility Id", 1),
               box("Facility_Description", "Facility Description", 3),
               box("Location", "Location:", 2), box("Category", "Category:", 2),
               box("Last_Maintainance_Date", "Last_Maintainance_Date:", 2)}}),
        flat("rptComplaints", "Complaints", "Complaint", "Complaints", Top{"qryComplaints"},
             {Arrangement::Blocks,
              {box("Department", "Department_Responsible:"), box("Complaint_By", "Complaint_By:"),
               box("Complaint_Date", "Complaint_Date:"), box("Complaint", "Complaint:")}}),
        grouped("rptFrequency", "Frequency", "Frequency Type", "Frequency_Grouping",
                Top{"tblFrequency", "Frequency_Id"},
                {Arrangement::Blocks,
                 {box("Frequency_Id", "Frequency_Id:"), box("Frequency_Name", "Frequency_Name:"),
                  box("Frequency_Type", "Frequency_Type:")}},
                "Frequency_Id",
                Detail{"Frequency", "tblFreqDetail", "frequency_id", "freqdetail_id"},
                {Arrangement::Columns,
                 {box("FreqDetail_ID", "ID", 0.6), box("Detail", "Detail:", 4),
                  box("Start_Date", "Start_Date", 1.4), box("NextDue_Date", "NextDue_Date", 1.4)}}),
        grouped("rptMaintainance", "Maintainance", "Facility Maintainance", "Maintainance_Grouping",
                kFacilities, facilityGroup(), "Facility_Id",
                Detail{"Maintainance", "qryMaint", "Facility_Id", "Maintainance_Id"},
                {Arrangement::Blocks,
                 {box("Check", "Check:"), box("Causes", "Causes:"),
                  box("Maintainance_Instruction", "Maintainance Instruction:"),
                  box("Department", "Department:"), box("Frequency_Name", "Frequency Name:"),
                  box("Assigned_Staff", "Assigned Staff:"),
                  box("Maintainance_Count", "Maintainance Count")}}),
        grouped("rptMaintLog", "Maintainance Log", "Facility Maintainance Log",
                "MaintainanceLog_Grouping", kFacilities, facilityGroup(), "Facility_Id",
                Detail{"MaintainanceLog", "qryMLog", "facility_id", "date_maintained, id"},
                {Arrangement::Blocks,
                 {box("Check", "Check:"), box("Maintained_By", "Maintained_By:"),
                  box("Date_Maintained", "Date_Maintained"),
                  box("Maintainance_Report", "Maintainance_Report:")}}),
    };
}

}  // namespace

// With no condition, rptFrequency gives "select * from tblFrequency order by Frequency_Id".
QString TopQuery(const RegisterReport& report, const core::SqlCondition& narrowing) {
    // No space is added between the source and the where clause, so whereClause has to bring its
    // own leading space and be empty for an empty condition.
    QString sql = QStringLiteral("select ") + report.topColumns + QStringLiteral(" from ") +
                  report.topSource + narrowing.whereClause();
    if (!report.topOrder.isEmpty()) sql += QStringLiteral(" order by ") + report.topOrder;
    return sql;
}

// Meant for grouped reports only: a flat one has no detail source, key field or order, and the
// text would not be valid SQL.
QString DetailQuery(const RegisterReport& report, const QVariant& key) {
    return QStringLiteral("select * from ") + report.detailSource +
           core::SqlCondition::compare(report.detailKeyField, core::Comparison::Equal, key)
               .whereClause() +
           QStringLiteral(" order by ") + report.detailOrder;
}

const RegisterReport* FindRegisterReport(const QString& layoutName) {
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // while a preview holds on to the report.
    static const std::array<RegisterReport, 10> catalog = makeCatalog();
    for (const RegisterReport& r : catalog)
        if (r.layout.name.compare(layoutName, Qt::CaseInsensitive) == 0) return &r;
    return nullptr;
}

}  // namespace reports
