#pragma once
// A transparent label placed on a window, the way the start-up windows lay out their text.

#include <QRectF>
#include <QString>

namespace ax {
class Label;
}
namespace forms {
class Form;
}

namespace shell {

ax::Label* AddLabel(forms::Form& form, const QString& name, const QString& caption, QRectF twips);

}  // namespace shell
