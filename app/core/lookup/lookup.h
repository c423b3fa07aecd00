#pragma once
// The look-up pop-ups: the pick list frmQuickSearch (type-ahead rows of a look-up query
// under a text box; also the home of the placeholder picture, the alert-blink timer and the
// open-file dialog) and the quick edit frmQE (a small look-up table edited in a data grid).

#include <QPointer>
#include <QString>

class QWidget;

namespace ax {
class Image;
class TextBox;
}  // namespace ax
namespace forms {
class Form;
}
namespace gdi {
class Picture;
}

namespace modFunctioins {

// Who receives a pick, as the most recent ShowLookup set it.
extern QPointer<ax::TextBox> LookupTarget;
extern QPointer<ax::TextBox> LookupSecondTarget;
extern bool LookupFillSecond;
extern QString LookupQuery;

// From a text box's key-release handler. `queryHead` ends in the opening quote of the
// comparison; the typed text is quoted safely into it, and on return it holds the query.
void ShowLookup(forms::Form* window, ax::TextBox* typingBox, QString& queryHead,
                const QString& orderField, float topOffset, float leftOffset, int& keyCode,
                bool showAll, ax::TextBox* target, QString& suffix, bool fillSecond,
                bool widenSecondColumn, bool widenFirstColumn);
void ShowQuickEdit(forms::Form* window, const QString& query, QWidget* anchor, float topOffset,
                   float leftOffset);
void HideLookupForms();
// The alert-blink timer tmrAlert of frmQuickSearch (100 ms).
void startAlertTimer();
void stopAlertTimer();
void ClearPicture(ax::Image* image);
// The placeholder picture: a white head-and-shoulders silhouette on pale blue-grey.
const gdi::Picture& noPicture();

}  // namespace modFunctioins

namespace core {
// Registers frmQuickSearch and frmQE.
void registerLookupWindows();
}  // namespace core
