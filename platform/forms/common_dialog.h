#pragma once
// The common open- and save-file dialogs through one replaceable service, so that a test can
// answer them. When the Qt dialogue closes, the window that opened it is the active one again,
// with the focus it had.

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class QWidget;

namespace forms {

using FileFilters = QList<QPair<QString, QString>>;  // description and patterns ("*.bmp;*.ico")

struct OpenFileRequest {
    QWidget* owner = nullptr;
    QString title;
    QString initialFolder;  // empty: the dialog's own choice
    FileFilters filters;
};

struct SaveFileRequest {
    QWidget* owner = nullptr;
    QString title;
    QString initialPath;  // the folder, or the file offered
    FileFilters filters;
    // Added to a name typed without any suffix ("pdf"), before the dialog asks whether to replace
    // a file of that name: the name answered is the one the question was about.
    QString defaultSuffix;
};

class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    // The chosen file's path, or nullopt when the user cancels.
    virtual std::optional<QString> openFile(const OpenFileRequest& request) = 0;
    // The file to write, its replacement agreed to when it exists; nullopt when the user
    // cancels, as a service that answers the open-file dialog alone does.
    virtual std::optional<QString> saveFile(const SaveFileRequest&) { return std::nullopt; }
};

// The service in use: the Qt dialogue unless another was installed; nullptr restores it.
FileDialogService& fileDialogService();
void setFileDialogService(FileDialogService* service);

std::optional<QString> GetOpenFileName(const OpenFileRequest& request);
std::optional<QString> GetSaveFileName(const SaveFileRequest& request);

}  // namespace forms
