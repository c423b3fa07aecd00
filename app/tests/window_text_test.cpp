// Every window of the program, as the user "root" opens it over a fresh database and over a
// site's data: each caption, heading (a grid's column headings too), status text, list, tree
// and drop-down entry and grid cell fits its control at the font that control draws it with, so
// that nothing the user must read is cut off.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>

#include "activex/label.h"
#include "activex/timer.h"
#include "buttons/styled_button.h"
#include "classlib/library.h"
#include "core/mod_db.h"
#include "core/shell/frm_main.h"
#include "core/shell/menu_tree.h"
#include "core/shell/privileges.h"
#include "core/shell/session.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/data_combo.h"
#include "forms/form.h"
#include "forms/form_registry.h"
#include "forms/frame.h"
#include "forms/list_box.h"
#include "forms/list_view.h"
#include "forms/status_bar.h"
#include "forms/tree_view.h"
#include "gdi/text.h"
#include "grid/layout/fit_text.h"
#include "grid/ledger_grid.h"
#include "library.h"
#include "maintenance/facility/tests/program_database.h"
#include "maintenance/facility/tests/window_input.h"
#include "search/frm_search.h"
#include "search/search_engine.h"
#include "testsupport/output_dir.h"
#include "testsupport/scripted_message_boxes.h"
#include "testsupport/temp_database.h"
#include "window_libraries.h"

namespace {

// Where a control's text does not fit, as "window.control: text".
class Misfits {
  public:
    void check(const QWidget* control, const QString& text, bool fits) {
        if (fits || text.trimmed().isEmpty()) return;
        const QWidget* window = control->window();
        found_ << QStringLiteral("%1.%2 (%3 x %4 pixels): %5")
                      .arg(window->objectName(), control->objectName())
                      .arg(control->width())
                      .arg(control->height())
                      .arg(text);
    }
    const QStringList& found() const { return found_; }
    // A text seen again after another row was chosen is reported once.
    void dropRepeats() { found_.removeDuplicates(); }

