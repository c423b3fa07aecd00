// Every window of the program, as the user "root" opens it over a fresh database: each
// caption, heading (a grid's column headings too), status text and list entry fits its control at
// the font that control draws it with, so that nothing the user must read is cut off.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFontMetrics>

#include "activex/label.h"
#include "buttons/styled_button.h"
#include "classlib/library.h"
#include "core/mod_db.h"
#include "core/shell/frm_main.h"
#include "core/shell/menu_tree.h"
#include "core/shell/privileges.h"
#include "core/shell/session.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/form.h"
#include "forms/form_registry.h"
#include "forms/frame.h"
#include "forms/status_bar.h"
#include "gdi/text.h"
#include "grid/ledger_grid.h"
#include "library.h"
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
    for (const forms::ComboBox* combo : window->findChildren<forms::ComboBox*>()) {
        if (combo->isHidden()) continue;
        // The list drops down at the combo's width: each entry beside the frame and arrow.
        for (int i = 0; i < combo->count(); ++i)
            misfits.check(combo, combo->itemText(i),
                          fitsOnOneLine(combo->font(), combo->itemText(i), combo->width() - 26));
    }
    for (grid::LedgerGrid* grid : window->findChildren<grid::LedgerGrid*>()) {
        // A heading is drawn between 5 pixels on its left and 6 on its right.
        QImage scratch(1, 1, QImage::Format_ARGB32);
        gdi::DC dc(scratch);
        dc.SelectObject(grid->FontHeader()->toGdiFont());
        for (const grid::GridColumn& column : grid->model().ColumnList)
            if (column.Visible)
                misfits.check(
                    grid, column.Heading,
                    gdi::GetTextExtentPoint32(dc, column.Heading).cx <= column.WidthPixels - 11);
    }
    for (const forms::StatusBar* bar : window->findChildren<forms::StatusBar*>()) {
        for (int panel = 1; panel <= bar->PanelCount(); ++panel)
            misfits.check(bar, bar->shownText(panel),
                          fitsOnOneLine(bar->font(), bar->shownText(panel),
                                        bar->panelRect(panel).width() - 6));
    }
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
};

TEST_F(WindowTexts, EveryTextFitsItsControl) {
    const QStringList names = forms::registeredFormNames();
    ASSERT_GT(names.size(), 20);
    Misfits misfits;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        forms::Form* window = forms::Forms::get(name);
        ASSERT_NE(window, nullptr);
        window->Show();
        // The main window as it opens on a screen large enough (the test screen is small).
        if (auto* main = qobject_cast<shell::frmMain*>(window))
            main->resize(shell::frmMain::sizeForEveryEntry());
        QCoreApplication::processEvents();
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

}  // namespace
