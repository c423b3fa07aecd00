// The reference-record windows driven with real input against a temp database.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

#include "activex/extender.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "ado/recordset.h"
#include "buttons/styled_button.h"
#include "core/mod_db.h"
#include "core/records/mod_functions.h"
#include "core/register_windows.h"
#include "core/shell/session.h"
#include "forms/combo_box.h"
#include "forms/data_combo.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"
#include "grid/ledger_grid.h"
#include "maintenance/facility/frm_equipment.h"
#include "maintenance/facility/register_windows.h"
#include "registers/register_windows.h"
#include "registers/services_window.h"
#include "report/preview.h"
#include "search/frm_search.h"
#include "staff/frm_staff.h"
#include "staff/register_windows.h"
#include "tabs/tab_deck.h"
#include "testsupport/events.h"
#include "testsupport/output_dir.h"
#include "testsupport/scripted_message_boxes.h"
#include "testsupport/temp_database.h"

using registers::ReferenceWindow;

namespace {

// A register a drill-down opens: it notes the filter its load was given and how it was
// shown, then closes itself.
class DrillTarget : public forms::Form {
    Q_OBJECT
    Q_PROPERTY(QString strFilter MEMBER strFilter)

  public:
    explicit DrillTarget(const QString& name) : Form(name) {}
    // Exposed as a property because the drill-down sets it by name, without knowing this class.
    QString strFilter;
    // These are static because the window closes itself before the test can look at it. They keep
    // their values from one case to the next, so a test clears what it is about to check.
    static inline QString seenFilter;
    static inline bool seenModal = false;
    static inline QWidget* seenOwner = nullptr;

  protected:
    // Copies the filter at load time, so a filter that was set only after the load would show up
    // as empty.
    void Form_Load() override { seenFilter = strFilter; }
    void Form_Activate() override {
        seenOwner = parentWidget();
        // Once the window's own event loop runs, it reports whether it is modal and closes.
        QMetaObject::invokeMethod(
            this,
            [this] {
                seenModal = isShownModal();
                // Ends the modal Show, which otherwise would keep the double-click that opened the
                // window from returning.
                Unload();
            },
            Qt::QueuedConnection);
    }
};

// Takes the place of the preview window and keeps what would have been shown. Captions pile up
// over the prints, one for each, while texts holds the last print only.
struct PreviewRecorder : report::PreviewService {
    QStringList captions;
    QStringList texts;
    void show(report::PageComposer& pages, QWidget*) override {
        const report::Document& doc = pages.finish();
        captions << doc.caption;
        texts.clear();
        for (const auto& page : doc.pages)
            texts += page.texts();
    }
};

// Gives each test its own temporary database with a few rows in the four tables, and an open
// connection to it. Rows are numbered from 1 in the order of insertion, so grid row 1 is the
// record with key 2.
class ReferenceWindows : public ::testing::Test {
  protected:
    ReferenceWindows() {
        // The path must be in place before the connection is opened, as OpenConnection takes no
        // argument.
        modDB::DataSource = database.path();
        modDB::OpenConnection();
        // An empty pause keeps the progress display from slowing the tests; the destructor puts
        // the default back.
        modFunctioins::setProgressPause([] {});
        core::registerWindows();
        registers::registerWindows();
        // This user opens the drill-down registers without any privilege being listed. The
        // privilege test signs in as another user.
        shell::session().CurrentUserName = QStringLiteral("root");
        // The doubled apostrophe stores O'Brien kits, a name that breaks any statement in which it
        // is not quoted properly.
        run("insert into tblCategory (Category) values ('Pumps'), ('O''Brien kits'), ('Boilers')");
        run("insert into tblDepartment (Department) values ('Works'), ('Estates')");
        run("insert into tblLocation (Location) values ('Block A'), ('Block B')");
        // The yes/no field is stored as -1 and 0, which the services window shows as Yes and No.
        run("insert into tblServices (Service, Out_Sourced, Managed_By) values "
            "('Cleaning', -1, 'Estates'), ('Security', 0, 'Works')");
    }
    // Windows go first, and their postponed deletion is carried out at once, so none is left when
    // the connection closes. The session is shared by the whole program and has to be emptied for
    // the next test.
    ~ReferenceWindows() override {
        forms::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modFunctioins::setProgressPause({});
        modDB::CloseConnection();
        shell::session() = {};
    }
    void run(const QString& sql) {
        modDB::RecordsetPtr rs;
        modDB::OpenRecordset(sql, rs);
    }
    // Returns the first field of each row as text, in row order; with no recordset the list is
    // empty.
    QStringList column(const QString& sql) {
        modDB::RecordsetPtr rs;
        modDB::OpenRecordset(sql, rs);
        QStringList values;
        for (; rs && !rs->EOF_(); rs->MoveNext())
            values << rs->Fields().Item(0).Value().toString();
        return values;
    }