  private:
    QStringList found_;
};

// Measured as the controls of the window runtime draw it: word-wrapped in the width (a word
// wider than it does not fit), within the height.
bool fitsDrawn(const ax::FontRef& font, const QString& text, QSize room, bool wrap = true) {
    QImage scratch(1, 1, QImage::Format_ARGB32);
    gdi::DC dc(scratch);
    dc.SelectObject(font->toGdiFont());
    gdi::RECT box{0, 0, wrap ? room.width() : 0, 0};
    gdi::DrawText(dc, text, box, (wrap ? uint32_t(gdi::DT_WORDBREAK) : 0u) | gdi::DT_CALCRECT);
    return box.width() <= room.width() && box.height() <= room.height();
}

// The same for the Qt-drawn intrinsic controls.
bool fitsWrapped(const QFont& font, const QString& text, QSize room) {
    const QRect needed = QFontMetrics(font).boundingRect(
        QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool fitsOnOneLine(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

// The width a list item's cell needs to show its text whole, as the view's style lays it out:
// the text and its check box, each between margins, after the item's indentation.
int neededFor(const QTreeWidget* view, const QTreeWidgetItem* item, int column) {
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    int needed = view->fontMetrics().horizontalAdvance(item->text(column)) + margin;
    if (column == 0) {
        int depth = view->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            ++depth;
        needed += depth * view->indentation();
        if (item->data(0, Qt::CheckStateRole).isValid())
            needed += view->style()->pixelMetric(QStyle::PM_IndicatorWidth) + margin;
    }
    return needed;
}

void checkTreeItems(const QTreeWidget* view, const QTreeWidgetItem* item, Misfits& misfits) {
    for (int column = 0; column < view->columnCount(); ++column)
        if (!view->isColumnHidden(column))
            misfits.check(view, item->text(column),
                          neededFor(view, item, column) <= view->header()->sectionSize(column));
    for (int i = 0; i < item->childCount(); ++i)
        checkTreeItems(view, item->child(i), misfits);
}

// Lists, trees and report lists: every entry whole in its column, or in the width the view
// scrolls to.
void checkItemViews(const forms::Form* window, Misfits& misfits) {
    for (QTreeWidget* view : window->findChildren<QTreeWidget*>()) {
        if (view->isHidden() || (!qobject_cast<const forms::ListView*>(view) &&
                                 !qobject_cast<const forms::TreeView*>(view)))
            continue;
        // Every branch as the user opens it.
        view->expandAll();
        QCoreApplication::processEvents();
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            checkTreeItems(view, view->topLevelItem(i), misfits);
    }
    for (const forms::ListBox* list : window->findChildren<forms::ListBox*>()) {
        if (list->isHidden()) continue;
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            const int room =
                std::max(list->viewport()->width(), list->visualItemRect(list->item(i)).width());
            misfits.check(list, text, fitsOnOneLine(list->font(), text, room - 10));
        }
    }
}

// A grid's cells as the grid draws them: a cell that does not wrap on one line (its line breaks
// left out, so a text of lines does not fit), between the cell's margins; one that wraps broken
// into lines between its 3-pixel margins, within its row's height.
void checkCells(grid::LedgerGrid* grid, Misfits& misfits) {
    QImage scratch(1, 1, QImage::Format_ARGB32);
    gdi::DC dc(scratch);
    dc.SelectObject(grid->Font()->toGdiFont());
    const grid::GridModel& model = grid->model();
    for (int col = 0; col < grid->Cols(); ++col) {
        const grid::GridColumn& column = model.column(col);
        if (!column.Visible) continue;
        for (int row = 0; row < grid->Rows(); ++row) {
            const QString text = model.CellText(row, col);
            if (model.CellWordWrap(row, col)) {
                const int room = column.WidthPixels - 6;
                gdi::RECT box{0, 0, room, 0};
                gdi::DrawText(dc, text, box,
                              gdi::DT_CALCRECT | gdi::DT_WORDBREAK | gdi::DT_NOPREFIX);
                // In double, which holds both the pixel count and the float height exactly.
                const double rowHeight = model.RowHeight(row);
                misfits.check(grid, text, box.width() <= room && box.height() <= rowHeight);
            } else {
                gdi::RECT box{0, 0, 0, 0};
                gdi::DrawText(dc, text, box,
                              gdi::DT_CALCRECT | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
                // Lines drawn on one line run together.
                misfits.check(
                    grid, text,
                    box.width() <= column.WidthPixels - 11 && !text.contains(QLatin1Char('\n')));
            }
        }
    }
}

// Every control that is not hidden itself: those on pages out of view (a tab not chosen, a
// wizard page not reached) are checked as well.
void checkWindow(const forms::Form* window, Misfits& misfits) {
    for (const ax::Label* label : window->findChildren<ax::Label*>()) {
        if (label->isHidden()) continue;
        const int border = label->BorderStyle() ? 1 : 0;
        misfits.check(label, label->Caption(),
                      fitsDrawn(label->Font(), label->Caption(),
                                label->size() - QSize(2 * border, 2 * border),
                                label->WordWrap() || !label->AutoSize()));
    }
    for (const buttons::StyledButton* button : window->findChildren<buttons::StyledButton*>()) {
        if (button->isHidden()) continue;
        // The face keeps a few pixels of border and margin on each side.
        misfits.check(button, button->Caption(),
                      fitsDrawn(button->Font(), button->Caption(), button->size() - QSize(8, 4)));
    }
    for (const QAbstractButton* box : window->findChildren<QAbstractButton*>()) {
        if (box->isHidden() || (!qobject_cast<const forms::CheckBox*>(box) &&
                                !qobject_cast<const forms::OptionButton*>(box)))
            continue;
        // The mark takes the left; the caption wraps in what is left.
        misfits.check(box, box->text(),
                      fitsWrapped(box->font(), box->text(), box->size() - QSize(22, 2)));
    }
    for (const forms::Frame* frame : window->findChildren<forms::Frame*>()) {
        if (frame->isHidden()) continue;
        misfits.check(frame, frame->Caption(),
                      fitsOnOneLine(frame->font(), frame->Caption(), frame->width() - 16));
    }
    for (const QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (combo->isHidden() || (!qobject_cast<const forms::ComboBox*>(combo) &&
                                  !qobject_cast<const forms::DataCombo*>(combo)))
            continue;
        // The list drops down at least as wide as the combo: each entry beside the frame and
        // the scroll bar.
        const int dropped = std::max(combo->width(), combo->view()->minimumWidth());
        for (int i = 0; i < combo->count(); ++i)
            misfits.check(combo, combo->itemText(i),
                          fitsOnOneLine(combo->font(), combo->itemText(i), dropped - 26));
        // The chosen entry shows whole in the edit field.
        if (const QLineEdit* edit = combo->lineEdit())
            misfits.check(combo, edit->text(),
                          fitsOnOneLine(edit->font(), edit->text(), edit->width() - 6));
    }
    checkItemViews(window, misfits);
    for (grid::LedgerGrid* grid : window->findChildren<grid::LedgerGrid*>()) {
        // A heading is drawn between 5 pixels on its left and 6 on its right, on as many lines
        // as the header has.
        QImage scratch(1, 1, QImage::Format_ARGB32);
        gdi::DC dc(scratch);
        dc.SelectObject(grid->FontHeader()->toGdiFont());
        const auto width = [&dc](QStringView text) {
            return gdi::GetTextExtentPoint32(dc, text).cx;
        };
        const int headerLines = grid->look().ColumnHeaderLines;
        for (const grid::GridColumn& column : grid->model().columns()) {
            if (!column.Visible) continue;
            const int room = column.WidthPixels - 11;
            const QStringList lines =
                grid::FitHeading(column.Heading, room, -1, width).split(QStringLiteral("\r\n"));
            misfits.check(grid, column.Heading,
                          lines.size() <= headerLines &&
                              std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
                                  return width(line) <= room;
                              }));
        }
        checkCells(grid, misfits);
    }
    for (const forms::StatusBar* bar : window->findChildren<forms::StatusBar*>()) {
        for (int panel = 1; panel <= bar->PanelCount(); ++panel)
            misfits.check(bar, bar->shownText(panel),
                          fitsOnOneLine(bar->font(), bar->shownText(panel),
                                        bar->panelRect(panel).width() - 6));
    }
}

// Shows the registered window as the user meets it, whole on the screen's work area however
// large the screen's scale makes it; then the main window at a size that holds every entry (the
// test screen is small).
forms::Form* showAsOpened(const QString& name) {
    forms::Form* window = forms::Forms::get(name);
    if (!window) return nullptr;
    // The main window's due check opens the due lists modally a second after it loads: they are
    // checked on their own, and a slow run (a loaded machine, a sanitizer build) must not wait
    // in one.
    if (auto* main = qobject_cast<shell::frmMain*>(window)) main->tmrMDue->setEnabled(false);
    window->Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()))
        << window->frameGeometry().width() << " x " << window->frameGeometry().height();
    if (auto* main = qobject_cast<shell::frmMain*>(window)) {
        main->resize(shell::frmMain::sizeForEveryEntry());
        QCoreApplication::processEvents();
    }
    return window;
}

