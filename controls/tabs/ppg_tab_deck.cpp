/*
 * A property page that edits the first selected control through its properties, addressed by name.
 * LoadPage copies the control's values into the fields. Edits in the text boxes and in the Enabled
 * and Show Focus Rect boxes mark the page as changed and wait for ApplyPage, which validates them
 * first. The lists, the mask colour box and the picture buttons write to the control at once. The
 * loading_ flag is shared by these paths: while it is set, changes made to the fields by the page
 * itself are not taken for the user's.
 */
#include "tabs/ppg_tab_deck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "activex/value.h"
#include "com/dispatch.h"
#include "forms/msgbox.h"
#include "gdi/picture.h"
#include "library.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"
#include "tabs/mod_utils.h"

namespace tabs {

const QString ppgTabDeck::kClassId = QStringLiteral("{34C87E75-7577-456A-A0A4-B52534426479}");

namespace {

// Runs during static initialisation and reads kClassId, so it has to stay below that definition:
// within one source file such objects are initialised in the order they are written.
const com::ClassEntry registration(
    controls::serverModule(),
    {com::Guid::parse(ppgTabDeck::kClassId), QStringLiteral("Kestrova_Common_Controls.ppgTabDeck"),
     com::Guid(), com::Guid(), [](QWidget* parent) -> QObject* { return new ppgTabDeck(parent); }});

constexpr int kPreviewSize = 32;

// The object names are more than labels: ValidatePage drops the first three letters to name a box
// in its message, so "txtXRadius" is reported as "XRadius".
template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Five characters are enough for 32767. The box itself accepts any text, so numbers are checked
// later, in ValidatePage.
QLineEdit* numberBox(const char* name) {
    auto* box = named(new QLineEdit, name);
    box->setMaxLength(5);
    return box;
}

// The items must be in the order of the property's values, because the position in the list is
// what gets read and written: "Windows XP" at position 1 stands for TabTheme 1.
QComboBox* list(const char* name, const QStringList& items) {
    auto* combo = named(new QComboBox, name);
    combo->addItems(items);
    return combo;
}

}  // namespace

// Creates the fields, arranges them in two groups and connects the signals last. Fields made
// without a parent get one when their layout is installed or they are added to it.
ppgTabDeck::ppgTabDeck(QWidget* parent) : ax::PropertyPage(QStringLiteral("General"), parent) {
    txtActiveTab = numberBox("txtActiveTab");
    cmdPrevious = named(new QPushButton(QStringLiteral("<")), "cmdPrevious");
    cmdNext = named(new QPushButton(QStringLiteral(">")), "cmdNext");
    txtTabCaption = named(new QLineEdit, "txtTabCaption");
    txtTabCaption->setMaxLength(255);
    chkTabEnabled = named(new QCheckBox(QStringLiteral("Enabled")), "chkTabEnabled");
    picOuter = named(new QLabel, "picOuter");
    // The 4 extra pixels leave a margin of 2 on each side of the 32 pixel preview, which
    // FitPreview adds to its coordinates.
    picOuter->setFixedSize(kPreviewSize + 4, kPreviewSize + 4);
    picOuter->setFrameShape(QFrame::Box);
    // A child of the frame that belongs to no layout, so FitPreview can place it by hand. With
    // scaled contents the picture fills whatever size the label is given.
    imgPreview = named(new QLabel(picOuter), "imgPreview");
    imgPreview->setScaledContents(true);
    cmdAssignPic = named(new QPushButton(QStringLiteral("Assign")), "cmdAssignPic");
    cmdRemovePic = named(new QPushButton(QStringLiteral("Remove")), "cmdRemovePic");
    txtTabCount = numberBox("txtTabCount");
    cboTabStyle = list("cboTabStyle", {"TabbedDialog", "PropertyPages"});
    cboTabTheme = list("cboTabTheme", {"Windows 9x", "Windows XP", "Visual Studio.Net 2003",
                                       "Round Tabs", "Owner Drawn"});
    cboPictureAlignment = list("cboPictureAlignment",
                               {"Left Edge", "Right Edge", "Left of Caption", "Right of Caption"});
    cboPictureSize = list("cboPictureSize", {"Small", "Large"});
    chkUseMaskColor =
        named(new QCheckBox(QStringLiteral("Use Mask Color for Picture")), "chkUseMaskColor");
    cmdSelectMaskColor = named(new QPushButton(QStringLiteral("Select")), "cmdSelectMaskColor");
    chkShowFocusRect = named(new QCheckBox(QStringLiteral("Show Focus Rect")), "chkShowFocusRect");
    txtActiveTabHeight = numberBox("txtActiveTabHeight");
    txtInActiveTabHeight = numberBox("txtInActiveTabHeight");
    txtXRadius = numberBox("txtXRadius");
    txtYRadius = numberBox("txtYRadius");
    lblInfo = named(
        new QLabel(QStringLiteral("* X Radius and Y Radius apply only to  the Round Tabs Theme")),
        "lblInfo");

    auto* tab = new QGroupBox(QStringLiteral(" Tab Specific Properties "));
    auto* t = new QGridLayout(tab);
    t->addWidget(new QLabel(QStringLiteral("Active Tab:")), 0, 0);
    t->addWidget(txtActiveTab, 0, 1);
    t->addWidget(cmdPrevious, 0, 2);
    t->addWidget(cmdNext, 0, 3);
    t->addWidget(new QLabel(QStringLiteral("Caption: ")), 1, 0);
    t->addWidget(txtTabCaption, 1, 1, 1, 3);
    t->addWidget(chkTabEnabled, 2, 1);
    t->addWidget(new QLabel(QStringLiteral("Picture:")), 3, 0);
    t->addWidget(picOuter, 3, 1);
    t->addWidget(cmdAssignPic, 3, 2);
    t->addWidget(cmdRemovePic, 3, 3);
    auto* general = new QGroupBox(QStringLiteral(" General Properties "));
    auto* g = new QGridLayout(general);
    const auto row = [g](int r, const char* label, QWidget* w) {
        g->addWidget(new QLabel(QLatin1String(label)), r, 0);
        g->addWidget(w, r, 1);
    };
    row(0, "Tab Count:", txtTabCount);
    row(1, "Tab Style:", cboTabStyle);
    row(2, "Tab Theme:", cboTabTheme);
    row(3, "Picture Alignment:", cboPictureAlignment);
    row(4, "Picture Size:", cboPictureSize);
    g->addWidget(chkUseMaskColor, 5, 0);
    g->addWidget(cmdSelectMaskColor, 5, 1);
    g->addWidget(chkShowFocusRect, 6, 0);
    row(7, "Active Tab Height:", txtActiveTabHeight);
    row(8, "InActive Tab Height:", txtInActiveTabHeight);
    row(9, "X Radius:", txtXRadius);
    row(10, "Y Radius:", txtYRadius);
    g->addWidget(lblInfo, 11, 0, 1, 2);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tab);
    layout->addWidget(general);