    ReferenceWindow* open(const QString& name) {
        auto* window = qobject_cast<ReferenceWindow*>(forms::Forms::get(name));
        window->Show();
        return window;
    }
    // Closes a window so that the next one is alone under the pointer.
    static void close(forms::Form* window) {
        window->Unload();
        // Deletion is posted as an event, and no event loop runs between the steps of a test, so
        // it is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The handlers act on the press alone; the release leaves the button up again for the next
    // press.
    static void press(buttons::StyledButton* button) {
        testsupport::mousePress(button, button->rect().center());
        testsupport::mouseRelease(button, button->rect().center());
    }
    // Clicks grid row r (0-based), found with the grid's own hit test.
    static QPoint rowPoint(grid::LedgerGrid* grid, int row) {
        // Moves the pointer down one pixel at a time, because MouseRow answers for where the
        // pointer is. The result lies two pixels below the first hit, clear of the line between
        // rows. A row that is not shown fails the test and gives the point (0, 0).
        for (int y = 0; y < grid->height(); ++y) {
            testsupport::mouseMove(grid, {40, y});
            if (grid->MouseRow() == row) return {40, y + 2};
        }
        ADD_FAILURE() << "row " << row << " is not shown";
        return {};
    }
    static void clickRow(grid::LedgerGrid* grid, int row) {
        testsupport::mouseClick(grid, rowPoint(grid, row));
    }
    // Picks an entry of a combo's drop-down list with the mouse.
    static void choose(forms::ComboBox* combo, const QString& text) {
        // The list has to be open before its entries have a place on the screen to click at.
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        const QModelIndex item = list->model()->index(combo->findText(text), 0);
        testsupport::mouseClick(list->viewport(), list->visualRect(item).center());
    }

    // Members are initialised before the constructor's body runs, so the database file exists when
    // its path is read there.
    testsupport::TempDatabase database;
    testsupport::ScriptedMessageBoxes boxes;
};

const QString kUpdated = QStringLiteral("Database Was Successfully Updated!");

}  // namespace

TEST_F(ReferenceWindows, EachWindowShowsItsTableAndFields) {
    // The tags expected are those on the labels, which are the field names made from the captions:
    // "Out Sourced" becomes Out_Sourced. The tag on the key box is a different one, AUTO.
    struct {
        const char* name;
        const char* caption;
        const char* heading;
        uint32_t back;
        int rows;
        QStringList tags;
    } cases[] = {
        {"frmCategory", "Category", "Equipment Category", 0xFDE6E3, 3, {"Category_Id", "Category"}},
        {"frmDepartment",
         "Departments ",
         "Departments",
         0xFDE6E3,
         2,
         {"Department_Id", "Department"}},
        {"frmLocation", "Locations", "Locations", 0xFDE6E3, 2, {"Location_Id", "Location"}},
        {"frmServices",
         "Create Services",
         "Create Services",
         0xFDE6E3,
         2,
         {"Service_Id", "Service", "Out_Sourced", "Managed_By"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReferenceWindow* w = open(c.name);
        EXPECT_EQ(w->Caption(), c.caption);
        EXPECT_EQ(w->control<ax::Label>("lblDesc")->Caption(), c.heading);
        EXPECT_EQ(w->BackColor(), c.back) << "the engine styles the window";
        EXPECT_EQ(w->LedgerGrid1->Rows(), c.rows);
        QStringList tags;
        for (ax::Label* label : w->controlArray<ax::Label>("lblObject"))
            tags << ax::Extender(label).Tag();
        EXPECT_EQ(tags, c.tags);
        EXPECT_EQ(ax::Extender(w->box(0)).Tag(), "AUTO");
        EXPECT_EQ(w->box(1)->MaxLength(), 50);
        EXPECT_FALSE(w->vbEdit->isEnabled()) << "idle";
        w->grab().save(testsupport::outputPath(QStringLiteral("%1.png").arg(c.name)));
        close(w);
    }
}

// The key box takes no key at all, the first one included (Delete has no character), and
// Tab passes it over.
TEST_F(ReferenceWindows, ClickLoadsTheRowAndTheKeyBoxTakesNoKeyOrTab) {
    for (const char* name : {"frmCategory", "frmDepartment", "frmLocation", "frmServices"}) {
        SCOPED_TRACE(name);
        ReferenceWindow* w = open(name);
        // The second row has key 2, the value that the key box must still hold after the typing
        // below.
        clickRow(w->LedgerGrid1, 1);
        EXPECT_EQ(w->box(0)->Text(), "2");
        EXPECT_FALSE(w->box(1)->Text().isEmpty());
        EXPECT_TRUE(w->vbEdit->isEnabled());
        // Edit mode opens the record for typing, so what keeps the keys out from here on is the
        // lock on the box and not an idle window.
        press(w->vbEdit);
        w->box(0)->SetFocus();
        // Home puts the cursor before the 2, so a Delete that got through would empty the box.
        testsupport::keyClick(w->box(0)->editor(), Qt::Key_Home);
        testsupport::keyClick(w->box(0)->editor(), Qt::Key_Delete);
        testsupport::typeText(w->box(0)->editor(), QStringLiteral("9x"));
        EXPECT_EQ(w->box(0)->Text(), "2");
        w->box(1)->SetFocus();
        for (int step = 0; step < 10; ++step) {
            testsupport::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), w->box(0)->editor()) << step;
        }
        press(w->vbExit);  // Cancel
        close(w);
    }
}

TEST_F(ReferenceWindows, NewSaveEditUpdateDeleteWithRealPresses) {
    ReferenceWindow* w = open("frmLocation");
    // The first press starts the entry, the second one below saves it, and the caption shows which
    // of the two comes next.
    press(w->vbNew);
    EXPECT_EQ(w->vbNew->Caption(), "Save");
    EXPECT_EQ(w->vbExit->Caption(), "Cancel");
    w->box(1)->SetFocus();
    testsupport::typeText(w->box(1)->editor(), QStringLiteral("Plant room"));
    press(w->vbNew);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().prompt, kUpdated);
    EXPECT_EQ(column("select Location from tblLocation order by Location_Id"),
              QStringList({"Block A", "Block B", "Plant room"}));
    // The two rows of the fixture and the new one: the grid has been filled again after saving.
    EXPECT_EQ(w->LedgerGrid1->Rows(), 3);
    EXPECT_EQ(w->vbNew->Caption(), "New");

