#pragma once
// The common open-file dialog through one replaceable service, so that a test can answer it.

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class QWidget;

namespace forms {

struct OpenFileRequest {
    QWidget* owner = nullptr;
    QString title;
    QString initialFolder;                   // empty: the dialog's own choice
    QList<QPair<QString, QString>> filters;  // description and patterns ("*.bmp;*.ico")
};

class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    // The chosen file's path, or nullopt when the user cancels.
    virtual std::optional<QString> openFile(const OpenFileRequest& request) = 0;
};

// The service in use: the Qt dialogue unless another was installed; nullptr restores it.
FileDialogService& fileDialogService();
void setFileDialogService(FileDialogService* service);

std::optional<QString> GetOpenFileName(const OpenFileRequest& request);

}  // namespace forms
