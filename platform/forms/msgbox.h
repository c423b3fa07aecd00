#pragma once
// Message boxes, input boxes and the beep, through one replaceable service so that
// every dialogue can be answered by a test (testsupport's ScriptedMessageBoxes).

#include <QString>
#include <optional>

namespace forms {

// Button sets, icons and default buttons, combined by adding them.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

struct MessageBoxRequest {
    QString prompt;
    int style = vbOKOnly;
    QString title;  // already resolved: never empty

    int buttons() const { return style & 0x0F; }
    int icon() const { return style & 0xF0; }
    int defaultButton() const { return (style & 0xF00) >> 8; }  // 0-based
};

struct InputBoxRequest {
    QString prompt;
    QString title;  // already resolved: never empty
    QString defaultText;
    bool masked = false;  // a password: typed characters are not shown
};

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> inputBox(const InputBoxRequest& request) = 0;
    virtual void beep() = 0;
};

// The service in use: the Qt dialogues unless another was installed. Installing
// nullptr restores the Qt dialogues.
MessageBoxService& messageBoxService();
void setMessageBoxService(MessageBoxService* service);

// The application's title (QCoreApplication::applicationName), used when no title is given.
QString applicationTitle();

// Shows a box and answers the button pressed (vbOK, vbYes ...).
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});

// Asks for a line of text; an empty text when the user cancels, as the system's box does.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// The same for a password: typed characters are hidden and cancel is told apart.
std::optional<QString> PasswordBox(const QString& prompt, const QString& title = {});

void Beep();

}  // namespace forms