    clickRow(w->LedgerGrid1, 1);
    press(w->vbEdit);
    EXPECT_EQ(w->vbEdit->Caption(), "Update");
    w->box(1)->setText(QStringLiteral("Block B East"));
    press(w->vbEdit);
    EXPECT_EQ(column("select Location from tblLocation where Location_Id=2"),
              QStringList({"Block B East"}));

    clickRow(w->LedgerGrid1, 0);
    // The answer is queued before the press, because the confirmation is asked and answered while
    // the press is being handled.
    boxes.answer(forms::vbOK);
    press(w->vbDelete);
    EXPECT_EQ(column("select Location from tblLocation order by Location_Id"),
              QStringList({"Block B East", "Plant room"}));
    EXPECT_EQ(boxes.shown().back().prompt, "Record Was Successfully Deleted!");
}

// A name box holds 50 characters as the table counts them: an emoji typed after 49 letters is
// the fiftieth and goes in whole, a letter after it is refused, and the row saved holds what the
// box shows, with no "?" for half a character.
TEST_F(ReferenceWindows, TheNameBoxHoldsTheCharactersTheTableHolds) {
    // With the emoji this makes 50 characters but 51 UTF-16 units, since U+1F600 takes two. A
    // limit counted in units would cut the emoji in half or refuse it.
    const QString letters = QString(49, QLatin1Char('x'));
    struct {
        const char* window;
        const char* saved;
    } cases[] = {
        {"frmCategory", "select Category from tblCategory order by Category_Id desc limit 1"},
        {"frmDepartment",
         "select Department from tblDepartment order by Department_Id desc limit 1"},
        {"frmLocation", "select Location from tblLocation order by Location_Id desc limit 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ReferenceWindow* w = open(c.window);
        press(w->vbNew);
        w->box(1)->SetFocus();
        const QString name = letters + QStringLiteral("\U0001F600");
        // The last x would be the fifty-first character, so the box must end up with the name
        // alone.
        testsupport::typeText(w->box(1)->editor(), name + QStringLiteral("x"));
        EXPECT_EQ(w->box(1)->Text(), name);
        // Empties the record of shown boxes, so that the message checked below comes from this
        // save and not from an earlier case.
        boxes.clear();
        press(w->vbNew);
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().back().prompt, kUpdated);
        EXPECT_EQ(column(c.saved), QStringList{name});
        close(w);
    }
}

