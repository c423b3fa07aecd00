// The pick list driven from a location box the way the facility register drives it: real
// key releases in the box, real clicks and keys in the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "activex/image.h"
#include "activex/text_box.h"
#include "activex/timer.h"
#include "buttons/styled_button.h"
#include "core/lookup/lookup.h"
#include "core/lookup/quick_search_window.h"
#include "core/records/mod_functions.h"
#include "core/sql_text.h"
#include "core/tests/program_database.h"
#include "forms/flex_grid.h"
#include "forms/form_registry.h"
#include "forms/frame.h"
#include "runtime/units.h"
#include "testsupport/events.h"
#include "testsupport/output_dir.h"
#include "testsupport/scripted_message_boxes.h"

using core::QuickSearchWindow;

namespace {

// Plays the part of a register: a name box and an id box, with ShowLookup called from the name
// box's key release. Each key therefore builds the query afresh, and lastQuery keeps it for the
// tests to compare.
class LocationWindow final : public forms::Form {
  public:
    LocationWindow() : Form(QStringLiteral("frmFacilityTest")) {
        setClientSize(6000, 4000);
        Move(1500, 1200);
        // The boxes lie in a frame low in the window, as a register's boxes do.
        auto* frame = add<forms::Frame>(QStringLiteral("frmObject"), {0, 1500, 6000, 2000});
        txtLocation = add<ax::TextBox>(frame, QStringLiteral("txtLocation"), {300, 600, 2400, 315});
        txtLocationId =
            add<ax::TextBox>(frame, QStringLiteral("txtLocationId"), {2900, 600, 900, 315});
        connect(txtLocation, &ax::TextBox::KeyUp, this, [this](int& KeyCode, int&) {
            // The head has to end in the opening quote, to which ShowLookup adds the typed text
            // and the closing one. substr cuts Location to the length of the typed text, which
            // makes the comparison a match on the beginning.
            QString head = QStringLiteral(
                               "select Location_Id,Location from tblLocation where "
                               "substr(Location,1,%1)  ='")
                               .arg(core::SqlLength(txtLocation->Text()));
            // A blank instead of an empty string: ShowLookup would replace an empty suffix with %,
            // while the blank is trimmed away and the typed text is compared as it is.
            QString suffix = QStringLiteral(" ");
            // The id box is the target and the typing box the second one, so column 0, the id,
            // goes to the former and column 1, the name, to the latter.
            modFunctioins::ShowLookup(this, txtLocation, head, QStringLiteral("Location"), 20, 230,
                                      KeyCode, false, txtLocationId, suffix, true, true, false);
            // ShowLookup extends head in place; for keys it handles early, such as Enter, this is
            // still the bare head.
            lastQuery = head;
        });
    }
    ax::TextBox* txtLocation;
    ax::TextBox* txtLocationId;
    QString lastQuery;
};

// The members are built in order, so the database is there before the window and outlives it.
class PickList : public ::testing::Test {
  protected:
    PickList() {
        // The order matters: the tests expect Lobby to have id 2 and Kiosk id 3. The count matters
        // too, as View All is checked against these five rows and the heading.
        for (const char* name : {"Kitchen", "Lobby", "Kiosk", "Keg Store", "O'Hara Hall"}) {
            db.run(QStringLiteral("insert into tblLocation (Location) values (%1)")
                       .arg(core::SqlQuote(QLatin1String(name))));
        }
        window.Show();
        window.txtLocation->SetFocus();
    }
    // Looked up anew each time, as a pick or Escape unloads the window; null when it is not
    // loaded.
    static QuickSearchWindow* list() {
        return static_cast<QuickSearchWindow*>(
            forms::Forms::loaded(QStringLiteral("frmQuickSearch")));
    }
    static bool listShowing() { return list() && list()->isVisible(); }
    QLineEdit* typing() { return window.txtLocation->editor(); }
    static QStringList column(int col) {
        QStringList texts;
        for (int r = 1; r < list()->mshfgObject->Rows(); ++r)
            texts << list()->mshfgObject->TextMatrix(r, col);
        return texts;
    }

