#include "report/preview.h"

#include <QAction>
#include <QFileDialog>
#include <QPrinter>
#include <QToolBar>

#include "forms/msgbox.h"
#include "report/output.h"

namespace report {

namespace {

class DialogPreview final : public PreviewService {
  public:
    void show(const Document& document, QWidget* owner) override {
        PreviewDialog dialog(document, owner);
        dialog.setWindowState(Qt::WindowMaximized);
        dialog.exec();
    }
};

PreviewService*& installed() {
    static DialogPreview dialogs;
    static PreviewService* service = &dialogs;
    return service;
}

}  // namespace

PreviewDialog::PreviewDialog(Document document, QWidget* owner)
    : QPrintPreviewDialog(owner), document_(std::move(document)) {
    setWindowTitle(document_.caption);
    if (printer()) {
        printer()->setFullPage(true);
        printer()->setDocName(document_.caption);
    }
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { printDocument(document_, *target); });
    savePdf_ = new QAction(tr("Save As PDF"), this);
    connect(savePdf_, &QAction::triggered, this, &PreviewDialog::askAndSavePdf);
    if (auto* toolBar = findChild<QToolBar*>()) {
        toolBar->addSeparator();
        toolBar->addAction(savePdf_);
    }
}

void PreviewDialog::askAndSavePdf() {
    const QString path = QFileDialog::getSaveFileName(this, savePdf_->text(),
                                                      document_.caption + QStringLiteral(".pdf"),
                                                      tr("PDF files (*.pdf)"));
    if (!path.isEmpty()) saveAsPdf(path);
}

bool PreviewDialog::saveAsPdf(QString path) {
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
    if (writePdf(document_, path)) return true;
    forms::MsgBox(QStringLiteral("The report could not be written to ") + path,
                  forms::vbExclamation);
    return false;
}

void ShowPreview(const Document& document, QWidget* owner) {
    installed()->show(document, owner);
}

ScopedPreviewService::ScopedPreviewService(PreviewService& service) : previous_(installed()) {
    installed() = &service;
}

ScopedPreviewService::~ScopedPreviewService() {
    installed() = previous_;
}

}  // namespace report