// A name another program stored (an import) within the table's 50 characters, in more than 50
// UTF-16 units, shows whole, and Edit then Update with nothing touched write the row back
// unchanged.
TEST_F(ReferenceWindows, AStoredNameOfMoreUnitsThanCharactersIsKeptByAnUntouchedUpdate) {
    const QString emoji = QStringLiteral("\U0001F600");
    // 45 letters and five emojis are again 50 characters, but 55 units, five more than a limit
    // counted in units would let through.
    const QString names[] = {QString(49, QLatin1Char('x')) + emoji,
                             QString(45, QLatin1Char('y')) + emoji.repeated(5)};
    struct {
        const char* window;
        const char* table;
        const char* field;
    } cases[] = {{"frmCategory", "tblCategory", "Category"},
                 {"frmDepartment", "tblDepartment", "Department"},
                 {"frmLocation", "tblLocation", "Location"}};
    for (const auto& c : cases) {
        for (const QString& name : names) {
            SCOPED_TRACE(
                QStringLiteral("%1, %2 units").arg(c.window).arg(name.size()).toStdString());
            const QString table = QLatin1String(c.table);
            const QString field = QLatin1String(c.field);
            run(QStringLiteral("insert into %1 (%2) values ('%3')").arg(table, field, name));
            // The key is read back by name instead of being assumed, as rows deleted in earlier
            // rounds may affect the numbering.
            const QStringList id = column(
                QStringLiteral("select %1_Id from %2 where %1='%3'").arg(field, table, name));
            ASSERT_EQ(id.size(), 1);
            // Takes the value both as an SQL literal and as its bytes in hexadecimal, so a change
            // of type or of a single byte shows in the comparison.
            const QString row =
                QStringLiteral("select quote(%1) || ',' || hex(%1) from %2 where %1_Id=%3")
                    .arg(field, table, id[0]);
            const QStringList stored = column(row);
            ASSERT_EQ(stored.size(), 1);
            ReferenceWindow* w = open(c.window);
            // The row just inserted is the last one of the grid.
            clickRow(w->LedgerGrid1, w->LedgerGrid1->Rows() - 1);
            EXPECT_EQ(w->box(1)->Text(), name) << "the box shows the name cut";
            press(w->vbEdit);
            ASSERT_EQ(w->vbEdit->Caption(), "Update");
            boxes.clear();
            press(w->vbEdit);
            ASSERT_FALSE(boxes.shown().empty());
            EXPECT_EQ(boxes.shown().back().prompt, kUpdated);
            EXPECT_EQ(column(row), stored) << "the row was changed";
            close(w);
            // Leaves the table with the fixture's rows only, so the next name starts from the same
            // state.
            run(QStringLiteral("delete from %1 where %2_Id=%3").arg(table, field, id[0]));
        }
    }
}