class WindowTexts : public ::testing::Test {
  protected:
    WindowTexts() {
        modDB::DataSource = database.path();
        modDB::OpenConnection();
        shell::session().CurrentUserName = QStringLiteral("root");
        shell::session().SessionId = QStringLiteral("26031409050410");
        kestrova::DllRegisterServer();
        controls::DllRegisterServer();
        brantisol::registerWindowLibraries();
        // As in the program, a framed window is on the screen when these open (the main
        // window): the frame the window manager draws is known.
        framedWindow.show();
        QCoreApplication::processEvents();
    }
    ~WindowTexts() override {
        forms::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modDB::CloseConnection();
        shell::session() = {};
        shell::mainMenu() = shell::MenuTree::standard();
    }

    testsupport::TempDatabase database;
    testsupport::ScriptedMessageBoxes boxes;
    QWidget framedWindow;
};

TEST_F(WindowTexts, EveryTextFitsItsControl) {
    const QStringList names = forms::registeredFormNames();
    ASSERT_GT(names.size(), 20);
    Misfits misfits;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        forms::Form* window = showAsOpened(name);
        ASSERT_NE(window, nullptr);
        checkWindow(window, misfits);
        window->grab().save(testsupport::outputPath(QStringLiteral("window_%1.png").arg(name)));
        forms::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The search window, which a register's Search opens.
    forms::Form* category = forms::Forms::get(QStringLiteral("frmCategory"));
    category->Show();
    const auto searchWindow = search::SearchButton(category, QStringLiteral("tblCategory"),
                                                   category->control<QWidget>("LedgerGrid1"));
    ASSERT_FALSE(searchWindow.isNull());
    checkWindow(searchWindow, misfits);
    searchWindow->grab().save(testsupport::outputPath(QStringLiteral("window_frmsearch.png")));
    EXPECT_TRUE(misfits.found().isEmpty()) << misfits.found().join(QLatin1Char('\n')).toStdString();
}

