#pragma once
// The report preview: a modal, maximised print-preview window owned by the calling window,
// from which the user prints. Tests install their own service to see what would show.

#include <QPrintPreviewDialog>

#include "report/document.h"

namespace report {

// A print-preview window showing the document's pages; printing from it prints them.
class PreviewDialog : public QPrintPreviewDialog {
    Q_OBJECT
  public:
    PreviewDialog(Document document, QWidget* owner);
    const Document& document() const { return document_; }

    // The tool bar's "Save As PDF" asks for a file and saves there.
    QAction* savePdfAction() const { return savePdf_; }
    // Writes the document as a PDF file (".pdf" added when missing); a file that cannot be
    // written is reported in a box. False then.
    bool saveAsPdf(QString path);

  private:
    void askAndSavePdf();

    Document document_;
    QAction* savePdf_ = nullptr;
};

class PreviewService {
  public:
    virtual ~PreviewService() = default;
    virtual void show(const Document& document, QWidget* owner) = 0;
};

// Shows the document through the installed service (by default a maximised PreviewDialog,
// modal until the user closes it).
void ShowPreview(const Document& document, QWidget* owner);

// Installs a service for as long as the object lives; the previous one comes back after.
class ScopedPreviewService {
  public:
    explicit ScopedPreviewService(PreviewService& service);
    ~ScopedPreviewService();
    ScopedPreviewService(const ScopedPreviewService&) = delete;
    ScopedPreviewService& operator=(const ScopedPreviewService&) = delete;

  private:
    PreviewService* previous_;
};

}  // namespace report