    // textChanged is also emitted when code sets the text, which is why markChanged has to look at
    // loading_.
    for (QLineEdit* box : {txtActiveTab, txtTabCaption, txtTabCount, txtActiveTabHeight,
                           txtInActiveTabHeight, txtXRadius, txtYRadius})
        connect(box, &QLineEdit::textChanged, this,
                rt::handlerForQt(this, &ppgTabDeck::markChanged));
    // clicked comes from the user and not from setChecked, so filling in the boxes does not
    // trigger these handlers.
    connect(chkTabEnabled, &QCheckBox::clicked, this,
            rt::handlerForQt(this, &ppgTabDeck::markChanged));
    connect(chkShowFocusRect, &QCheckBox::clicked, this,
            rt::handlerForQt(this, &ppgTabDeck::markChanged));
    connect(cmdPrevious, &QPushButton::clicked, this, rt::handlerForQt([this] { moveTab(-1); }));
    connect(cmdNext, &QPushButton::clicked, this, rt::handlerForQt([this] { moveTab(1); }));
    connect(cmdAssignPic, &QPushButton::clicked, this,
            rt::handlerForQt(this, &ppgTabDeck::assignPicture));
    connect(cmdRemovePic, &QPushButton::clicked, this,
            rt::handlerForQt(this, &ppgTabDeck::removePicture));
    // activated is emitted when the user picks an item, not when setCurrentIndex is called. The
    // property name is captured as a bare pointer, so callers must pass a string that outlives the
    // page, such as a literal.
    const auto chosen = [this](QComboBox* combo, const char* property) {
        connect(
            combo, &QComboBox::activated, this,
            rt::handlerForQt([this, property](int position) { listChosen(property, position); }));
    };
    chosen(cboTabStyle, "TabStyle");
    chosen(cboTabTheme, "TabTheme");
    chosen(cboPictureAlignment, "PictureAlign");
    chosen(cboPictureSize, "PictureSize");
    connect(chkUseMaskColor, &QCheckBox::clicked, this, rt::handlerForQt([this](bool on) {
                if (loading_) return;
                set("UseMaskColor", on);
                cmdSelectMaskColor->setEnabled(on);
            }));
    connect(cmdSelectMaskColor, &QPushButton::clicked, this, rt::handlerForQt([this] {
                // Moves the frame to its neighbouring page; the page has no colour chooser.
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Backtab,
                              Qt::ControlModifier | Qt::ShiftModifier);
                // A page without a parent is its own window, and the test keeps it from sending
                // the key to itself. sendEvent delivers before it returns, so the event can live
                // on the stack.
                if (QWidget* frame = window(); frame && frame != this)
                    QApplication::sendEvent(frame, &key);
            }));
}

