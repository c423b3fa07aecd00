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

struct AlertBlink;

// Who receives a pick from the list, as the most recent ShowLookup set it; the list holds it.
struct LookupPick {
    QPointer<ax::TextBox> LookupTarget;
    QPointer<ax::TextBox> LookupSecondTarget;
    bool LookupFillSecond = false;
    QString LookupQuery;  // the look-up query before its "where", which View All runs
};

// From a text box's key-release handler. `queryHead` ends in the opening quote of the
// comparison; the typed text is quoted safely into it, and on return it holds the query.
void ShowLookup(forms::Form* window, ax::TextBox* typingBox, QString& queryHead,
                const QString& orderField, float topOffset, float leftOffset, int& keyCode,
                bool showAll, ax::TextBox* target, QString& suffix, bool fillSecond,
                bool widenSecondColumn, bool widenFirstColumn);
void ShowQuickEdit(forms::Form* window, const QString& query, QWidget* anchor, float topOffset,
                   float leftOffset);
void HideLookupForms();
// Starts the alert-blink timer tmrAlert of frmQuickSearch (100 ms), loading the window; the
// blink it ticks.
AlertBlink& startAlertBlink();
void ClearPicture(ax::Image* image);
// The placeholder picture: a white head-and-shoulders silhouette on pale blue-grey.
const gdi::Picture& noPicture();

}  // namespace modFunctioins

namespace core {
// Registers frmQuickSearch and frmQE.
void registerLookupWindows();
}  // namespace core
