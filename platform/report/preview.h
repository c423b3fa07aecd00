#pragma once
// The report preview: a modal, maximised print-preview window owned by the calling window,
// from which the user prints. Tests install their own service to see what would show.

#include <QDialog>

#include "report/composer.h"
#include "report/document.h"

class QAction;
class QLabel;
class QTimer;
class QToolBar;

namespace report {

class PageView;

// A print-preview window showing a report's pages as they are composed: the first page shows
// at once, the others join it while the window waits for the user (drawn as they come into
// view), and going to a page not yet composed composes up to it. Printing and saving compose
// the rest first, so they always give the whole document. The composer is shown where it is,
// not copied: it must outlive the window, or be let go of first.
class PreviewDialog : public QDialog {
    Q_OBJECT
  public:
    PreviewDialog(PageComposer& pages, QWidget* owner);
    // Shows another report in this window, in place of the one shown.
    void showPages(PageComposer& pages);
    // Lets go of the report shown: composing stops and the window holds no page.
    void releasePages();
    PageComposer& pages() const { return *pages_; }
    PageView* pageView() const { return view_; }
    // Shows the page (0-based), composing up to it first.
    void goToPage(int index);

    // The tool bar's "Print" asks for a printer and prints there.
    QAction* printAction() const { return print_; }

    // The tool bar's "Save As PDF" asks for a file and saves there.
    QAction* savePdfAction() const { return savePdf_; }
    // Writes the document as a PDF file (".pdf" added when missing); a file that cannot be
    // written is reported in a box. False then.
    bool saveAsPdf(QString path);

  private:
    QToolBar* makeToolBar();
    void askAndSavePdf();
    void askAndPrint();
    void showPageNumber(int index);
    // Composes pages for a short while, so that input is not kept waiting.
    void composeSome();
    void composeAll();
    void pagesComposed();

    PageComposer* pages_ = nullptr;
    QTimer* composing_ = nullptr;
    PageView* view_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    QAction* print_ = nullptr;
    QAction* savePdf_ = nullptr;
};

class PreviewService {
  public:
    virtual ~PreviewService() = default;
    // Shows the report the composer lays out (which may have pages left to compose).
    virtual void show(PageComposer& pages, QWidget* owner) = 0;
};

// Shows the report through the installed service (by default a maximised PreviewDialog,
// modal until the user closes it).
void ShowPreview(PageComposer& pages, QWidget* owner);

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
