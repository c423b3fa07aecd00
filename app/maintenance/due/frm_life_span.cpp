#include "maintenance/due/frm_life_span.h"

#include "activex/label.h"
#include "buttons/styled_button.h"
#include "core/data/view_fillers.h"
#include "core/records/mod_functions.h"
#include "forms/msgbox.h"
#include "grid/ledger_grid.h"
#include "grid/ledger_grid_lets.h"
#include "maintenance/due/due_queries.h"

namespace due {

namespace {
constexpr float kRowHeight = 25;  // the least height of a row, in pixels: one line of the list
}  // namespace

frmLifeSpan::frmLifeSpan() : Form(QStringLiteral("frmLifeSpan")) {
    setCaption(QStringLiteral("Facility Manager"));
    setClientSize(10800, 6240);
    auto* heading = add<ax::Label>(QStringLiteral("lblDesc"), {120, 120, 10560, 420});
    heading->setCaption(QStringLiteral(
        "The Life Span Of The Following Facilities Has Exceeded Thier Specified Percentage"));
    heading->Font()->setBold(true);
    LedgerGrid1 = add<grid::LedgerGrid>(QStringLiteral("LedgerGrid1"), {120, 600, 10560, 4920});
    vbExit = add<buttons::StyledButton>(QStringLiteral("vbExit"), {9240, 5640, 1440, 435});
    vbExit->setCaption(QStringLiteral("Ok"));
    connect(vbExit, &buttons::StyledButton::MouseDown, this, &frmLifeSpan::vbExit_MouseDown);
}

void frmLifeSpan::Form_Load() {
    try {
        modDB::LoadLedgerGrid(lifeSpanSql(), LedgerGrid1);
        // An activity's staff stand a line each and long texts wrap: every column as wide as
        // its widest text, narrowed to the grid's width with its rows grown, as the due list.
        grid::letAllowWordWrap(*LedgerGrid1, true);
        modDB::FitLedgerGrid(LedgerGrid1, kRowHeight);
    } catch (const rt::RuntimeError& error) {
        forms::MsgBox(error.description(), forms::vbCritical);
    }
    modFunctioins::CenterForm(this);
}

void frmLifeSpan::vbExit_MouseDown(int16_t&, int16_t&, float&, float&) {
    Unload();
}

}  // namespace due
