/*
 * Adds a Yes/No drop-down to the reference window and keeps it in step with the entry box beneath
 * it. A choice writes "True", "False" or nothing into the box, and a text arriving in the box,
 * such as a loaded record's, sets what the drop-down shows. The box stays the one place the value
 * is kept.
 */
#include "registers/services_window.h"

#include "activex/extender.h"
#include "activex/text_box.h"
#include "forms/combo_box.h"

namespace registers {

namespace {
// Stands for "nothing chosen": it is compared with as well as shown, and it matches an empty box.
const QString kPrompt = QStringLiteral("Select ...");
}

frmServices::frmServices()
    : ReferenceWindow({QStringLiteral("frmServices"),
                       QStringLiteral("Create Services"),
                       QStringLiteral("Create Services"),
                       0xE0E0E0,
                       QStringLiteral("tblServices"),
                       QStringLiteral("Service_Id"),
                       {{QStringLiteral("Service Id"), QStringLiteral("AUTO")},
                        {QStringLiteral("Service"), QStringLiteral("Required")},
                        {QStringLiteral("Out Sourced"), QStringLiteral("Required")},
                        {QStringLiteral("Managed By"), QStringLiteral("Required")}},
                       QStringLiteral("rptServices"),
                       DrillDown::None}) {
    // The base constructor has already built the boxes, so the drop-down can take over the parent
    // and the exact place of this one.
    ax::TextBox* outSourced = box(2);
    ax::Extender at(outSourced);
    cmbYesNo = add<forms::ComboBox>(outSourced->parentWidget(), QStringLiteral("cmbObject"),
                                    {at.Left(), at.Top(), at.Width(), at.Height()}, 2);
    ax::Extender(cmbYesNo).setTag(QStringLiteral("Required"));
    cmbYesNo->raise();  // covers the box it writes
    connect(cmbYesNo, &forms::ComboBox::Click, this, [this] { cmbObject_Click(2); });
    // The two handlers call on each other's control, and the values map back to themselves: No
    // writes False, and False shows No.
    connect(outSourced, &ax::TextBox::Change, this, [this] { txtObject_Change(2); });
}

// Replaces the base's loading without calling it, so a step added there has to be added here too.
void frmServices::Form_Load() {
    initFunctions();
    InitTableInfo();
    FillYesNoList();
    fillGrid();
}

// Adds to the list without clearing it, so a second call would double the entries.
void frmServices::FillYesNoList() {
    cmbYesNo->AddItem(kPrompt);
    cmbYesNo->AddItem(QStringLiteral("Yes"));
    cmbYesNo->AddItem(QStringLiteral("No"));
}

// Any choice other than the prompt and "No" is written as "True".
void frmServices::cmbObject_Click(int index) {
    const QString choice = cmbYesNo->Text();
    if (choice != kPrompt)
        box(index)->setText(choice == QLatin1String("No") ? QStringLiteral("False")
                                                          : QStringLiteral("True"));
    else
        box(index)->setText(QString());
}

// Only the exact text "False" shows as No. An empty or blank box goes back to the prompt, and
// anything else shows as Yes.
void frmServices::txtObject_Change(int index) {
    if (index != 2) return;
    const QString text = box(index)->Text().trimmed();
    if (text.isEmpty())
        cmbYesNo->setText(kPrompt);
    else
        cmbYesNo->setText(text == QLatin1String("False") ? QStringLiteral("No")
                                                         : QStringLiteral("Yes"));
}

}  // namespace registers
