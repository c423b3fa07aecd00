#pragma once
// The report preview: a modal, maximised print-preview window owned by the calling window,
// from which the user prints. Tests install their own service to see what would show.

#include <QDialog>

#include "report/document.h"

class QAction;
class QLabel;

namespace report {

class PageView;

// A print-preview window showing the document's pages (drawn as they come into view, so a
// long report shows at once); printing from it prints them. The document is shown where it
// is, not copied: it must outlive the window.
class PreviewDialog : public QDialog {
    Q_OBJECT
  public:
    PreviewDialog(const Document& document, QWidget* owner);
    const Document& document() const { return document_; }
    PageView* pageView() const { return view_; }

    // The tool bar's "Print" asks for a printer and prints there.
    QAction* printAction() const { return print_; }

    // The tool bar's "Save As PDF" asks for a file and saves there.
    QAction* savePdfAction() const { return savePdf_; }
    // Writes the document as a PDF file (".pdf" added when missing); a file that cannot be
    // written is reported in a box. False then.
    bool saveAsPdf(QString path);

  private:
    void askAndSavePdf();
    void askAndPrint();
    void showPageNumber(int index);

    const Document& document_;
    PageView* view_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    QAction* print_ = nullptr;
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
