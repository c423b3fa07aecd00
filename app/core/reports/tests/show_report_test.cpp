// Printing registers: every layout against the program's database, narrowing by a condition
// (a search's or a record's), and the error box.

#include "reports/show_report.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "forms/msgbox.h"
#include "report/output.h"
#include "report_test_fixture.h"
#include "reports/report_catalog.h"
#include "testsupport/output_dir.h"

using reporttest::ReportFixture;

namespace {

// A small, known set of rows for each register, which the tests below expect by their texts. The
// base class opens the temp database before this constructor runs, so run() can insert at once.
// Rows refer to each other by id, and the tables given no ids count from 1 in the order inserted:
// 'Generators' is Category_Id 2. Reordering the values therefore changes what the conditions below
// select.
class PrintRegister : public ReportFixture {
  protected:
    PrintRegister() {
        run("insert into tblCategory (Category) values ('Pumps'), ('Generators'), ('Boilers')");
        run("insert into tblDepartment (Department) values ('Works'), ('Estates')");
        run("insert into tblLocation (Location) values ('Block A'), ('Block B')");
        // Out_Sourced is stored as -1 and 0; the rptServices case expects them printed as "True"
        // and "False", so one row of each value is needed.
        run("insert into tblServices (Service, Out_Sourced, Managed_By) values "
            "('Cleaning', -1, 'Estates'), ('Security', 0, 'Works')");
        run("insert into tblStaff (Staff_Id, Title, First_Name, Last_Name, Department, "
            "Mobile_Phone, User_Name) values ('Tavrin/1/03/26', 'Mr', 'Ade', 'Bello', 1, "
            "'0803', 'ade')");
        // Ids 11 and 12 are given outright and shared by no activity or frequency type, so a
        // facility key mistaken for one of theirs finds no row here.
        run("insert into tblFacility (Facility_Id, Facility_Description, Location_Id, "
            "Category_Id) values (11, 'Main pump', 1, 1), (12, 'Standby generator', 2, 2)");
        // No column list, so each row has to give a value for every column, in the table's own
        // order.
        run("insert into tblFrequency values (1, 'Weekly check', 'Weekly'), "
            "(2, 'Yearly service', 'Yearly')");
        run("insert into tblFreqDetail (frequency_id, Detail, start_date, nextdue_date) values "
            "(1, 'Every Monday', '2026-01-05 00:00:00', '2026-03-16 00:00:00'), "
            "(2, 'Every 1st of January', '2026-01-01 00:00:00', '2027-01-01 00:00:00')");
        // CHECK is an SQL keyword, so the column name stands in double quotes.
        run("insert into tblMaintainance (\"Check\", Causes, Percentage, Frequency_Id, "
            "Operator_Id, Maintainance_Instruction, Facility_Id, Assigned_Staff) values "
            "('Seal leaks', 'Wear', 50, 1, 1, 'Replace seal', 11, 'Mr Bello Ade | 0803'), "
            "('Fuel level', 'Use', 80, 2, 2, 'Top up', 12, 'General | 0000')");
        run("insert into tblMaintainanceLog (facility_id, maintainance_id, maintained_by, "
            "date_maintained, maintainance_report) values "
            "(11, 1, 'Ade', '2026-02-02 00:00:00', 'Seal replaced'), "
            "(12, 2, 'Ade', '2026-02-03 00:00:00', 'Tank filled')");
        run("insert into tblComplaints (department_responsible, complaint_by, complaint_date, "
            "complaint, Facility_Id) values (1, 'Hall warden', '2026-02-10 00:00:00', "
            "'Pump noisy', 11)");
    }
};

}  // namespace

