#include "report/preview.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>
#include <utility>

#include "forms/common_dialog.h"
#include "forms/freed_memory.h"
#include "forms/msgbox.h"
#include "report/page_output.h"
#include "report/page_view.h"
#include "runtime/unhandled_error.h"

namespace report {

namespace {

// How long one turn of composing or writing in the background may keep input waiting.
constexpr qint64 kTurnMs = 15;
// How often the status shows how far a save or print has got: drawn after every turn, it made
// a save a tenth slower.
constexpr qint64 kProgressMs = 50;

void cannotWrite(const QString& fileName) {
    forms::MsgBox(QStringLiteral("The report could not be written to ") + fileName,
                  forms::vbExclamation);
}

// The preview's window is kept, hidden, between reports, with its tool bar and page view: a new
// window would be built, mapped and maximised again, and its screen-sized back buffer filled
// afresh page by page, before the user saw the report.
class DialogPreview final : public PreviewService {
  public:
    void show(PageComposer& pages, QWidget* owner) override {
        std::unique_ptr<PreviewDialog> own;
        PreviewDialog* dialog = kept_;
        if (dialog && dialog->isVisible()) {  // a preview over the preview has its own window
            own = std::make_unique<PreviewDialog>(pages, owner);
            dialog = own.get();
        } else if (dialog) {
            dialog->showPages(pages);
        } else {
            dialog = kept_ = new PreviewDialog(pages, nullptr);
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, dialog,
                             rt::handlerForQt([dialog] { dialog->deleteLater(); }));
        }
        if (dialog == kept_) ownedBy(*dialog, owner);
        const QPointer<QWidget> opener = owner ? owner->window() : nullptr;
        dialog->setWindowState(Qt::WindowMaximized);
        dialog->exec();
        dialog->releasePages();  // the composer goes with the caller
        // The window that opened the preview is active again, as after a file box: the window
        // manager can leave none active once the preview has gone, and keys would reach nothing.
        if (opener && opener->isVisible()) opener->activateWindow();
        forms::returnFreedMemoryWhenQuiet();
    }

  private:
    // The kept window is owned by each calling window in turn, for the window manager (kept
    // above it, given back the focus after it), without being deleted with it.
    static void ownedBy(PreviewDialog& dialog, QWidget* owner) {
        QWindow* ownerWindow = nullptr;
        if (owner) {
            owner->window()->winId();
            ownerWindow = owner->window()->windowHandle();
        }
        dialog.winId();
        dialog.windowHandle()->setTransientParent(ownerWindow);
    }

    QPointer<PreviewDialog> kept_;
};

PreviewService*& installed() {
    static DialogPreview dialogs;
    static PreviewService* service = &dialogs;
    return service;
}

}  // namespace

