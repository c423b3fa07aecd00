#include "report/preview.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "forms/freed_memory.h"
#include "forms/msgbox.h"
#include "report/output.h"
#include "report/page_view.h"
#include "runtime/unhandled_error.h"

namespace report {

namespace {

// How long one turn of composing in the background may keep input waiting.
constexpr qint64 kComposingTurnMs = 15;

class DialogPreview final : public PreviewService {
  public:
    void show(PageComposer& pages, QWidget* owner) override {
        PreviewDialog dialog(pages, owner);
        dialog.setWindowState(Qt::WindowMaximized);
        dialog.exec();
        forms::returnFreedMemoryWhenQuiet();  // the composed pages go with the caller's composer
    }
};

PreviewService*& installed() {
    static DialogPreview dialogs;
    static PreviewService* service = &dialogs;
    return service;
}

}  // namespace

PreviewDialog::PreviewDialog(PageComposer& pages, QWidget* owner) : QDialog(owner), pages_(pages) {
    setObjectName(QStringLiteral("ReportPreview"));
    pages_.composeNextPage();
    setWindowTitle(pages_.caption());
    setSizeGripEnabled(true);
    resize(800, 600);
    view_ = new PageView(pages_, this);
    view_->setObjectName(QStringLiteral("PageView"));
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(view_, 1);
    connect(view_, &PageView::currentPageChanged, this, &PreviewDialog::showPageNumber);
    showPageNumber(view_->currentPage());
    composing_ = new QTimer(this);
    connect(composing_, &QTimer::timeout, this,
            rt::handlerForQt(this, &PreviewDialog::composeSome));
    // The rest is composed once the first page is on the screen: a turn of composing run
    // while the window is still being mapped would hold back the page the user waits for.
    connect(view_, &PageView::firstPainted, this, rt::handlerForQt([this] {
                if (!pages_.finished()) composing_->start(0);
            }));
}

void PreviewDialog::composeSome() {
    QElapsedTimer turn;
    turn.start();
    do
        pages_.composeNextPage();
    while (!pages_.finished() && turn.elapsed() < kComposingTurnMs);
    pagesComposed();
}

void PreviewDialog::composeAll() {
    pages_.composeAll();
    pagesComposed();
}

void PreviewDialog::pagesComposed() {
    if (pages_.finished()) composing_->stop();
    view_->pagesAdded();
    showPageNumber(view_->currentPage());
}

void PreviewDialog::goToPage(int index) {
    if (index >= view_->pageCount()) {
        pages_.composeUntil(index + 1);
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
    printer.setDocName(pages_.caption());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, std::max(1, view_->pageCount()));
    if (dialog.exec() == QDialog::Accepted) printDocument(pages_, printer);
}

void PreviewDialog::askAndSavePdf() {
    const QString path = QFileDialog::getSaveFileName(
        this, savePdf_->text(), pages_.caption() + QStringLiteral(".pdf"), tr("PDF files (*.pdf)"));
    if (!path.isEmpty()) saveAsPdf(path);
}

bool PreviewDialog::saveAsPdf(QString path) {
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
    composeAll();
    if (writePdf(pages_, path)) return true;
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