// ---- The first selected control, by name

QObject* ppgTabDeck::control() const {
    // The selection is looked up at each call and not stored. With nothing selected the result is
    // null, which LoadPage, ApplyPage and moveTab check before they read any property.
    const QList<QObject*> selected = SelectedControls();
    return selected.isEmpty() ? nullptr : selected.first();
}
QVariant ppgTabDeck::get(const char* name) const {
    return com::GetProperty(control(), QLatin1String(name));
}
// Reads a property that takes an index, such as TabCaption, by invoking it with the tab number as
// its argument.
QVariant ppgTabDeck::getAt(const char* name, int index) const {
    return com::Invoke(control(), QLatin1String(name), {index});
}
void ppgTabDeck::set(const char* name, const QVariant& value) {
    com::SetProperty(control(), QLatin1String(name), value);
}
// The index goes first and the new value last in the argument list.
void ppgTabDeck::setAt(const char* name, int index, const QVariant& value) {
    com::SetProperty(control(), QLatin1String(name), QVariantList{index, value});
}

// ---- Loading and applying

void ppgTabDeck::LoadPage() {
    if (!control()) return;
    // Setting the texts below emits textChanged; without the flag, merely opening the page would
    // mark it as changed.
    loading_ = true;
    // Caption, picture and enabled state belong to one tab, so they are all read with this same
    // index, which counts from 0.
    const int active = get("ActiveTab").toInt();
    txtTabCount->setText(get("TabCount").toString());
    txtActiveTab->setText(QString::number(active));
    txtTabCaption->setText(getAt("TabCaption", active).toString());
    showPreview(getAt("TabPicture", active));
    chkTabEnabled->setChecked(getAt("TabEnabled", active).toBool());
    cboTabStyle->setCurrentIndex(get("TabStyle").toInt());
    cboTabTheme->setCurrentIndex(get("TabTheme").toInt());
    txtActiveTabHeight->setText(get("ActiveTabHeight").toString());
    txtInActiveTabHeight->setText(get("InActiveTabHeight").toString());
    txtXRadius->setText(get("XRadius").toString());
    txtYRadius->setText(get("YRadius").toString());
    chkShowFocusRect->setChecked(get("ShowFocusRect").toBool());
    const bool mask = get("UseMaskColor").toBool();
    // Set here as well, because setChecked does not emit clicked and the handler that normally
    // enables the button will not run.
    cmdSelectMaskColor->setEnabled(mask);
    chkUseMaskColor->setChecked(mask);
    cboPictureSize->setCurrentIndex(get("PictureSize").toInt());
    cboPictureAlignment->setCurrentIndex(get("PictureAlign").toInt());
    loading_ = false;
}

// Checks the number boxes in turn and stops at the first bad one. Both ways out clear loading_,
// which is set so that writing back the trimmed text does not count as an edit.
bool ppgTabDeck::ValidatePage() {
    loading_ = true;
    // Moves the focus before showing the message, so "active text box" refers to the right one. It
    // returns false so that a check can report and leave in one statement.
    const auto fail = [this](QLineEdit* box, const QString& text, const QString& title = {}) {
        box->setFocus();
        forms::MsgBox(text, forms::vbInformation, title);
        loading_ = false;
        return false;
    };
    for (QLineEdit* box : {txtActiveTab, txtTabCount, txtActiveTabHeight, txtInActiveTabHeight,
                           txtXRadius, txtYRadius}) {
        box->setText(rt::Trim(box->text()));
        if (!rt::IsNumeric(box->text()))
            return fail(box,
                        QStringLiteral("Enter a value between 1 and 32767 in active text box."));
        const double value = rt::Val(box->text());
        if (value < 0 || value > 32767)
            return fail(box, QStringLiteral("Enter a value between 1 and 32767 in '") +
                                 box->objectName().mid(3) + QStringLiteral("' text box."));
    }
    // Tab numbers start at 0: for a control with 3 tabs, 0 to 2 pass and 3 is refused.
    if (rt::Val(txtActiveTab->text()) >= get("TabCount").toInt())
        return fail(txtActiveTab,
                    QStringLiteral("Active tab should be a number between 1 to TabCount -1"),
                    QStringLiteral("Tab Count"));
    loading_ = false;
    return true;
}

// Writes the two fields that belong to a single tab. The index comes from the control and not from
// the text box, so the values go to the tab that is active there.
void ppgTabDeck::ApplyTabFields() {
    const int active = get("ActiveTab").toInt();
    setAt("TabCaption", active, txtTabCaption->text());
    setAt("TabEnabled", active, chkTabEnabled->isChecked());
}

