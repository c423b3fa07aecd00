#include "report/preview.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>
#include <utility>

#include "forms/freed_memory.h"
#include "forms/msgbox.h"
#include "report/output.h"
#include "report/page_view.h"
#include "runtime/unhandled_error.h"

namespace report {

namespace {

// How long one turn of composing in the background may keep input waiting.
constexpr qint64 kComposingTurnMs = 15;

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
        dialog->setWindowState(Qt::WindowMaximized);
        dialog->exec();
        dialog->releasePages();  // the composer goes with the caller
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
    view_ = new PageView(nullptr, this);
    view_->setObjectName(QStringLiteral("PageView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeToolBar());
    layout->addWidget(view_, 1);
    connect(view_, &PageView::currentPageChanged, this, &PreviewDialog::showPageNumber);
    // The rest is composed once the first page is on the screen: a turn of composing run
    // while the window is still being mapped would hold back the page the user waits for.
    connect(view_, &PageView::firstPainted, this, rt::handlerForQt([this] {
                if (pages_ && !pages_->finished()) composing_->start(0);
            }));
    showPages(pages);
}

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

void PreviewDialog::showPages(PageComposer& pages) {
    releasePages();
    pages.composeNextPage();  // a report that fails here leaves the window holding none
    pages_ = &pages;
    setWindowTitle(pages_->caption());
    view_->showPages(pages_);
    showPageNumber(view_->currentPage());
}

void PreviewDialog::releasePages() {
    composing_->stop();
    view_->showPages(nullptr);
    pages_ = nullptr;
}

void PreviewDialog::composeSome() {
    QElapsedTimer turn;
    turn.start();
    do
        pages_->composeNextPage();
    while (!pages_->finished() && turn.elapsed() < kComposingTurnMs);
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
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(pages_->caption());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, std::max(1, view_->pageCount()));
    if (dialog.exec() == QDialog::Accepted) printDocument(*pages_, printer);
}

void PreviewDialog::askAndSavePdf() {
    const QString path = QFileDialog::getSaveFileName(this, savePdf_->text(),
                                                      pages_->caption() + QStringLiteral(".pdf"),
                                                      tr("PDF files (*.pdf)"));
    if (!path.isEmpty()) saveAsPdf(path);
}

bool PreviewDialog::saveAsPdf(QString path) {
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
    composeAll();
    if (writePdf(*pages_, path)) return true;
    forms::MsgBox(QStringLiteral("The report could not be written to ") + path,
                  forms::vbExclamation);
    return false;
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
