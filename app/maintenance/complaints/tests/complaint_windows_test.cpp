// The complaint windows driven by real input against a fresh database: filing a complaint,
// the list, and the administration of its cost with the three payment stages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "activex/image.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/data_combo.h"
#include "forms/date_picker.h"
#include "forms/form_registry.h"
#include "maintenance/complaints/complaint_records.h"
#include "maintenance/complaints/frm_adm_complaint.h"
#include "maintenance/complaints/frm_complaints.h"
#include "maintenance/complaints/frm_view_complaints.h"
#include "maintenance/complaints/register_windows.h"
#include "maintenance/facility/tests/window_fixture.h"
#include "maintenance/facility/tests/window_input.h"
#include "report/preview.h"
#include "search/frm_search.h"
#include "testsupport/output_dir.h"

namespace {

using namespace maintenance;
using test::clickRow;
using test::press;
using test::type;

// A press on a button that closes its window; the release lands on what lies beneath.
void pressClosing(buttons::StyledButton* button) {
    // The buttons act on the press itself, so the button may be destroyed before mousePress
    // returns. The QPointer turns null in that case, which tells whether the release can still go
    // to the button.
    QPointer<buttons::StyledButton> pressed = button;
    testsupport::mousePress(button, {8, 8});
    if (pressed) return testsupport::mouseRelease(pressed, {8, 8});
    // Takes the release in place of the destroyed button, so that every simulated press is
    // followed by its release.
    QWidget beneath;
    beneath.show();
    testsupport::mouseRelease(&beneath, {8, 8});
}

// Common ground of the window tests: seeds two departments and two facilities and registers the
// windows, which must happen before open asks for one by name. The four ids all differ, so a
// department key that ended up in the facility field would show in the results.
class ComplaintWindows : public test::WindowTest {
  protected:
    ComplaintWindows() {
        db.exec(
            "insert into tblDepartment (Department_Id, Department) values (4, 'Works'), "
            "(6, 'Estates')");
        db.exec(
            "insert into tblFacility (Facility_Id, Facility_Description) values "
            "(10, 'Boiler house'), (11, 'Main pump')");
        complaints::registerWindows();
    }

    template <class W>
    W* open(const char* name) {
        // The cast is unchecked: the name passed in must belong to a window of type W.
        auto* window = static_cast<W*>(forms::Forms::get(QString::fromLatin1(name)));
        window->Show();
        return window;
    }
};

// ---- Filing

class FilingComplaint : public ComplaintWindows {
  protected:
    FilingComplaint() { window = open<frmComplaints>("frmComplaints"); }

    // A press on the drop-down button binds the list afresh; Down then picks an item.
    static void pick(forms::DataCombo* combo, int item) {
        // A point six pixels from the right edge at half height, which lies on the drop-down
        // button.
        const QPoint arrow{combo->width() - 6, combo->height() / 2};
        testsupport::mousePress(combo, arrow);
        // The popup is closed at once so that the release and the keys reach the combo itself.
        combo->hidePopup();
        testsupport::mouseRelease(combo, arrow);
        // A freshly bound list has no current item, so the first Down picks item 0 and item 1
        // takes two presses.
        for (int i = 0; i <= item; ++i)
            testsupport::keyClick(combo, Qt::Key_Down);
    }