TEST_F(PrintRegister, EveryLayoutPrintsItsRegister) {
    struct {
        const char* layout;
        const char* caption;
        QStringList texts;
    } cases[] = {
        {"rptCategory", "Category Report", {"Category List", "Category:", "Pumps", "Boilers"}},
        {"rptDepartment", "Departments", {"Department Id:", "Works", "Estates"}},
        {"rptLocation", "Location", {"Location List", "Location_Id:", "Block B"}},
        {"rptServices", "Services", {"Out_Sourced:", "Cleaning", "True", "False"}},
        {"rptStaff", "Staff", {"Staff List", "Name", "Mr Ade Bello", "0803"}},
        {"rptFacility",
         "Equipments And Facilities",
         {"Facility Description", "Standby generator", "Block B", "Generators"}},
        {"rptComplaints", "Complaints", {"Department_Responsible:", "Works", "Pump noisy"}},
        {"rptFrequency",
         "Frequency",
         {"Frequency Type", "Weekly check", "Every Monday", "NextDue_Date"}},
        {"rptMaintainance",
         "Maintainance",
         {"Facility Maintainance", "Main pump", "Seal leaks", "Mr Bello Ade | 0803"}},
        {"rptMaintLog",
         "Maintainance Log",
         {"Facility Maintainance Log", "Standby generator", "Tank filled"}},
    };
    // previews keeps the documents of all the cases, so each case counts from the size before it.
    // The ASSERT stops the test at the first layout that shows nothing, before back() could return
    // the previous layout's document.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const size_t before = previews.shown.size();
        reports::PrintRegister(nullptr, c.layout);
        ASSERT_EQ(previews.shown.size(), before + 1);
        // The streamed text is evaluated only when the expectation fails, that is when a box was
        // shown, so front() has an element to return.
        EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().prompt.toStdString();
        EXPECT_EQ(previews.shown.back().caption, c.caption);
        // contains() on a string list compares whole texts: "Works" has to be a text of its own,
        // not a part of a longer one.
        for (const QString& text : c.texts)
            EXPECT_TRUE(previews.texts().contains(text)) << text.toStdString();
    }
    // Index 8 is the ninth case, rptMaintainance. It holds because each case above added exactly
    // one document; a case inserted before it shifts the index.
    report::renderPage(previews.shown[size_t(8)], 0, 96)
        .save(testsupport::outputPath("report_maintainance.png"));
}

// Every text of a printed register fits the box it is drawn in, and its PDF gives every word
// back as written (no letters merged into ligature glyphs: "Location", not "Loca on").
TEST_F(PrintRegister, EveryLayoutsTextsFitAndItsPdfCanBeSearched) {
    // The folder and the PDFs written into it are removed when the test ends.
    QTemporaryDir folder;
    for (const char* layout :
         {"rptCategory", "rptDepartment", "rptLocation", "rptServices", "rptStaff", "rptFacility",
          "rptComplaints", "rptFrequency", "rptMaintainance", "rptMaintLog"}) {
        SCOPED_TRACE(layout);
        reports::PrintRegister(nullptr, layout);
        ASSERT_FALSE(previews.shown.empty());
        const report::Document& document = previews.shown.back();
        QStringList words;
        for (const auto& item : document.pages[0].items) {
            // Page items are of several kinds; get_if gives null for those that are not text, and
            // blank texts have nothing to measure.
            const auto* t = std::get_if<report::TextItem>(&item);
            if (!t || t->text.trimmed().isEmpty()) continue;
            // Lays the text out in the box's width with a height of 1e6, in effect unlimited, so
            // the result is the height the wrapped text needs. Too many lines show up as excess
            // height, and a word too long to wrap as excess width.
            const QRectF needed = QFontMetricsF(t->font).boundingRect(
                QRectF(0, 0, t->rect.width(), 1e6), t->flags | Qt::TextWordWrap, t->text);
            // The 0.01 allows for rounding in floating-point font measures.
            EXPECT_LE(needed.width(), t->rect.width() + 0.01) << t->text.toStdString();
            EXPECT_LE(needed.height(), t->rect.height() + 0.01) << t->text.toStdString();
            // Compared word by word, because a text that wraps in its box comes back from the PDF
            // broken over lines.
            words += t->text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        }
        const QString path = folder.filePath(QLatin1String(layout) + QStringLiteral(".pdf"));
        ASSERT_TRUE(report::writePdf(document, path));
        QProcess extract;
        // Needs the pdftotext program on the path; "-" makes it write to standard output. If it
        // cannot start, or runs longer than 20 seconds, waitForFinished returns false and the test
        // stops here.
        extract.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        ASSERT_TRUE(extract.waitForFinished(20000));
        const QString text = QString::fromUtf8(extract.readAllStandardOutput());
        for (const QString& word : words)
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << " in:\n"
                                             << text.toStdString();
    }
}

