/*
 * Drives the quick-edit pop-up end to end: a form with a title list opens it through
 * ShowQuickEdit, its grid is edited by cell, and the outcome is read back from tblTitle with a
 * separate query. The cases cover placement and writing, the refusal of a duplicate, and hiding as
 * opposed to unloading. The fixture supplies the database, the message-box script and the anchor
 * form, while the pop-up is looked up by name among the loaded forms.
 */
#include <gtest/gtest.h>

#include "ado/recordset.h"
#include "buttons/styled_button.h"
#include "core/lookup/lookup.h"
#include "core/lookup/quick_edit_window.h"
#include "core/records/mod_functions.h"
#include "core/tests/program_database.h"
#include "forms/combo_box.h"
#include "forms/data_grid.h"
#include "forms/form_registry.h"
#include "runtime/units.h"
#include "testsupport/events.h"
#include "testsupport/output_dir.h"
#include "testsupport/scripted_message_boxes.h"

using core::QuickEditWindow;

namespace {

class QuickEdit : public ::testing::Test {
  protected:
    // The two rows go in before a pop-up opens, so its grid shows Dr in row 0 and Mr in row 1, and
    // the tests count on these positions.
    QuickEdit() {
        for (const char* title : {"Dr", "Mr"}) {
            db.run(QStringLiteral("insert into tblTitle (Title) values ('%1')")
                       .arg(QLatin1String(title)));
        }
        staff.setClientSize(6000, 4000);
        titles = staff.add<forms::ComboBox>(QStringLiteral("cmbTitle"), {600, 900, 1500, 315});
        staff.Show();
    }
    // Null when no frmQE is loaded, which is how the tests tell an unloaded pop-up from a hidden
    // one. The cast is unchecked and relies on that name belonging to a QuickEditWindow.
    static QuickEditWindow* edit() {
        return static_cast<QuickEditWindow*>(forms::Forms::loaded(QStringLiteral("frmQE")));
    }
    static QStringList stored() {
        return coretest::ProgramDatabase::column(
            QStringLiteral("select Title from tblTitle order by Title"));
    }

    // Declared first, so it is destroyed last, after the form and the message-box script.
    coretest::ProgramDatabase db;
    testsupport::ScriptedMessageBoxes boxes;
    forms::Form staff{QStringLiteral("frmStaff")};
    forms::ComboBox* titles;
};

TEST_F(QuickEdit, OpensBesideTheAnchorAndWritesEditsInPlace) {
    modFunctioins::ShowQuickEdit(&staff, QStringLiteral("select Title from tblTitle"), titles, 400,
                                 150);
    ASSERT_NE(edit(), nullptr);
    EXPECT_TRUE(edit()->isVisible());
    EXPECT_EQ(edit()->vbHide->Caption(), QStringLiteral("Ok"));
    EXPECT_EQ(edit()->dgObject->Caption(), QStringLiteral("Add/Delete/Modify"));
    // Under the title list, wherever the window lies.
    const QPoint under = titles->mapToGlobal(QPoint(0, titles->height()));
    // The offsets are twips: 400 down and 150 to the right of the list's lower left corner. The
    // tolerance of 15 twips is one pixel at 96 dpi (1440 / 96).
    EXPECT_NEAR(edit()->Top(), rt::PixelsToTwipsY(under.y()) + 400, 15);
    EXPECT_NEAR(edit()->Left(), rt::PixelsToTwipsX(under.x()) + 150, 15);
    // Two stored titles and the empty row that takes a new one: editing row 2 inserts, editing row
    // 0 changes the stored Dr.
    ASSERT_EQ(edit()->dgObject->rowCount(), 3);
    edit()->dgObject->editCell(2, 0, QStringLiteral("Prof"));
    edit()->dgObject->editCell(0, 0, QStringLiteral("Dr."));
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("Dr."), QStringLiteral("Mr"), QStringLiteral("Prof")}));
    edit()->grab().save(testsupport::outputPath(QStringLiteral("quick_edit.png")));

    testsupport::mousePress(edit()->vbHide, {8, 8});  // "Ok" unloads it
    EXPECT_EQ(edit(), nullptr);
}

TEST_F(QuickEdit, AnExistingTitleIsRefusedWithTheWindowsMessage) {
    modFunctioins::ShowQuickEdit(&staff, QStringLiteral("select Title from tblTitle"), titles, 400,
                                 150);
    // Differs from the stored Mr in case alone, so the refusal has to ignore case.
    edit()->dgObject->editCell(2, 0, QStringLiteral("mr"));
    ASSERT_GE(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, QStringLiteral("The Value You Entered Already Exist"));
    EXPECT_EQ(boxes.shown()[0].style, forms::vbInformation);
    for (const auto& box : boxes.shown())  // the grid's own report follows, without engine text
        EXPECT_FALSE(box.prompt.contains(QLatin1String("constraint"), Qt::CaseInsensitive) ||
                     box.prompt.contains(QLatin1String("tblTitle")))
            << box.prompt.toStdString();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("Dr"), QStringLiteral("Mr")}));
}

TEST_F(QuickEdit, HideLookupFormsHidesWithoutUnloading) {
    modFunctioins::ShowQuickEdit(&staff, QStringLiteral("select Title from tblTitle"), titles, 400,
                                 150);
    modFunctioins::HideLookupForms();
    ASSERT_NE(edit(), nullptr);
    EXPECT_FALSE(edit()->isVisible());
    EXPECT_EQ(edit()->dgObject->rowCount(), 3);  // its rows kept
}

// Hiding is done as every window opens: a pop-up never shown is not made for it.
TEST_F(QuickEdit, HideLookupFormsLoadsNoPopUp) {
    ASSERT_EQ(edit(), nullptr);
    ASSERT_EQ(forms::Forms::loaded(QStringLiteral("frmQuickSearch")), nullptr);
    modFunctioins::HideLookupForms();
    EXPECT_EQ(edit(), nullptr);
    EXPECT_EQ(forms::Forms::loaded(QStringLiteral("frmQuickSearch")), nullptr);
}

}  // namespace
