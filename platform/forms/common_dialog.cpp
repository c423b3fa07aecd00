#include "forms/common_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QStringList>

namespace forms {

namespace {

QString filterText(const FileFilters& filters) {
    QStringList texts;
    for (const auto& [description, patterns] : filters) {
        QString qtPatterns = patterns;
        qtPatterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        texts << description + QStringLiteral(" (") + qtPatterns + QLatin1Char(')');
    }
    return texts.join(QLatin1String(";;"));
}

// Qt's file dialog asks its own questions (whether to replace a file, a name not found) in
// message boxes from within accept(). When one closes and the dialog stays for another name, the
// dialog is made the active window again: the window manager can leave no window active once the
// question has gone, and the keys the user goes on with would reach nothing.
class FileDialog final : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    void accept() override {
        QFileDialog::accept();
        if (isVisible()) activateWindow();
    }
};

// Runs a file dialog modally. Once it and the question it may have asked have closed, the window
// that opened it is made active again, its focus where it was, for the same reason: Escape to
// stop what the answer started would go nowhere.
int execGivingBackTheFocus(QFileDialog& dialog, QWidget* owner) {
    const QPointer<QWidget> window = owner ? owner->window() : QApplication::activeWindow();
    const QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;
    const int result = dialog.exec();
    if (window && window->isVisible()) {
        window->activateWindow();
        if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

class QtFileDialogs final : public FileDialogService {
  public:
    std::optional<QString> openFile(const OpenFileRequest& request) override {
        FileDialog dialog(request.owner, request.title, request.initialFolder,
                          filterText(request.filters));
        dialog.setFileMode(QFileDialog::ExistingFile);
        return chosen(dialog, request.owner);
    }

    std::optional<QString> saveFile(const SaveFileRequest& request) override {
        FileDialog dialog(request.owner, request.title, request.initialPath,
                          filterText(request.filters));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(request.defaultSuffix);
        return chosen(dialog, request.owner);
    }

  private:
    static std::optional<QString> chosen(QFileDialog& dialog, QWidget* owner) {
        if (execGivingBackTheFocus(dialog, owner) != QDialog::Accepted) return std::nullopt;
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
        return files.front();
    }
};

FileDialogService*& installed() {
    static FileDialogService* service = nullptr;
    return service;
}

}  // namespace

FileDialogService& fileDialogService() {
    static QtFileDialogs qtDialogs;
    return installed() ? *installed() : qtDialogs;
}

void setFileDialogService(FileDialogService* service) {
    installed() = service;
}

std::optional<QString> GetOpenFileName(const OpenFileRequest& request) {
    return fileDialogService().openFile(request);
}

std::optional<QString> GetSaveFileName(const SaveFileRequest& request) {
    return fileDialogService().saveFile(request);
}

}  // namespace forms
