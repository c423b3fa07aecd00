/*
 * Turns number-coded message box styles into Qt dialogues and the pressed button back into a
 * number. The free functions fill in a missing title, build a request and hand it to the service
 * in use, which is the installed one or else the Qt one. The request splits the style: 292 (4 + 32
 * + 256) gives Yes and No, the question icon and the second button as default.
 */
#include "forms/msgbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace forms {
namespace {

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int answer;
};

// The order matters: the default button is picked by its position in this list. An unknown set
// gets a lone OK, so the list is never empty.
std::vector<ButtonSpec> buttonsOf(int set) {
    switch (set) {
        case vbOKCancel:
            return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        case vbAbortRetryIgnore:
            return {{QMessageBox::Abort, vbAbort},
                    {QMessageBox::Retry, vbRetry},
                    {QMessageBox::Ignore, vbIgnore}};
        case vbYesNoCancel:
            return {{QMessageBox::Yes, vbYes},
                    {QMessageBox::No, vbNo},
                    {QMessageBox::Cancel, vbCancel}};
        case vbYesNo:
            return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        case vbRetryCancel:
            return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        default:
            return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon iconOf(int icon) {
    // Compared as a whole value, not bit by bit: vbExclamation (48) is vbCritical and vbQuestion
    // (16 + 32) together.
    switch (icon) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The answer a box gives when closed without a button: Cancel where there is one.
int closeAnswer(int set) {
    switch (set) {
        case vbOKOnly:
            return vbOK;
        case vbYesNo:
            return vbNo;
        case vbAbortRetryIgnore:
            return vbAbort;
        default:
            return vbCancel;
    }
}

// The window frame draws the title beside its icon and buttons; a box with a short prompt
// ("Not Available") would be narrower than its title needs and the frame would cut it. The box
// is made at least as wide as the title in the frame's bold face beside that room.
void keepTitleWhole(QMessageBox& box) {
    constexpr int kFrameRoom = 120;  // the frame's icon, buttons and margins
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kFrameRoom;
    // An empty row of no height across all columns forces the width: a title of 200 pixels asks
    // for 320. The grid owns the spacer. With a layout of another kind the box keeps its own
    // width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

class QtMessageBoxes final : public MessageBoxService {
  public:
    int messageBox(const MessageBoxRequest& r) override {
        QMessageBox box(iconOf(r.icon()), r.title, r.prompt, QMessageBox::NoButton,
                        QApplication::activeWindow());
        const auto specs = buttonsOf(r.buttons());
        for (const auto& s : specs)
            box.addButton(s.button);
        // Held within the buttons shown: asking for the third of two gives the second. The
        // subtraction relies on a list that is not empty.
        const size_t def = std::min(size_t(r.defaultButton()), specs.size() - 1);
        box.setDefaultButton(specs[def].button);
        keepTitleWhole(box);
        const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
        for (const auto& s : specs)
            if (s.button == pressed) return s.answer;
        // Reached when exec() returns none of the buttons offered.
        return closeAnswer(r.buttons());
    }

    std::optional<QString> inputBox(const InputBoxRequest& r) override {
        bool ok = false;
        const QString text = QInputDialog::getText(
            QApplication::activeWindow(), r.title, r.prompt,
            r.masked ? QLineEdit::Password : QLineEdit::Normal, r.defaultText, &ok);
        // Tells a cancel from an empty text that was confirmed with OK.
        if (!ok) return std::nullopt;
        return text;
    }

    void beep() override { QApplication::beep(); }
};

// Not owned: whoever installs a service must keep it alive until another, or nullptr, replaces it.
MessageBoxService* installed = nullptr;

// Applied before the request is built, so a replacement service sees the same title as the Qt
// boxes.
QString titleOr(const QString& title) {
    return title.isEmpty() ? applicationTitle() : title;
}

}  // namespace

MessageBoxService& messageBoxService() {
    static QtMessageBoxes qtBoxes;
    return installed ? *installed : qtBoxes;
}

void setMessageBoxService(MessageBoxService* service) {
    installed = service;
}

QString applicationTitle() {
    return QCoreApplication::applicationName();
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    return messageBoxService().messageBox({prompt, style, titleOr(title)});
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    // Cancel and a confirmed empty text become the same here; PasswordBox passes the optional on
    // and keeps them apart.
    return messageBoxService()
        .inputBox({prompt, titleOr(title), defaultText, false})
        .value_or(QString());
}

std::optional<QString> PasswordBox(const QString& prompt, const QString& title) {
    return messageBoxService().inputBox({prompt, titleOr(title), {}, true});
}

void Beep() {
    messageBoxService().beep();
}

}  // namespace forms