PreviewDialog::PreviewDialog(PageComposer& pages, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("ReportPreview"));
    setSizeGripEnabled(true);
    resize(800, 600);
    composing_ = new QTimer(this);
    connect(composing_, &QTimer::timeout, this,
            rt::handlerForQt(this, &PreviewDialog::composeSome));
    writing_ = new QTimer(this);
    connect(writing_, &QTimer::timeout, this, rt::handlerForQt(this, &PreviewDialog::writeSome));
    view_ = new PageView(nullptr, this);
    view_->setObjectName(QStringLiteral("PageView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeToolBar());
    layout->addWidget(view_, 1);
    layout->addWidget(makeStatusBar());
    connect(view_, &PageView::currentPageChanged, this, &PreviewDialog::showPageNumber);
    // The rest is composed once the first page is on the screen: a turn of composing run
    // while the window is still being mapped would hold back the page the user waits for.
    connect(view_, &PageView::firstPainted, this, rt::handlerForQt([this] {
                if (pages_ && !pages_->finished()) composing_->start(0);
            }));
    showPages(pages);
}

PreviewDialog::~PreviewDialog() = default;

QToolBar* PreviewDialog::makeToolBar() {
    auto* toolBar = new QToolBar(this);
    toolBar->setMovable(false);
    // Texts for what a user looks for by name, pictures (with the name as tip) for paging.
    auto pictured = [this, toolBar](QStyle::StandardPixmap picture, const QString& name,
                                    auto slot) {
        toolBar->addAction(style()->standardIcon(picture), name, this, rt::handlerForQt(slot));
    };
    print_ =
        toolBar->addAction(tr("Print"), this, rt::handlerForQt(this, &PreviewDialog::askAndPrint));
    toolBar->addSeparator();
    toolBar->addAction(tr("Fit width"), view_, &PageView::fitWidth);
    toolBar->addAction(tr("Fit page"), view_, &PageView::fitPage);
    toolBar->addAction(tr("Zoom in"), this, [this] { view_->setZoom(view_->zoom() * 1.25); });
    toolBar->addAction(tr("Zoom out"), this, [this] { view_->setZoom(view_->zoom() / 1.25); });
    toolBar->addSeparator();
    pictured(QStyle::SP_MediaSkipBackward, tr("First page"), [this] { goToPage(0); });
    pictured(QStyle::SP_MediaSeekBackward, tr("Previous page"),
             [this] { goToPage(view_->currentPage() - 1); });
    pageNumber_ = new QLabel(toolBar);
    pageNumber_->setObjectName(QStringLiteral("lblPageNumber"));
    pageNumber_->setContentsMargins(8, 0, 8, 0);
    toolBar->addWidget(pageNumber_);
    pictured(QStyle::SP_MediaSeekForward, tr("Next page"),
             [this] { goToPage(view_->currentPage() + 1); });
    pictured(QStyle::SP_MediaSkipForward, tr("Last page"), [this] {
        composeAll();
        goToPage(view_->pageCount() - 1);
    });
    toolBar->addSeparator();
    savePdf_ = toolBar->addAction(tr("Save As PDF"), this,
                                  rt::handlerForQt(this, &PreviewDialog::askAndSavePdf));
    return toolBar;
}

// Shown while a save or a print is under way.
QStatusBar* PreviewDialog::makeStatusBar() {
    status_ = new QStatusBar(this);
    status_->setSizeGripEnabled(false);  // the window has its own
    writingPage_ = new QLabel(status_);
    writingPage_->setObjectName(QStringLiteral("lblWritingPage"));
    writingBar_ = new QProgressBar(status_);
    writingBar_->setObjectName(QStringLiteral("prgWriting"));
    writingBar_->setTextVisible(false);
    writingBar_->setMaximumWidth(240);
    cancelWriting_ = new QPushButton(tr("Cancel"), status_);
    cancelWriting_->setObjectName(QStringLiteral("cmdCancelWriting"));
    connect(cancelWriting_, &QPushButton::clicked, this,
            rt::handlerForQt(this, &PreviewDialog::stopWriting));
    status_->addWidget(writingPage_);
    status_->addWidget(writingBar_, 1);
    status_->addWidget(cancelWriting_);
    status_->hide();
    return status_;
}

void PreviewDialog::showPages(PageComposer& pages) {
    releasePages();
    pages.composeNextPage();  // a report that fails here leaves the window holding none
    pages_ = &pages;
    setWindowTitle(pages_->caption());
    view_->showPages(pages_);
    showPageNumber(view_->currentPage());
}

void PreviewDialog::releasePages() {
    endWriting();
    composing_->stop();
    view_->showPages(nullptr);
    pages_ = nullptr;
}

void PreviewDialog::composeSome() {
    QElapsedTimer turn;
    turn.start();
    do
        pages_->composeNextPage();
    while (!pages_->finished() && turn.elapsed() < kTurnMs);
    pagesComposed();
}

void PreviewDialog::composeAll() {
    pages_->composeAll();
    pagesComposed();
}

void PreviewDialog::pagesComposed() {
    if (pages_->finished()) composing_->stop();
    view_->pagesAdded();
    showPageNumber(view_->currentPage());
}

void PreviewDialog::goToPage(int index) {
    if (index >= view_->pageCount()) {
        pages_->composeUntil(index + 1);
        pagesComposed();
    }
    view_->showPage(index);
}

void PreviewDialog::showPageNumber(int index) {
    pageNumber_->setText(tr("Page %1 of %2").arg(index + 1).arg(view_->pageCount()));
}

void PreviewDialog::askAndPrint() {
    composeAll();  // the page range offered is the whole report's
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);
    printer->setDocName(pages_->caption());
    QPrintDialog dialog(printer.get(), this);
    dialog.setMinMax(1, std::max(1, view_->pageCount()));
    if (dialog.exec() != QDialog::Accepted) return;
    const QString file =
        printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
    startWriting(printerOutput(*pages_, std::move(printer)), file);
}