TEST_F(ReferenceWindows, ARecordOthersStillReferToIsKeptWithAClearMessage) {
    // Both facilities point to location 2 and category 1, which gives the count of 2 in the two
    // refusals. The staff member and the maintenance activity point to department 1, one each.
    run("insert into tblFacility (Facility_Description, Location_Id, Category_Id) values "
        "('Main pump', 2, 1), ('Spare pump', 2, 1)");
    run("insert into tblStaff (Staff_Id, First_Name, Department, User_Name) values "
        "('S1', 'Ann', 1, 'ann')");
    run("insert into tblMaintainance (Operator_Id, Facility_Id) values (1, 1)");
    struct {
        const char* window;
        // The grid row, counted from 0: row 1 of the locations is the one with key 2.
        int row;
        const char* count;
        const char* refusal;
    } cases[] = {
        {"frmCategory", 0, "select count(*) from tblCategory",
         "This category cannot be deleted while other records refer to it:\r\n"
         "- facilities of this category: 2\r\nChange or delete those records first."},
        {"frmLocation", 1, "select count(*) from tblLocation",
         "This location cannot be deleted while other records refer to it:\r\n"
         "- facilities at this location: 2\r\nChange or delete those records first."},
        {"frmDepartment", 0, "select count(*) from tblDepartment",
         "This department cannot be deleted while other records refer to it:\r\n"
         "- staff members of this department: 1\r\n"
         "- maintenance activities operated by this department: 1\r\n"
         "Change or delete those records first."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const int before = column(c.count).front().toInt();
        ReferenceWindow* w = open(c.window);
        clickRow(w->LedgerGrid1, c.row);
        boxes.clear();
        boxes.answer(forms::vbOK);
        press(w->vbDelete);
        // The first box asks for confirmation and the second is the refusal, so the references are
        // reported after the user has agreed to delete.
        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(boxes.shown().back().prompt, c.refusal);
        EXPECT_EQ(column(c.count).front().toInt(), before);
        EXPECT_TRUE(w->vbDelete->isEnabled()) << "the record stays selected";
        close(w);
    }
}

TEST_F(ReferenceWindows, ADepartmentTakesTheComplaintsAddressedToIt) {
    // One complaint for each department: deleting Estates, key 2, must take the leaking roof along
    // and leave the broken door of Works.
    run("insert into tblComplaints (department_responsible, complaint) values "
        "(2, 'Leaking roof'), (1, 'Broken door')");
    ReferenceWindow* w = open("frmDepartment");
    clickRow(w->LedgerGrid1, 1);
    boxes.answer(forms::vbOK);
    press(w->vbDelete);
    EXPECT_EQ(boxes.shown().back().prompt, "Record Was Successfully Deleted!");
    EXPECT_EQ(column("select Department from tblDepartment"), QStringList({"Works"}));
    EXPECT_EQ(column("select complaint from tblComplaints"), QStringList({"Broken door"}));
}

TEST_F(ReferenceWindows, ServicesPickYesOrNoForTheYesNoField) {
    auto* w = static_cast<registers::frmServices*>(open("frmServices"));
    // The prompt, Yes and No: the list was filled exactly once.
    EXPECT_EQ(w->cmbYesNo->ListCount(), 3);
    clickRow(w->LedgerGrid1, 0);  // Cleaning, out-sourced
    EXPECT_EQ(w->box(2)->Text(), "True");
    EXPECT_EQ(w->cmbYesNo->Text(), "Yes");
    // Types straight into the box under the drop-down, which a user cannot reach with the mouse.
    testsupport::typeText(w->box(2)->editor(), QStringLiteral("x"));
    EXPECT_EQ(w->box(2)->Text(), "True") << "the Yes/No box takes no typing";
    clickRow(w->LedgerGrid1, 1);
    EXPECT_EQ(w->cmbYesNo->Text(), "No");

    press(w->vbNew);
    // New empties the box, and that change brings the prompt back.
    EXPECT_EQ(w->cmbYesNo->Text(), "Select ...");
    w->box(1)->setText(QStringLiteral("Catering"));
    w->box(3)->setText(QStringLiteral("Works"));
    // Choosing by index must have the same effect as a click in the list: the box beneath is
    // written at once.
    w->cmbYesNo->setListIndex(w->cmbYesNo->findText("No"));
    EXPECT_EQ(w->box(2)->Text(), "False");
    press(w->vbNew);
    EXPECT_EQ(boxes.shown().back().prompt, kUpdated);
    // This is the stored value read back as text, hence the small letter, unlike the "False" in
    // the box.
    EXPECT_EQ(column("select Out_Sourced from tblServices where Service='Catering'"),
              QStringList({"false"}));
    w->grab().save(testsupport::outputPath("frmServices_new.png"));
}

TEST_F(ReferenceWindows, DoubleClickOpensTheRegisterOfTheRowModally) {
    // Recording windows take the two names that the drill-downs ask for, so no real register is
    // needed to see the filter.
    forms::registerForm("frmEquipment", [] { return new DrillTarget("frmEquipment"); });
    forms::registerForm("frmStaff", [] { return new DrillTarget("frmStaff"); });
    // The category case covers an apostrophe in a name, and the department case a filter by key:
    // Estates, in grid row 1, has key 2.
    struct {
        const char* window;
        int row;
        const char* filter;
    } cases[] = {
        {"frmCategory", 1, " where category='O''Brien kits'"},
        {"frmLocation", 0, " where location='Block A'"},
        {"frmDepartment", 1, " where department_id=2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        DrillTarget::seenFilter.clear();
        DrillTarget::seenModal = false;
        ReferenceWindow* w = open(c.window);
        const QPoint at = rowPoint(w->LedgerGrid1, c.row);
        // The target is shown modally inside this call and closes itself, so its notes are
        // complete when the call returns.
        testsupport::mouseDoubleClick(w->LedgerGrid1, at);
        EXPECT_EQ(DrillTarget::seenFilter, c.filter);
        EXPECT_TRUE(DrillTarget::seenModal);
        // The drill-down passes the modal flag to Show and no owner.
        EXPECT_EQ(DrillTarget::seenOwner, nullptr);
        close(w);
    }
}

TEST_F(ReferenceWindows, DoubleClickOpensTheRegisterOnlyWithItsPrivilege) {
    forms::registerForm("frmEquipment", [] { return new DrillTarget("frmEquipment"); });
    forms::registerForm("frmStaff", [] { return new DrillTarget("frmStaff"); });
    struct {
        const char* privileges;
        const char* window;
        const char* filter;  // empty: nothing opens
    } cases[] = {
        {"Setup\r\nEquipment Category\r\n", "frmCategory", ""},
        {"Setup\r\nLocations\r\n", "frmLocation", ""},
        {"Setup\r\nDepartment\r\n", "frmDepartment", ""},
        {"Setup\r\nDepartment\r\nstaff\r\n", "frmDepartment", ""},
        {"Setup\r\nDepartment\r\nStaff\r\n", "frmDepartment", " where department_id=1"},
        {"Setup\r\nLocations\r\nFacilities / Equipments\r\n", "frmLocation",
         " where location='Block A'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " with " + c.privileges);
        // An ordinary user, for whom the privilege list counts.
        shell::session().CurrentUserName = QStringLiteral("clerk");
        shell::session().CurrentPrivileges = QString::fromLatin1(c.privileges);
        // Emptied first, so that an empty filter afterwards means that no register was loaded.
        DrillTarget::seenFilter.clear();
        ReferenceWindow* w = open(c.window);
        testsupport::mouseDoubleClick(w->LedgerGrid1, rowPoint(w->LedgerGrid1, 0));
        EXPECT_EQ(DrillTarget::seenFilter, c.filter);
        // A refused drill-down says nothing; the double-click simply has no effect.
        EXPECT_TRUE(boxes.shown().empty());
        close(w);
    }
}

TEST_F(ReferenceWindows, DepartmentDrillDownListsOnlyTheStaffOfTheDepartment) {
    // Puts the real staff register under frmStaff, so this test covers the filter's effect on the
    // list and not only its text.
    staff::registerWindows();
    run("insert into tblStaff (Staff_Id, First_Name, Last_Name, Department, User_Name) values "
        "('S1', 'Ann', 'Lee', 1, 'ann'), ('S2', 'Bo', 'Kim', 2, 'bo'), "
        "('S3', 'Cy', 'Ray', 2, 'cy')");
    ReferenceWindow* w = open("frmDepartment");
    const QPoint estates = rowPoint(w->LedgerGrid1, 1);
    QStringList listed;
    // Once the staff window shows modally, from inside its loop: reads its list and closes it.
    QTimer poll;
    // The double-click below does not return until the staff window closes, so the list has to be
    // read from a timer that fires inside the window's own loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* staffWindow =
            qobject_cast<staff::frmStaff*>(forms::Forms::loaded(QStringLiteral("frmStaff")));
        // The window can be loaded before it is shown; the timer then tries again on its next
        // turn.
        if (!staffWindow || !staffWindow->isShownModal()) return;
        // Stopped before the list is read, so that the rows are collected once.
        poll.stop();
        for (int r = 0; r < staffWindow->LedgerGrid1->Rows(); ++r)
            listed << staffWindow->LedgerGrid1->model().CellText(r, 0).trimmed();
        staffWindow->Unload();
    });
    poll.start(0);
    testsupport::mouseDoubleClick(w->LedgerGrid1, estates);
    // Bo and Cy belong to department 2, the row clicked; Ann of department 1 must be missing.
    EXPECT_EQ(listed, QStringList({"S2", "S3"}));
}

TEST_F(ReferenceWindows, PrintAndSearchButtons) {
    PreviewRecorder previews;
    // Sends previews to the recorder for as long as this object lives. It is declared after the
    // recorder and so is destroyed before it.
    report::ScopedPreviewService scope(previews);
    ReferenceWindow* w = open("frmCategory");
    press(w->vbPrint);
    ASSERT_EQ(previews.captions, QStringList({"Category Report"}));
    EXPECT_TRUE(previews.texts.contains("O'Brien kits"));

    press(w->vbSearch);
    auto* search = w->findChild<frmSearch*>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->cmbObject->List(1), "Category");
    choose(search->cmbObject, QStringLiteral("Category"));
    choose(search->cmbOpcode, QStringLiteral("Contains"));
    search->txtValue->SetFocus();
    // Of the three categories only Boilers contains "oil", so one name is left for the print
    // below.
    testsupport::typeText(search->txtValue->editor(), QStringLiteral("oil"));
    close(search);
    // The search window is already closed, so the narrowing comes from the search remembered for
    // this grid.
    press(w->vbPrint);
    EXPECT_EQ(previews.captions.size(), 2);
    EXPECT_TRUE(previews.texts.contains("Boilers"));
    EXPECT_FALSE(previews.texts.contains("Pumps"));

    // Another register's print is not narrowed by that search.
    ReferenceWindow* locations = open("frmLocation");
    // The category search is still remembered at this point, and both locations must be printed
    // all the same.
    press(locations->vbPrint);
    EXPECT_TRUE(previews.texts.contains("Block A"));
    EXPECT_TRUE(previews.texts.contains("Block B"));
    EXPECT_TRUE(boxes.shown().empty());
}