    coretest::ProgramDatabase db;
    testsupport::ScriptedMessageBoxes boxes;
    LocationWindow window;
};

TEST_F(PickList, TypingOpensTheMatchingRowsUnderTheBoxWithTheCaretKept) {
    testsupport::typeText(typing(), QStringLiteral("K"));
    ASSERT_TRUE(listShowing());
    EXPECT_EQ(column(1), (QStringList{QStringLiteral("Keg Store"), QStringLiteral("Kiosk"),
                                      QStringLiteral("Kitchen")}));
    EXPECT_EQ(list()->mshfgObject->TextMatrix(0, 1), QStringLiteral("Location"));
    EXPECT_DOUBLE_EQ(list()->mshfgObject->ColWidth(1), list()->mshfgObject->Width());
    // The two blanks before order come from ShowLookup: one ends the quoted text, the other begins
    // the order clause.
    EXPECT_EQ(window.lastQuery, QStringLiteral("select Location_Id,Location from tblLocation where "
                                               "substr(Location,1,1)  ='K'  order by Location"));
    EXPECT_EQ(list()->pick.LookupQuery,
              QStringLiteral("select Location_Id,Location from tblLocation "));
    // Just under the box, wherever the box lies (20 twips down, 230 right), covering none of it.
    const QRect box(window.txtLocation->mapToGlobal(QPoint(0, 0)), window.txtLocation->size());
    // QRect::bottom() is the last pixel row inside the box, so + 1 gives the edge that placeUnder
    // measures from. The tolerance of 15 twips is one pixel at 96 dpi.
    EXPECT_NEAR(list()->Top(), rt::PixelsToTwipsY(box.bottom() + 1) + 20, 15);
    EXPECT_NEAR(list()->Left(), rt::PixelsToTwipsX(box.left()) + 230, 15);
    EXPECT_FALSE(list()->frameGeometry().intersects(box));
    EXPECT_EQ(window.txtLocation->SelStart(), 1);
    list()->grab().save(testsupport::outputPath(QStringLiteral("pick_list.png")));

    // The keyboard still types into the box, not into the list.
    EXPECT_EQ(QApplication::activeWindow(), &window);
    ASSERT_EQ(QApplication::focusWidget(), typing());
    testsupport::typeText(QApplication::focusWidget(), QStringLiteral("i"));
    EXPECT_EQ(window.txtLocation->Text(), QStringLiteral("Ki"));
    EXPECT_EQ(column(1), (QStringList{QStringLiteral("Kiosk"), QStringLiteral("Kitchen")}));
}

TEST_F(PickList, EnterPicksTheFirstRowIntoBothBoxesOnlyWhileTheListShows) {
    testsupport::keyClick(typing(), Qt::Key_Return);  // no list: nothing
    EXPECT_EQ(window.txtLocationId->Text(), QString());
    testsupport::typeText(typing(), QStringLiteral("Ki"));
    ASSERT_TRUE(listShowing());
    // Sorted by name, Kiosk comes before Kitchen and is row 1, the row Enter takes.
    testsupport::keyClick(typing(), Qt::Key_Return);
    EXPECT_EQ(window.txtLocationId->Text(), QStringLiteral("3"));  // Kiosk
    EXPECT_EQ(window.txtLocation->Text(), QStringLiteral("Kiosk"));
    EXPECT_EQ(list(), nullptr);
}

TEST_F(PickList, EmptyingTheBoxOrMatchingNothingClosesTheList) {
    testsupport::typeText(typing(), QStringLiteral("K"));
    ASSERT_TRUE(listShowing());
    // The box is now empty, so ShowLookup unloads the list without running a query.
    testsupport::keyClick(typing(), Qt::Key_Backspace);
    EXPECT_FALSE(listShowing());
    testsupport::keyClick(typing(), Qt::Key_Backspace);
    EXPECT_FALSE(listShowing());
    // K opens the list again and x leaves no match, which unloads it.
    testsupport::typeText(typing(), QStringLiteral("Kx"));
    EXPECT_FALSE(listShowing());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PickList, QuotesRunNoQueryAndTypedQuotesAreMatchedAsText) {
    testsupport::typeText(typing(), QStringLiteral("O'"));
    ASSERT_TRUE(listShowing());  // the O opened it; the quote key ran nothing
    testsupport::typeText(typing(), QStringLiteral("H"));
    ASSERT_TRUE(listShowing());
    EXPECT_EQ(column(1), QStringList{QStringLiteral("O'Hara Hall")});
    EXPECT_TRUE(boxes.shown().empty());  // no database error box
}

TEST_F(PickList, ArrowsMoveIntoTheListAndEscapeCloses) {
    testsupport::keyClick(typing(), Qt::Key_Down);  // no list: the box keeps the focus
    EXPECT_EQ(window.focusWidget(), typing());
    testsupport::typeText(typing(), QStringLiteral("K"));
    testsupport::keyClick(typing(), Qt::Key_Down);
    EXPECT_TRUE(list()->mshfgObject->hasFocus());
    // The grid starts on row 1, so one step down reaches row 2.
    testsupport::keyClick(list()->mshfgObject, Qt::Key_Down);
    EXPECT_EQ(list()->mshfgObject->Row(), 2);
    // Escape reaches the list through its own Form_KeyPress here; further down it goes through
    // ShowLookup, from the box.
    testsupport::keyClick(list()->mshfgObject, Qt::Key_Escape);
    EXPECT_EQ(list(), nullptr);

    testsupport::typeText(typing(), QStringLiteral("i"));
    ASSERT_TRUE(listShowing());
    testsupport::keyClick(typing(), Qt::Key_Escape);
    EXPECT_EQ(list(), nullptr);
}

TEST_F(PickList, ADoubleClickPicksAndViewAllListsTheWholeTable) {
    testsupport::typeText(typing(), QStringLiteral("K"));
    // Good until the pick, which unloads the list and the grid with it.
    forms::FlexGrid* grid = list()->mshfgObject;
    testsupport::mousePress(list()->vbViewAll, {8, 8});
    EXPECT_EQ(grid->Rows(), 6);  // every location
    EXPECT_TRUE(listShowing());
    // View All drops the order clause along with the where, so the rows are expected in table
    // order, with Lobby second.
    const QRect cell = grid->visualRect(grid->model()->index(2, 0));
    testsupport::mouseDoubleClick(grid->viewport(), cell.center());
    EXPECT_EQ(window.txtLocationId->Text(), QStringLiteral("2"));
    EXPECT_EQ(window.txtLocation->Text(), QStringLiteral("Lobby"));
    EXPECT_EQ(list(), nullptr);
}

TEST_F(PickList, AModalCallerGetsAModalListAndTheCaretBack) {
    LocationWindow& w = window;
    // The fixture showed the window modeless; it is hidden first so that it can be shown again
    // modally.
    w.Hide();
    bool listWasModal = false;
    // A modal Show does not return until the window is hidden, so the steps are queued beforehand
    // and run inside its event loop.
    QTimer::singleShot(0, [&] {
        w.txtLocation->SetFocus();
        // Queued before the typing, because the list opens modally too and typeText returns only
        // after it has closed.
        QTimer::singleShot(0, [&] {
            listWasModal = list() && list()->isShownModal();
            testsupport::keyClick(list()->mshfgObject, Qt::Key_Escape);
            QTimer::singleShot(0, [&] { w.Hide(); });
        });
        testsupport::typeText(w.txtLocation->editor(), QStringLiteral("K"));
    });
    w.Show(forms::vbModal);
    EXPECT_TRUE(listWasModal);
    EXPECT_EQ(list(), nullptr);
    // With the list closed, ShowLookup goes on to restore the focus and the caret.
    EXPECT_EQ(w.txtLocation->SelStart(), 1);
}

TEST_F(PickList, ClearPictureShowsThePlaceholderAndUnloadingTheListEndsABlink) {
    auto* photo = window.add<ax::Image>(QStringLiteral("imgObject"), {0, 0, 1500, 945});
    testsupport::typeText(typing(), QStringLiteral("K"));
    modFunctioins::ClearPicture(photo);
    EXPECT_EQ(photo->Picture().image().size(), QSize(100, 63));
    const QImage placeholder = photo->Picture().image();
    EXPECT_EQ(placeholder.pixelColor(50, 20), QColor(Qt::white));       // the head
    EXPECT_EQ(placeholder.pixelColor(3, 3), QColor(0xC8, 0xD2, 0xDC));  // the ground
    EXPECT_FALSE(listShowing());                                        // hidden, still loaded
    ASSERT_NE(list(), nullptr);

    auto* icon = window.add<ax::Image>(QStringLiteral("imgAlert"), {0, 0, 300, 300}, 0);
    modFunctioins::SetAlert(&window, 0, QStringLiteral("The Location Field Is Required!"));
    EXPECT_TRUE(list()->tmrAlert->Enabled());
    list()->Unload();
    // Carries out a pending deletion of the list now, since no event loop runs here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(icon->ToolTipText(), QStringLiteral("The Location Field Is Required!"));
}

}  // namespace
