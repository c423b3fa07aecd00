/*
 * Creates the label through the form's add, then sets its caption and a see-through background.
 */
#include "core/shell/form_label.h"

#include "activex/label.h"
#include "forms/form.h"

namespace shell {

ax::Label* AddLabel(forms::Form& form, const QString& name, const QString& caption, QRectF twips) {
    auto* label = form.add<ax::Label>(name, twips);
    label->setCaption(caption);
    label->setBackStyle(0);
    return label;
}

}  // namespace shell