TEST_F(PrintRegister, AConditionNarrowsTheReportWhateverItsOperators) {
    using core::Comparison;
    using core::SqlCondition;
    // "er" is in "Generators" and "Boilers" but not in "Pumps". Xor with "begins with b" drops
    // "Boilers", which meets both conditions, and keeps "Generators", which meets one; "Pumps"
    // meets neither. The lower-case "b" has to match the capital in "Boilers" for this to hold.
    const SqlCondition category = SqlCondition::contains("Category", "er");
    const struct {
        const char* name;
        SqlCondition condition;
        QStringList shown, hidden;
    } cases[] = {
        {"contains", category, {"Generators", "Boilers"}, {"Pumps"}},
        {"negated", category.negated(), {"Pumps"}, {"Generators", "Boilers"}},
        {"not equal",
         SqlCondition::compare("Category_Id", Comparison::NotEqual, 2),
         {"Pumps", "Boilers"},
         {"Generators"}},
        {"greater",
         SqlCondition::compare("Category_Id", Comparison::Greater, 2),
         {"Boilers"},
         {"Pumps", "Generators"}},
        {"less than text",
         SqlCondition::compare("Category", Comparison::Less, "C"),
         {"Boilers"},
         {"Pumps", "Generators"}},
        {"joined by xor",
         category.joined(core::Junction::Xor, SqlCondition::beginsWith("Category", "b")),
         {"Generators"},
         {"Pumps", "Boilers"}},
        {"none", {}, {"Pumps", "Generators", "Boilers"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports::PrintRegister(nullptr, "rptCategory", c.condition);
        for (const QString& text : c.shown)
            EXPECT_TRUE(previews.texts().contains(text)) << text.toStdString();
        for (const QString& text : c.hidden)
            EXPECT_FALSE(previews.texts().contains(text)) << text.toStdString();
    }
    // One check after the loop covers all the cases, since the recorder keeps the boxes shown.
    EXPECT_TRUE(boxes.shown().empty());
}

// The department register has no Category column, so the database refuses the query. The failure
// has to end in one exclamation box carrying the database's own message, with no preview opened.
TEST_F(PrintRegister, AConditionWhoseFieldsDoNotFitTheLayoutShowsTheErrorBox) {
    reports::PrintRegister(nullptr, "rptDepartment",
                           core::SqlCondition::contains("Category", "er"));
    EXPECT_TRUE(previews.shown.empty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].prompt.startsWith("An unhandled exception ocurred!\n"));
    EXPECT_TRUE(boxes.shown()[0].prompt.contains("no such column"));
    EXPECT_EQ(boxes.shown()[0].style, forms::vbExclamation);
}

TEST_F(PrintRegister, ARecordNarrowsAGroupedReport) {
    // The condition writes facility_id where the table was filled as Facility_Id; SQLite ignores
    // case in column names. Id 12 leaves the generator and its one activity, and the pump's group
    // must go together with its rows.
    reports::PrintRegister(nullptr, "rptMaintainance",
                           core::SqlCondition::compare("facility_id", core::Comparison::Equal, 12));
    ASSERT_EQ(previews.shown.size(), 1u);
    EXPECT_TRUE(previews.texts().contains("Standby generator"));
    EXPECT_TRUE(previews.texts().contains("Fuel level"));
    EXPECT_FALSE(previews.texts().contains("Main pump"));
    EXPECT_FALSE(previews.texts().contains("Seal leaks"));

    // Here the condition is on the group's name, not its key: the rule printed has to follow from
    // the group that was let through.
    reports::PrintRegister(nullptr, "rptFrequency",
                           core::SqlCondition::beginsWith("Frequency_Name", "yearly"));
    EXPECT_TRUE(previews.texts().contains("Yearly service"));
    EXPECT_TRUE(previews.texts().contains("Every 1st of January"));
    EXPECT_FALSE(previews.texts().contains("Weekly check"));
}

TEST_F(PrintRegister, NothingHappensWithoutADatabase) {
    // The fixture's destructor closes the connection again, so a second close has to be harmless.
    modDB::CloseConnection();  // the next connection is unconfigured
    reports::PrintRegister(nullptr, "rptCategory");
    // Without a connection even an unknown layout name must end quietly, with neither preview nor
    // box.
    reports::PrintRegister(nullptr, "rptNoSuchLayout");
    EXPECT_TRUE(previews.shown.empty());
    EXPECT_TRUE(boxes.shown().empty());
}
