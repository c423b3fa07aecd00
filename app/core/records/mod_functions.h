#pragma once
// modFunctioins: the helpers every record window and the record-form engine share: entry
// box colours, styling at load, the progress bar, clearing, button states of each mode,
// row selection into the boxes, the required-field check with its blinking alert icon, key
// generation, centring, the numeric-key filter, the text splitter and the staff photograph.
// Helpers that style, clear, colour, set button states, blink and centre pass over controls
// a window lacks and ignore every error.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/mod_db.h"

class QWidget;

namespace ax {
class Image;
class Label;
class TextBox;
}  // namespace ax
namespace forms {
class Form;
}

namespace modFunctioins {

// Control arrays in index order; an empty array stands for "none" (the window's own is used
// where a helper has a default).
using TextBoxes = std::vector<ax::TextBox*>;
using Labels = std::vector<ax::Label*>;
using Images = std::vector<ax::Image*>;

// Colours (OLE).
constexpr uint32_t kFocusColor = 0xFFECEC;
constexpr uint32_t kBoxColor = 0xFFFFFF;
constexpr uint32_t kLabelColor = 0xFF0000;
constexpr uint32_t kWindowColor = 0xFDE6E3;

// Module state, one copy for the program.
extern bool ProgressComplete;
extern modDB::RecordsetPtr HelperRecordset;
// The pause of each progress step (40 ms without yielding); tests shorten it.
void setProgressPause(std::function<void()> pause);

// The window's arrays by name.
TextBoxes textBoxesOf(forms::Form* window, const QString& name = QStringLiteral("txtObject"));
Labels labelsOf(forms::Form* window, const QString& name = QStringLiteral("lblObject"));
Images imagesOf(forms::Form* window, const QString& name = QStringLiteral("imgAlert"));
// The element with the array index; nullptr when there is none.
template <class T>
T* elementAt(const std::vector<T*>& array, int index);

void StepProgress(forms::Form* window, int16_t steps);
void HighlightTextBox(forms::Form* window, int first, int last, TextBoxes boxes = {});
void UnhighlightTextBox(forms::Form* window, int first, int last, TextBoxes boxes = {});
void StyleButtons(forms::Form* window);
void StyleControls(forms::Form* window);
void ClearTextBoxes(TextBoxes boxes, forms::Form* window);
void ClearControls(forms::Form* window, int first, int last, TextBoxes boxes = {});
void SetButtonStates(forms::Form* window, QWidget* frame = nullptr, QWidget* view = nullptr,
                     TextBoxes boxes = {}, Images alerts = {});
void ResetButtons(forms::Form* window);
void HideAlerts(forms::Form* window, Images alerts = {});
void TagLabelsWithFieldNames(forms::Form* window, Labels labels = {});
// False when the user chose to stay in New or Edit mode.
bool LoadSelectedRecord(forms::Form* window, const QString& table, const QString& keyField,
                        const QString& extraCriteria = {}, QWidget* view = nullptr,
                        TextBoxes boxes = {}, Labels labels = {});
// True when a box tagged "Required" is empty; its alert icon then blinks.
bool ValidateRequired(forms::Form* window, TextBoxes boxes, const Images& alerts, int16_t& first,
                      int16_t& last);
// The alert blink: the icon that blinks, of which window, and the two values the blink keeps
// between its steps. The pick list, whose timer ticks it, holds the one blink: a new alert
// moves the running blink, and the blink ends when that window goes.
struct AlertBlink {
    int16_t AlertIndex = 0;
    QPointer<forms::Form> AlertForm;
    std::vector<QPointer<ax::Image>> AlertImages;
    int16_t ticks = 0;
    bool visible = false;
};
void SetAlert(forms::Form* window, int16_t index, const QString& message, Images alerts = {});
// One step of the blink; false when it has ended, its icon left visible.
bool BlinkAlerts(AlertBlink& blink);
void YieldEvents(forms::Form* window);
QString NextNumber(const QString& prefix, const QString& keyQuery);
QString NextPrefixedId(const QString& prefix, const QString& keyQuery, const QString& head,
                       const QString& keyField, const QString& suffix = {});
void CenterForm(forms::Form* window);
void NumericKeys(int& keyAscii);
void SplitString(const QString& text, QStringList& parts, QString& delimiter);
void UploadPicture(ax::Image* image, float limitKilobytes);
void BindPicture(ax::Image* image, const QString& query, const QString& field,
                 modDB::RecordsetPtr recordset = nullptr);
void ReadFileToField(ado::Recordset& recordset, const QString& field, const QString& path);
void SavePhotograph(forms::Form* window, ado::Recordset& recordset);
void RemoveFile(const QString& path);

}  // namespace modFunctioins
