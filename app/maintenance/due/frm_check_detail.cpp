/*
 * Shows one due row in a modal window: a bold facility line above two read-only text boxes. The
 * constructor builds the controls, showDetail fills them and can be called before the window is
 * shown, and loading only centres the window, so the texts stay as set.
 */
#include "maintenance/due/frm_check_detail.h"

#include <QPlainTextEdit>

#include "activex/label.h"
#include "buttons/styled_button.h"
#include "core/records/mod_functions.h"
#include "forms/frame.h"
#include "maintenance/facility/window_building_blocks.h"

namespace due {

frmCheckDetail::frmCheckDetail() : Form(QStringLiteral("frmCheckDetail")) {
    setCaption(QStringLiteral("Facility Check And Frequency Detail"));
    setClientSize(6600, 5160);
    auto* frame = add<forms::Frame>(QStringLiteral("Frame1"), {120, 60, 6360, 4380});
    facility_ =
        maintenance::addDataLabel(this, frame, QStringLiteral("lblDesc"), {240, 300, 5880, 480}, 0);
    facility_->setWordWrap(true);
    facility_->Font()->setBold(true);
    auto box = [&](int index, double top, const char* caption) {
        // The label takes the index as given and the text box the next one, so box(0) makes
        // lblObject(0) with txtObject(1), and box(1) makes lblObject(1) with txtObject(2). The
        // first pair ends at 900 + 300 + 1335 = 2535, just above the second at 2640.
        auto* l = add<ax::Label>(frame, QStringLiteral("lblObject"), {240, top, 5880, 285}, index);
        l->setCaption(QLatin1String(caption));
        auto* text = new QPlainTextEdit(frame);
        place(text, QStringLiteral("txtObject"), {240, top + 300, 5880, 1335}, index + 1);
        text->setReadOnly(true);
        return text;
    };
    check_ = box(0, 900, "Check:");
    detail_ = box(1, 2640, "Frequency Detail:");
    vbOk = add<buttons::StyledButton>(QStringLiteral("vbOk"), {5040, 4560, 1440, 435});
    vbOk->setCaption(QStringLiteral("Ok."));
    connect(vbOk, &buttons::StyledButton::MouseDown, this, &frmCheckDetail::vbOk_MouseDown);
}

void frmCheckDetail::showDetail(const QString& facility, const QString& check,
                                const QString& detail) {
    facility_->setCaption(QStringLiteral("Facility Description: ") + facility);
    // Set as plain text, so characters that look like markup appear as they are.
    check_->setPlainText(check);
    detail_->setPlainText(detail);
}

void frmCheckDetail::Form_Load() {
    modFunctioins::CenterForm(this);
}

void frmCheckDetail::vbOk_MouseDown(int16_t&, int16_t&, float&, float&) {
    Unload();
}

}  // namespace due