    frmComplaints* window = nullptr;
};

TEST_F(FilingComplaint, OpensWithPromptsAndTheCurrentMoment) {
    EXPECT_EQ(window->Caption(), "Complaints / Reports");
    EXPECT_EQ(window->dcmbFacility->Text(), "Select A Facility ...");
    EXPECT_EQ(window->dcmbDepartment->Text(), "Select A Department ...");
    EXPECT_TRUE(window->box(0)->Text().isEmpty());
    EXPECT_TRUE(window->box(1)->Text().isEmpty());
    // Exact equality works only while the clock gives the same moment for the form's call and for
    // this one.
    EXPECT_EQ(window->dtpObject1->Value(), rt::Now());
    EXPECT_EQ(window->dcmbFacility->count(), 0);  // bound only when dropped down
}

TEST_F(FilingComplaint, APickPutsOnlyTheIdIntoItsBoxAndTypingIsRefused) {
    pick(window->dcmbFacility, 1);
    EXPECT_EQ(window->dcmbFacility->listTexts(),
              QStringList({"Boiler house |  10", "Main pump |  11"}));
    EXPECT_EQ(window->dcmbFacility->Text(), "Main pump |  11");
    // The key keeps the leading blank that str wrote, so the expected text is " 11" and not "11".
    EXPECT_EQ(window->box(0)->Text(), " 11");
    pick(window->dcmbDepartment, 0);
    EXPECT_EQ(window->box(1)->Text(), " 4");

    // The line edit is read-only, so the typed letters change neither the combo nor the key
    // already copied into box 0.
    testsupport::typeText(window->dcmbFacility->lineEdit(), "zz");
    EXPECT_EQ(window->dcmbFacility->Text(), "Main pump |  11");
    EXPECT_EQ(window->box(0)->Text(), " 11");
}

TEST_F(FilingComplaint, AnEmptyBoxBlinksItsAlertAndNothingIsFiled) {
    // Each case fills the boxes from the front and expects the first empty one to be reported.
    // With filled = 2, boxes 0 and 1 hold "4", boxes 2 and 3 are empty, and only box 2 gets the
    // focus.
    const struct {
        int filled;  // boxes 0 .. filled-1 hold a value
        const char* tip;
    } cases[] = {{0, "The Facility Description Field Is Required!"},
                 {1, "The Department Responsible Field Is Required!"},
                 {2, "The Complaint By Field Is Required!"},
                 {3, "The Complaint Field Is Required!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filled);
        // All four boxes are written in every round, so nothing carries over from the case before.
        for (int i = 0; i < 4; ++i)
            window->box(i)->setText(i < c.filled ? "4" : "");
        press(window->vbOk);
        EXPECT_EQ(window->control<ax::Image>("imgAlert", c.filled)->toolTip(), c.tip);
        EXPECT_TRUE(window->box(c.filled)->editWidget()->hasFocus());
    }
    EXPECT_EQ(db.value("select count(*) from tblComplaints").toInt(), 0);
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FilingComplaint, SendingFilesTheComplaintThanksAndCloses) {
    pick(window->dcmbFacility, 0);
    pick(window->dcmbDepartment, 1);
    type(window->box(2), "Hall warden");
    type(window->box(3), "The boiler leaks");
    // The Return must arrive in the table as "\r\n" between the two typed parts, as the expected
    // row below shows.
    testsupport::keyClick(window->box(3)->editWidget(), Qt::Key_Return);  // a second line
    testsupport::typeText(window->box(3)->editWidget(), "at the inlet");
    window->grab().save(testsupport::outputPath("frmComplaints.png"));
    pressClosing(window->vbOk);

    EXPECT_EQ(prompts(), QStringList{"Your complaint has been sent to the department.\r\n"
                                     "Thank you!"});
    // Picks 0 and 1 stand for facility 10 and department 6, and the keys come back as numbers
    // although the boxes hold texts. Cost and first stage stay null, the state in which the
    // administration window shows "0" and no tick.
    EXPECT_EQ(db.rows("select department_responsible, complaint_by, complaint_date, complaint, "
                      "Facility_Id, Maintenance_Cost, Verified1 from tblComplaints"),
              QList<QVariantList>({{6, "Hall warden", rt::Now(), "The boiler leaks\r\nat the inlet",
                                    10, QVariant(), QVariant()}}));
    EXPECT_EQ(forms::Forms::loaded("frmComplaints"), nullptr);
}

TEST_F(FilingComplaint, CancelClosesWithoutFiling) {
    pressClosing(window->vbExit);
    EXPECT_EQ(forms::Forms::loaded("frmComplaints"), nullptr);
    EXPECT_EQ(db.value("select count(*) from tblComplaints").toInt(), 0);
}

// ---- The list and the administration

class ComplaintAdministration : public ComplaintWindows {
  protected:
    // The three rows cover the stage states: nothing recorded at all, everything paid, and labour
    // flagged without material. They are inserted before the list opens, because Form_Load fills
    // the grid at that point.
    ComplaintAdministration() {
        db.exec(
            "insert into tblComplaints (complaint_id, department_responsible, complaint_by, "
            "complaint_date, complaint, Facility_Id, Maintenance_Cost, Verified1, "
            "Verified2, Verified3) values "
            "(1, 4, 'Hall warden', '2011-03-01 10:30:00', 'Pump noisy', 11, NULL, NULL, "
            "NULL, NULL), "
            "(2, 6, 'Porter', '2011-03-02 08:00:00', 'Boiler cold', 10, 200, 1, 1, 1), "
            "(3, 6, 'Cook', '2011-03-03 08:00:00', 'No gas', 10, 1000, 0, 1, 0)");
        list = open<frmViewComplaints>("frmViewComplaints");
    }

    // Double-clicks the row; `inside` runs while the administration window shows, which then
    // closes by its Exit button.
    void openRow(int row, const std::function<void(frmAdmComplaint*)>& inside) {
        // Waits, one pass of the event loop at a time, until the window runs modally.
        QObject guard;  // drops a pending pass once the test has moved on
        bool opened = false;
        bool done = false;
        // The double click does not return while the modal window runs, so the work inside it has
        // to be queued beforehand. Each pass that finds no modal window queues the next one; the
        // first that finds it runs the test's steps and then closes the window, which lets the
        // click return.
        std::function<void()> poll = [&] {
            if (done) return;
            auto* adm = qobject_cast<frmAdmComplaint*>(forms::Forms::loaded("frmAdmComplaint"));
            if (!adm || !adm->isShownModal()) {
                QTimer::singleShot(0, &guard, poll);
                return;
            }
            opened = done = true;
            inside(adm);
            pressClosing(adm->vbExit);
        };
        QTimer::singleShot(0, &guard, poll);
        clickRow(list->LedgerGrid1, row, true);
        // If no window opened, this stops a pass that is still pending. The captured locals go out
        // of scope with this method, and guard cancels the timers bound to it.
        done = true;
        // A failed ASSERT leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(opened);
    }

    static void click(forms::CheckBox* check) {
        testsupport::mouseClick(check, {8, check->height() / 2});
    }

    static std::array<int, 3> values(frmAdmComplaint* w) {
        // Listed in the order of payment, material, labour, retention, which is not the order of
        // the control names. The availability array below follows the same order.
        return {w->Check2->Value(), w->Check3->Value(), w->Check1->Value()};
    }
    static std::array<bool, 3> available(frmAdmComplaint* w) {
        return {w->Check2->isEnabled(), w->Check3->isEnabled(), w->Check1->isEnabled()};
    }
    static std::pair<QString, QString> amounts(frmAdmComplaint* w) {
        // Box 4 holds the amount paid and box 5 the balance.
        return {w->box(4)->Text(), w->box(5)->Text()};
    }

    frmViewComplaints* list = nullptr;
};

TEST_F(ComplaintAdministration, TheListShowsEveryComplaint) {
    EXPECT_EQ(list->Caption(), "View Complaints");
    EXPECT_EQ(list->LedgerGrid1->Rows(), 3);
    list->grab().save(testsupport::outputPath("frmViewComplaints.png"));
}

TEST_F(ComplaintAdministration, OpensWithTheStoredValuesAndStages) {
    openRow(0, [&](frmAdmComplaint* adm) {
        EXPECT_EQ(adm->Caption(), "Complaint");
        EXPECT_EQ(adm->intComplaintId, 1);
        EXPECT_EQ(adm->box(1)->Text(), "Works");
        EXPECT_EQ(adm->box(2)->Text(), "Hall warden");
        EXPECT_EQ(adm->box(3)->Text(), "Pump noisy");
        EXPECT_EQ(adm->box(7)->Text(), "Main pump");
        EXPECT_EQ(adm->dtpObject1->Value(), QDateTime(QDate(2011, 3, 1), QTime(10, 30)));
        EXPECT_EQ(adm->box(0)->Text(), "0");  // no cost recorded
        EXPECT_EQ(values(adm), (std::array<int, 3>{0, 0, 0}));
        // With no stage ticked, only the first can be ticked; the other two wait for the one
        // before them.
        EXPECT_EQ(available(adm), (std::array<bool, 3>{true, false, false}));
        EXPECT_EQ(amounts(adm), std::make_pair(QString("0"), QString("0")));
    });
    openRow(1, [&](frmAdmComplaint* adm) {
        EXPECT_EQ(values(adm), (std::array<int, 3>{1, 1, 1}));
        EXPECT_EQ(available(adm), (std::array<bool, 3>{true, true, true}));
        // A cost of 200 gives 120 + 60 + 20 = 200 paid, which leaves 0.
        EXPECT_EQ(amounts(adm), std::make_pair(QString("200"), QString("0")));
        adm->grab().save(testsupport::outputPath("frmAdmComplaint.png"));
    });
    // Labour stored as paid without the material: shown ticked, unavailable, not counted.
    openRow(2, [&](frmAdmComplaint* adm) {
        EXPECT_EQ(values(adm), (std::array<int, 3>{0, 1, 0}));
        // Availability depends only on the stage directly before: labour is barred by the missing
        // material, while retention is open because labour is ticked.
        EXPECT_EQ(available(adm), (std::array<bool, 3>{true, false, true}));
        EXPECT_EQ(amounts(adm), std::make_pair(QString("0"), QString("1000")));
    });
}

// The bands of rows in which the box draws dark (text) pixels, left of a scroll bar.
int textLinesDrawn(QWidget* box) {
    const QImage drawn = box->grab().toImage();
    int lines = 0;
    bool inLine = false;
    // The outer three rows and the right-hand strip are left out, so that neither the frame nor a
    // scroll bar counts as text.
    for (int y = 3; y < drawn.height() - 3; ++y) {
        bool dark = false;
        for (int x = 4; x < drawn.width() - 24 && !dark; ++x)
            dark = qGray(drawn.pixel(x, y)) < 110;
        // A line is counted where a dark row follows a light one, so two text lines count
        // separately only if at least one light row lies between them.
        if (dark && !inLine) ++lines;
        inLine = dark;
    }
    return lines;
}

// A complaint typed on several lines shows them as it was typed, one under the other.
TEST_F(ComplaintAdministration, TheComplaintShowsItsLinesAsTyped) {
    // The list is already filled at this point; the change still shows, because the double click
    // reads the complaint again from the database.
    db.exec(
        "update tblComplaints set complaint = 'Pump noisy' || char(13, 10) || 'since Monday' "
        "where complaint_id = 1");
    openRow(0, [&](frmAdmComplaint* adm) {
        EXPECT_EQ(adm->box(3)->Text(), "Pump noisy\r\nsince Monday");
        EXPECT_EQ(textLinesDrawn(adm->box(3)->editWidget()), 2);
        adm->grab().save(testsupport::outputPath("frmAdmComplaint_lines.png"));
    });
}

TEST_F(ComplaintAdministration, StagesChainAndTheAmountsFollow) {
    openRow(1, [&](frmAdmComplaint* adm) {
        // Material alone remains: 60 % of 200 is 120 paid, with 80 left.
        click(adm->Check3);  // clear labour: retention goes with it
        EXPECT_EQ(values(adm), (std::array<int, 3>{1, 0, 0}));
        EXPECT_EQ(available(adm), (std::array<bool, 3>{true, true, false}));
        EXPECT_EQ(amounts(adm), std::make_pair(QString("120"), QString("80")));

        // Labour has to be ticked first, because that makes retention available again for the next
        // click.
        click(adm->Check3);
        click(adm->Check1);
        EXPECT_EQ(amounts(adm), std::make_pair(QString("200"), QString("0")));
        click(adm->Check2);  // clear material: every later stage goes
        EXPECT_EQ(values(adm), (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(available(adm), (std::array<bool, 3>{true, false, false}));
        EXPECT_EQ(amounts(adm), std::make_pair(QString("0"), QString("200")));

        click(adm->Check2);
        click(adm->Check3);
        // Checks amounts that are written with an exponent: 6E+15 for material and 3E+15 for
        // labour add up to 9E+15, and 1E+15 is left.
        type(adm->box(0), "10000000000000000");
        EXPECT_EQ(amounts(adm), std::make_pair(QString("9E+15"), QString("1E+15")));
        type(adm->box(0), "1,500");  // no figures for a text that is no amount
        EXPECT_EQ(amounts(adm), std::make_pair(QString(), QString()));
    });
}

TEST_F(ComplaintAdministration, ACostThatIsNoAmountIsRefusedAndNothingIsSaved) {
    openRow(1, [&](frmAdmComplaint* adm) {
        type(adm->box(0), "1,500");
        press(adm->StyledButton1);
        EXPECT_TRUE(adm->isVisible());
    });
    EXPECT_EQ(prompts(), QStringList{"Please enter the maintenance cost as a number, such as 1500 "
                                     "or 1500.50, without thousands separators."});
    // The stored cost is still the seeded 200, so the refusal came before any write.
    EXPECT_EQ(db.value("select Maintenance_Cost from tblComplaints where complaint_id=2"), 200.0);
}

// A double would keep these as 1E+17, 1E+16 and 0.1: they are refused, and the stored cost
// stays; a long text that is the number a double keeps is saved as typed.
TEST_F(ComplaintAdministration, ACostOfMoreThanFifteenDigitsIsRefusedAndNothingIsSaved) {
    const QString tooManyDigits = QStringLiteral(
        "The maintenance cost has more digits than can be kept. Please enter it with at most 15 "
        "significant digits.");
    // The first three have more than 15 digits between their first and last non-zero digit. The
    // last is just as long as the second, but its zeros only trail, so it has a single significant
    // digit and is saved.
    const struct {
        const char* typed;
        QString prompt;
        double stored;
    } cases[] = {
        {"99999999999999999", tooManyDigits, 200.0},
        {"10000000000000001", tooManyDigits, 200.0},
        {"0.1000000000000000001", tooManyDigits, 200.0},
        {"10000000000000000", QStringLiteral("The maintenance cost was successfully saved."), 1e16},
    };
    for (const auto& c : cases) {
        // The successful case changes the cost, and every case adds a message; resetting both
        // keeps the cases independent of their order.
        db.exec("update tblComplaints set Maintenance_Cost=200 where complaint_id=2");
        db.boxes.clear();
        openRow(1, [&](frmAdmComplaint* adm) {
            type(adm->box(0), c.typed);
            press(adm->StyledButton1);
            EXPECT_TRUE(adm->isVisible());
        });
        EXPECT_EQ(prompts(), QStringList{c.prompt}) << c.typed;
        EXPECT_EQ(db.value("select Maintenance_Cost from tblComplaints where complaint_id=2"),
                  c.stored)
            << c.typed;
    }
}

TEST_F(ComplaintAdministration, SaveWritesTheCostAndStagesAndStaysOpen) {
    openRow(0, [&](frmAdmComplaint* adm) {
        type(adm->box(0), "1000");
        click(adm->Check2);
        click(adm->Check3);
        // 600 for material and 300 for labour make 900 of the 1000; the unticked retention is the
        // 100 left.
        EXPECT_EQ(amounts(adm), std::make_pair(QString("900"), QString("100")));
        press(adm->StyledButton1);
        EXPECT_TRUE(adm->isVisible());
    });
    // An ASSERT, because the next lines read element 0 and must not run on an empty list.
    ASSERT_EQ(db.boxes.shown().size(), 1u);
    EXPECT_EQ(db.boxes.shown()[0].prompt, "The maintenance cost was successfully saved.");
    EXPECT_EQ(db.boxes.shown()[0].title, "Save Success");
    // The flags are stored in stage order, and the stage left unticked becomes 0 where the row
    // held null before.
    EXPECT_EQ(db.rows("select Maintenance_Cost, Verified1, Verified2, Verified3 from "
                      "tblComplaints where complaint_id=1"),
              QList<QVariantList>({{1000.0, 1, 1, 0}}));
}

TEST_F(ComplaintAdministration, SavingAComplaintDeletedMeanwhileReportsIt) {
    openRow(0, [&](frmAdmComplaint* adm) {
        // The row disappears while the window is open, so the save finds no record for its key and
        // has to report an error instead of a success.
        db.exec("delete from tblComplaints where complaint_id=1");
        press(adm->StyledButton1);
    });
    ASSERT_EQ(prompts().size(), 1);
    EXPECT_TRUE(prompts()[0].startsWith("An UnResolved Error Occured With Err Number -3021"));
}

TEST_F(ComplaintAdministration, PrintPreviewsTheComplaints) {
    // Counts the previews instead of showing them, so that the test needs no one to close a
    // preview window. The scope has to last until openRow returns, because the print button is
    // pressed inside it.
    struct Recorder : report::PreviewService {
        int shown = 0;
        void show(report::PageComposer&, QWidget*) override { ++shown; }
    } previews;
    report::ScopedPreviewService scope{previews};
    openRow(0, [&](frmAdmComplaint* adm) { press(adm->vbPrint); });
    EXPECT_EQ(previews.shown, 1);
    EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(ComplaintAdministration, AComplaintGoneSinceTheListWasFilledOpensNothing) {
    db.exec("delete from tblComplaints where complaint_id=1");
    // Clicks directly rather than through openRow, which would fail the test when no window opens.
    clickRow(list->LedgerGrid1, 0, true);
    EXPECT_EQ(forms::Forms::loaded("frmAdmComplaint"), nullptr);
    EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(ComplaintAdministration, SearchOpensOverTheListWithTheQueryFields) {
    press(list->vbSearch);
    frmSearch* found = nullptr;
    // The button returns no pointer to the search window, so it is looked up among the visible
    // top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmSearch*>(w); s && s->isVisible()) found = s;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->strTable, "qryComplaints");
    EXPECT_EQ(found->objCallerView, list->LedgerGrid1);
    EXPECT_EQ(found->cmbObject->List(0), "complaint_id");
    found->Unload();
}

TEST(StoredStage, TickedWhenNotEmptyAndNotZero) {
    // Any number other than zero counts as ticked, including -1; null and a zero held as a double
    // do not.
    const struct {
        QVariant flag;
        bool ticked;
    } cases[] = {{QVariant(), false}, {0, false}, {1, true}, {-1, true}, {0.0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(storedStageTicked(c.flag), c.ticked) << c.flag.toString().toStdString();
}

}  // namespace
