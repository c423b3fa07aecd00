#include "forms/common_dialog.h"

#include <QFileDialog>
#include <QStringList>

namespace forms {

namespace {

class QtFileDialogs final : public FileDialogService {
  public:
    std::optional<QString> openFile(const OpenFileRequest& request) override {
        QStringList filters;
        for (const auto& [description, patterns] : request.filters) {
            QString qtPatterns = patterns;
            qtPatterns.replace(QLatin1Char(';'), QLatin1Char(' '));
            filters << description + QStringLiteral(" (") + qtPatterns + QLatin1Char(')');
        }
        const QString path = QFileDialog::getOpenFileName(
            request.owner, request.title, request.initialFolder, filters.join(QLatin1String(";;")));
        if (path.isEmpty()) return std::nullopt;
        return path;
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

}  // namespace forms
