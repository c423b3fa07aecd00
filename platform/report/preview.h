#pragma once
// The report preview: a modal, maximised print-preview window owned by the calling window,
// from which the user prints. Tests install their own service to see what would show.

#include <QDialog>
#include <QElapsedTimer>
#include <memory>

#include "report/composer.h"
#include "report/document.h"

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;

namespace report {

class PageOutput;
class PageView;

// A print-preview window showing a report's pages as they are composed: the first page shows
// at once, the others join it while the window waits for the user (drawn as they come into
// view), and going to a page not yet composed composes up to it. Printing and saving compose
// the rest first, so they always give the whole document, and write it a few pages at a time
// while the window goes on, its status showing how far they have got. Escape or the status's
// Cancel stops a save, closing the window stops it and closes; a print to a printer, which
// cannot be taken back, goes on to its end (the window closes then, when it was closed). The
// composer is shown where it is, not copied: it must outlive the window, or be let go of
// first.
class PreviewDialog : public QDialog {
    Q_OBJECT
  public:
    PreviewDialog(PageComposer& pages, QWidget* owner);
    ~PreviewDialog() override;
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

    // The tool bar's "Save As PDF" asks for a file and saves there, under the name the file box
    // answered (".pdf" added there to a name without a suffix, before it asks whether to replace).
    QAction* savePdfAction() const { return savePdf_; }
    // Starts saving the document as a PDF file (".pdf" added when missing); the file takes the
    // pages once every one is written. A file that cannot be written is reported in a box, at
    // once or at the end. False when the save could not start.
    bool saveAsPdf(QString path);
    // Whether a save or a print is under way.
    bool isWriting() const { return output_ != nullptr; }
    // Closes the window, stopping a save or print under way (a print that cannot be stopped
    // closes it once it is over).
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QToolBar* makeToolBar();
    QStatusBar* makeStatusBar();
    void askAndSavePdf();
    void askAndPrint();
    bool writePdf(const QString& path);
    void showPageNumber(int index);
    // Composes pages for a short while, so that input is not kept waiting.
    void composeSome();
    void composeAll();
    void pagesComposed();
    // Writes the output's pages a turn at a time; none is `fileName` that cannot be written.
    bool startWriting(std::unique_ptr<PageOutput> output, const QString& fileName);
    void writeSome();
    void showWritingProgress();
    void finishWriting();
    // Stops the save or print under way when it can be stopped: its file is not written.
    void stopWriting();
    // The output is let go of, written or not.
    void endWriting();

    PageComposer* pages_ = nullptr;
    QTimer* composing_ = nullptr;
    PageView* view_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    QAction* print_ = nullptr;
    QAction* savePdf_ = nullptr;
    std::unique_ptr<PageOutput> output_;
    QTimer* writing_ = nullptr;
    QStatusBar* status_ = nullptr;
    QLabel* writingPage_ = nullptr;
    QProgressBar* writingBar_ = nullptr;
    QPushButton* cancelWriting_ = nullptr;
    QElapsedTimer progressShown_;
    bool closeWhenWritten_ = false;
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