void PreviewDialog::askAndSavePdf() {
    // The file box adds ".pdf" to a name typed without a suffix before it asks whether to
    // replace a file: the file written is the one it asked about, named as it answered.
    const std::optional<QString> path =
        forms::GetSaveFileName({this,
                                savePdf_->text(),
                                pages_->caption() + QStringLiteral(".pdf"),
                                {{tr("PDF files"), QStringLiteral("*.pdf")}},
                                QStringLiteral("pdf")});
    if (path) writePdf(*path);
}

bool PreviewDialog::saveAsPdf(QString path) {
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
    return writePdf(path);
}

bool PreviewDialog::writePdf(const QString& path) {
    if (isWriting()) return false;
    return startWriting(pdfOutput(*pages_, path), path);
}

bool PreviewDialog::startWriting(std::unique_ptr<PageOutput> output, const QString& fileName) {
    if (!output) {
        if (!fileName.isEmpty()) cannotWrite(fileName);
        return false;
    }
    output_ = std::move(output);
    closeWhenWritten_ = false;
    print_->setEnabled(false);
    savePdf_->setEnabled(false);
    cancelWriting_->setVisible(output_->stoppable());
    showWritingProgress();
    status_->show();
    writing_->start(0);
    return true;
}

void PreviewDialog::writeSome() {
    if (!pages_->finished()) {  // the count of pages is known before the first is written
        composeSome();
        return;
    }
    QElapsedTimer turn;
    turn.start();
    try {
        do
            output_->writeNextPage();
        while (!output_->allWritten() && turn.elapsed() < kTurnMs);
    } catch (...) {
        endWriting();
        throw;
    }
    if (output_->allWritten())
        finishWriting();
    else if (progressShown_.hasExpired(kProgressMs))
        showWritingProgress();
}

void PreviewDialog::showWritingProgress() {
    progressShown_.start();
    if (!pages_->finished()) {
        writingPage_->clear();
        writingBar_->setRange(0, 0);
        return;
    }
    const int count = output_->pageCount();
    // As wide as it will be on the last page: the bar beside it stays where it is.
    writingPage_->setMinimumWidth(
        writingPage_->fontMetrics().horizontalAdvance(tr("Page %1 of %1").arg(count)));
    writingPage_->setText(
        tr("Page %1 of %2").arg(std::min(output_->written() + 1, count)).arg(count));
    writingBar_->setRange(0, count);
    writingBar_->setValue(output_->written());
}

void PreviewDialog::finishWriting() {
    const std::unique_ptr<PageOutput> output = std::move(output_);
    const bool closing = closeWhenWritten_;
    endWriting();
    if (!output->finish()) cannotWrite(output->fileName());
    if (closing) QDialog::reject();
}

void PreviewDialog::stopWriting() {
    if (output_ && output_->stoppable()) endWriting();
}

void PreviewDialog::endWriting() {
    writing_->stop();
    output_.reset();
    status_->hide();
    print_->setEnabled(true);
    savePdf_->setEnabled(true);
    closeWhenWritten_ = false;
}

void PreviewDialog::keyPressEvent(QKeyEvent* event) {
    if (isWriting() && event->matches(QKeySequence::Cancel))
        stopWriting();  // the window stays
    else
        QDialog::keyPressEvent(event);
}

void PreviewDialog::reject() {
    if (isWriting() && !output_->stoppable()) {
        closeWhenWritten_ = true;
        return;
    }
    endWriting();
    QDialog::reject();
}

void ShowPreview(PageComposer& pages, QWidget* owner) {
    installed()->show(pages, owner);
}

ScopedPreviewService::ScopedPreviewService(PreviewService& service) : previous_(installed()) {
    installed() = &service;
}

ScopedPreviewService::~ScopedPreviewService() {
    installed() = previous_;
}

}  // namespace report
