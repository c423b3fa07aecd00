// The example window of the window runtime's guide for program developers, built and driven
// as every window test is: registered, opened through the registry, real mouse input.
#include <gtest/gtest.h>

#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "core/data/view_fillers.h"
#include "core/tests/program_database.h"
#include "forms/form.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"
#include "grid/ledger_grid.h"
#include "testsupport/events.h"
#include "testsupport/output_dir.h"
#include "testsupport/scripted_message_boxes.h"

namespace {

class frmExample : public forms::Form {
    Q_OBJECT
    // A public variable: openers write it by name before showing the window.
    Q_PROPERTY(QString Department MEMBER Department)

  public:
    QString Department;
    buttons::StyledButton* vbNew;
    grid::LedgerGrid* LedgerGrid1;
    // Holds the grid text captured by the latest click, so the test can see that the handler ran
    // and which cell it read.
    QString clickedText;

    frmExample() : Form(QStringLiteral("frmExample")) {
        setCaption(QStringLiteral("Example"));
        setClientSize(7200, 3600);
        // The three boxes share one name and are told apart by index. Their tops fall at 120, 520
        // and 920; the last ends at 1235, clear of the button at 1500.
        for (int i = 0; i < 3; ++i)
            add<ax::TextBox>(QStringLiteral("txtObject"), {120, 120 + 400.0 * i, 2400, 315}, i);
        vbNew = add<buttons::StyledButton>(QStringLiteral("vbNew"), {120, 1500, 1200, 405});
        vbNew->setCaption(QStringLiteral("New"));
        // Connected to the press rather than a completed click, so the handler runs while the
        // button is still held down.
        connect(vbNew, &buttons::StyledButton::MouseDown, this, &frmExample::vbNew_MouseDown);
        LedgerGrid1 = add<grid::LedgerGrid>(QStringLiteral("LedgerGrid1"), {2700, 120, 4300, 3300});
        connect(LedgerGrid1, &grid::LedgerGrid::Click, this, &frmExample::LedgerGrid1_Click);
    }

  protected:
    // The query runs when the form loads, so the departments must already be in the table by then.
    void Form_Load() override {
        modDB::FillLedgerGrid(QStringLiteral("select Department_Id, Department from tblDepartment"),
                              LedgerGrid1);
    }

  private:
    // Department is read at the moment of the press, so it shows whatever the opener last wrote.
    void vbNew_MouseDown(int16_t&, int16_t&, float&, float&) {
        control<ax::TextBox>(QStringLiteral("txtObject"), 0)->setText(Department);
        forms::MsgBox(QStringLiteral("New record"), forms::vbInformation);
    }
    void LedgerGrid1_Click() { clickedText = LedgerGrid1->Text(); }
};

class ExampleWindow : public ::testing::Test {
  protected:
    ExampleWindow() {
        // The db member is constructed before this body runs, so it can take the inserts.
        // Insertion order matters: the test expects the third department, Laundry, to have id 3.
        for (const char* name : {"Stores", "Kitchen", "Laundry"}) {
            db.run(QStringLiteral("insert into tblDepartment (Department) values ('") +
                   QLatin1String(name) + QStringLiteral("')"));
        }
        forms::registerForm(QStringLiteral("frmExample"), [] { return new frmExample; });
    }

    coretest::ProgramDatabase db;
    testsupport::ScriptedMessageBoxes boxes;
};

TEST_F(ExampleWindow, OpensThroughTheRegistryAndActsOnRealInput) {
    forms::Form* form = forms::Forms::get(QStringLiteral("frmExample"));
    com::SetProperty(form, QStringLiteral("Department"), QStringLiteral("Kitchen"));
    form->Show();
    // The cast holds because the factory registered under this name creates a frmExample.
    auto* window = static_cast<frmExample*>(form);

    testsupport::mousePress(window->vbNew, {10, 10});  // acts on the press, before release
    EXPECT_EQ(window->control<ax::TextBox>(QStringLiteral("txtObject"), 0)->Text(),
              QStringLiteral("Kitchen"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, QStringLiteral("New record"));
    testsupport::mouseRelease(window->vbNew, {10, 10});

    grid::LedgerGrid* grid = window->LedgerGrid1;
    ASSERT_EQ(grid->Rows(), 3);
    // The pixel row of grid row 2, found with the grid's own hit test.
    int y = 0;
    // Moves the mouse down one pixel at a time until the grid reports row 2, which avoids assuming
    // any row or header height. If no pixel matches, y ends equal to the height and the assertion
    // after the loop stops the test.
    for (; y < grid->height(); ++y) {
        testsupport::mouseMove(grid, {40, y});
        if (grid->MouseRow() == 2) break;
    }
    ASSERT_LT(y, grid->height());
    // Two pixels below the first match keeps the click off the row's edge.
    testsupport::mouseClick(grid, {40, y + 2});
    EXPECT_EQ(grid->Row(), 2);
    // Rows count from zero, so row 2 is the third department and its id cell reads 3.
    EXPECT_EQ(window->clickedText.trimmed(), QStringLiteral("3"));
    form->grab().save(testsupport::outputPath(QStringLiteral("example_window.png")));
}

}  // namespace

#include "example_window_test.moc"