// A site's registers with names of the lengths real sites give them.
const char* const kSite[] = {
    "insert into tblLocation (Location) values ('Administration Block, Ground Floor'),"
    " ('Engineering Workshop'), ('Staff Clinic')",
    "insert into tblDepartment (Department) values ('Works and Maintenance Services'),"
    " ('Medical Services'), ('Stores')",
    "insert into tblCategory (Category) values ('Air Conditioning Systems'),"
    " ('Fire Safety Equipment'), ('Standby Generators')",
    "insert into tblServices (Service, Out_Sourced, Managed_By) values"
    " ('Cleaning and Fumigation', -1, 'Okafor Cleaning Services Ltd'),"
    " ('Security', 0, 'Chief Security Officer')",
    "insert into tblFrequency (Frequency_Id, Frequency_Name, Frequency_Type) values"
    " (1, 'Monthly Chiller Service', 'Monthly'), (2, 'Annual Generator Overhaul', 'Yearly'),"
    " (3, 'Fire Extinguisher Refill', 'As Required'), (4, 'Daily Boiler Check', 'Daily')",
    "insert into tblFreqDetail (frequency_id, Detail, start_date, nextdue_date) values"
    " (1, 'Every 1 Month(s), On The Last Wednesday', '2026-01-28 00:00:00',"
    " '2026-09-30 00:00:00'),"
    " (1, 'Every 3 Month(s), On The Second Wednesday', '2026-01-14 00:00:00',"
    " '2026-10-14 00:00:00'),"
    " (2, 'Every 1 Year(s), First Monday Of September', '2025-09-01 00:00:00',"
    " '2026-09-07 00:00:00'),"
    " (2, 'Every 2 Year(s),  September 30', '2025-09-30 00:00:00', '2027-09-30 00:00:00'),"
    " (3, 'Refill after every use or discharge', '2026-01-05 00:00:00', null),"
    " (4, 'Every 1 Day(s)', '2026-01-05 00:00:00', '2026-09-30 00:00:00')",
    "insert into tblFacility (Facility_Description, Location_Id, Category_Id) values"
    " ('Air Conditioning Unit, Main Conference Hall (2F)', 1, 1),"
    " ('Standby Generator No. 2 (500 kVA)', 2, 3), ('Fire Extinguishers, Staff Clinic', 3, 2)",
    "insert into tblTitle (Title) values ('Mr'), ('Mrs'), ('Engr')",
    "insert into tblStaff (Staff_Id, First_Name, Last_Name, Sex, Department, Mobile_Phone,"
    " User_Name, Password, Priviledges, Title) values"
    " ('S1/01/24', 'Chukwuemeka', 'Okonkwo-Adeyemi', 'Male', 1, '2348030000001', 'emeka', '',"
    " '', 'Engr'),"
    " ('S2/01/24', 'Oluwaseun', 'Babatunde', 'Female', 2, '2348030000002', 'seun', '', '',"
    " 'Mrs')",
    "insert into tblMaintainance (\"Check\", Causes, Percentage, Frequency_Id, Operator_Id,"
    " Maintainance_Instruction, Facility_Id, Assigned_Staff, maintainance_count,"
    " current_life_span_utilised) values"
    " ('Check the compressor and refrigerant', 'Refrigerant leak', 80, 1, 1,"
    " 'Recharge and clean the filters', 1,"
    " 'Engr Okonkwo-Adeyemi Chukwuemeka | 2348030000001', 0, 10),"
    " ('Inspect the pressure gauge', 'Discharge', 90, 3, 1, 'Refill the extinguisher', 3,"
    " 'Engr Okonkwo-Adeyemi Chukwuemeka | 2348030000001', 0, 10),"
    // Past its share of life, assigned to two staff (a line each).
    " ('Test the transfer switch', 'Worn contacts', 70, 2, 1, 'Replace the contacts', 2,"
    " 'Engr Okonkwo-Adeyemi Chukwuemeka | 2348030000001' || char(13, 10) ||"
    " 'Mrs Babatunde Oluwaseun | 2348030000002', 0, 85)",
    "insert into tblComplaints (department_responsible, complaint_by, complaint_date,"
    " complaint, Facility_Id) values (1, 'Mrs Oluwaseun Babatunde', '2026-03-01 10:30:00',"
    " 'The air conditioner in the conference hall drips water', 1)",
};

// What a user does to fill a window's lists: chooses each of the first rows of its grids
// (which fills the boxes, rule lists and the other pages) and drops each pick list down.
template <typename Check>
void workTheLists(forms::Form* window, Check check) {
    for (grid::LedgerGrid* grid : window->findChildren<grid::LedgerGrid*>()) {
        for (int row = 0; row < std::min(grid->Rows(), 3); ++row) {
            const int y = maintenance::test::rowPixel(grid, row);
            if (y < 0) break;
            testsupport::mouseClick(grid, {40, y});
            QCoreApplication::processEvents();
            for (forms::DataCombo* combo : window->findChildren<forms::DataCombo*>())
                emit combo->Click(forms::dbcAreaButton);
            check();
        }
    }
}

TEST_F(WindowTexts, EveryListedTextFitsWithASitesData) {
    for (const char* statement : kSite) {
        modDB::RecordsetPtr done;
        ASSERT_TRUE(modDB::OpenRecordset(QString::fromUtf8(statement), done)) << statement;
    }
    Misfits misfits;
    for (const QString& name : forms::registeredFormNames()) {
        SCOPED_TRACE(name.toStdString());
        forms::Form* window = showAsOpened(name);
        ASSERT_NE(window, nullptr);
        checkWindow(window, misfits);
        workTheLists(window, [&] { checkWindow(window, misfits); });
        window->grab().save(testsupport::outputPath(QStringLiteral("site_%1.png").arg(name)));
        forms::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    misfits.dropRepeats();
    EXPECT_TRUE(misfits.found().isEmpty()) << misfits.found().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