// After the facility register searched one facility's activities, a search in another
// register searches that register alone.
TEST_F(ReferenceWindows, ASearchInOneWindowLeavesTheSearchesOfOthersAlone) {
    facility::registerWindows();
    run("insert into tblFacility (Facility_Description, Location_Id, Category_Id) values "
        "('Main pump', 1, 1)");
    run("insert into tblMaintainance (\"Check\", Facility_Id) values ('Seal tight?', 1)");
    auto* equipment =
        qobject_cast<maintenance::frmEquipment*>(forms::Forms::get(QStringLiteral("frmEquipment")));
    equipment->Show();
    // The second tab searches the activities of the chosen facility, so a facility has to be
    // chosen first.
    clickRow(equipment->LedgerGrid1, 0);
    equipment->TabDeck1->setActiveTab(1);
    press(equipment->vbSearch);
    // A QPointer turns null when the search window is deleted, and the same variable can then take
    // the second window's search.
    QPointer<frmSearch> search = equipment->findChild<frmSearch*>();
    ASSERT_TRUE(search);
    choose(search->cmbObject, QStringLiteral("Check"));
    search->txtValue->SetFocus();
    testsupport::typeText(search->txtValue->editor(), QStringLiteral("Seal"));
    // No button is pressed after the typing: the grid is narrowed by the text as it is entered.
    EXPECT_EQ(equipment->LedgerGrid2->Rows(), 1);
    close(search);

    ReferenceWindow* w = open("frmLocation");
    press(w->vbSearch);
    search = w->findChild<frmSearch*>();
    ASSERT_TRUE(search);
    choose(search->cmbObject, QStringLiteral("Location"));
    search->txtValue->SetFocus();
    testsupport::typeText(search->txtValue->editor(), QStringLiteral("Block"));
    // Both seeded locations begin with "Block", so the count is 2 only if this search ran on the
    // locations.
    EXPECT_EQ(w->LedgerGrid1->Rows(), 2);
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().prompt.toStdString();
}

#include "reference_window_test.moc"