void ppgTabDeck::ApplyPage() {
    // Leaving here writes nothing and does not clear the changed state, so the user can correct
    // the field and apply again.
    if (!control() || !ValidatePage()) return;
    try {
        set("TabCount", rt::CInt(rt::Val(txtTabCount->text())));
        // The tab fields follow the new count, so the active tab is read from the control after it
        // has taken that count.
        ApplyTabFields();
        set("ActiveTabHeight", rt::CInt(rt::Val(txtActiveTabHeight->text())));
        set("InActiveTabHeight", rt::CInt(rt::Val(txtInActiveTabHeight->text())));
        set("XRadius", rt::CInt(rt::Val(txtXRadius->text())));
        set("YRadius", rt::CInt(rt::Val(txtYRadius->text())));
        set("ShowFocusRect", chkShowFocusRect->isChecked());
    } catch (const rt::RuntimeError& e) {
        // A value the control refuses (a tab count of 0) stops the apply there; the page
        // stays changed so that it can be corrected.
        txtTabCount->setFocus();
        forms::MsgBox(e.description(), forms::vbExclamation);
        return;
    }
    // Reached when the control has accepted the values; the error path returns before this point.
    setChanged(false);
}

void ppgTabDeck::moveTab(int step) {
    if (!control()) return;
    const int active = get("ActiveTab").toInt();
    const int count = get("TabCount").toInt();
    // Stops at both ends without wrapping: with 3 tabs, a step forward from 2 or back from 0 does
    // nothing.
    if ((step > 0 && active >= count - 1) || (step < 0 && active <= 0)) return;
    // Saves the caption and enabled state of the tab being left. This must come before ActiveTab
    // changes, or the values would go to the next tab, and before LoadPage replaces the fields.
    if (Changed()) ApplyTabFields();
    set("ActiveTab", active + step);
    LoadPage();
}

// ---- Picture

void ppgTabDeck::showPreview(const QVariant& picture) {
    const gdi::Picture p = ax::toPicture(picture);
    if (p.isNull()) {
        // With no picture the label shrinks to nothing, and there is nothing to remove, so that
        // button is disabled.
        imgPreview->clear();
        imgPreview->resize(0, 0);
        cmdRemovePic->setEnabled(false);
    } else {
        imgPreview->setPixmap(QPixmap::fromImage(p.image()));
        // The label first takes the picture's full size, because FitPreview works from the label's
        // size to decide between centring and shrinking.
        imgPreview->resize(p.pixelWidth(), p.pixelHeight());
        cmdRemovePic->setEnabled(true);
    }
    FitPreview();
}

// Handles the two directions separately: a side of 32 or more is cut to 32, a smaller one is
// centred. A 16 x 48 picture gives x = 16 - 8 = 8 and a height of 32, so with the margin it lies
// at (10, 2), 16 wide and 32 high; its proportions are not kept.
void ppgTabDeck::FitPreview() {
    int w = imgPreview->width(), h = imgPreview->height();
    int x = 0, y = 0;
    if (w >= kPreviewSize)
        w = kPreviewSize;
    else
        x = kPreviewSize / 2 - w / 2;
    if (h >= kPreviewSize)
        h = kPreviewSize;
    else
        y = kPreviewSize / 2 - h / 2;
    imgPreview->setGeometry(x + 2, y + 2, w, h);
}

void ppgTabDeck::assignPicture() {
    const QString path =
        ShowOpenDialog(QApplication::activeWindow(), QString(),
                       QStringLiteral("Image Files|*.jpg;*.gif;*.bmp;*.ico|All Files|*.*|"));
    // An empty path means that the user cancelled, so the tab keeps its picture.
    if (path.isEmpty() || !control()) return;
    const int active = get("ActiveTab").toInt();
    try {
        // Loaded before the control is touched: a file that cannot be read ends in the message
        // below with the old picture still in place.
        const gdi::Picture picture = gdi::Picture::load(path);
        setAt("TabPicture", active, QVariant::fromValue(gdi::Picture()));
        setAt("TabPicture", active, QVariant::fromValue(picture));
        showPreview(QVariant::fromValue(picture));
    } catch (const rt::RuntimeError& e) {
        forms::MsgBox(e.description(), forms::vbExclamation);
    }
}

void ppgTabDeck::removePicture() {
    if (!control()) return;
    // Takes effect at once, without waiting for the page to be applied.
    setAt("TabPicture", get("ActiveTab").toInt(), QVariant::fromValue(gdi::Picture()));
    showPreview({});
}

// Ignores changes made while LoadPage or ValidatePage is filling in the boxes.
void ppgTabDeck::markChanged() {
    if (!loading_) setChanged(true);
}

// Passes the position straight on as the property's value and does not mark the page as changed,
// since nothing is left to apply.
void ppgTabDeck::listChosen(const char* property, int position) {
    if (loading_ || !control()) return;
    set(property, position);
}

}  // namespace tabs
