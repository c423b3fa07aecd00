/*
 * A page holds its selection and a changed mark, and each change of the mark signals the frame,
 * which then enables or disables Apply for the current tab. Apply handles the current page only,
 * while OK goes through the pages in tab order. A page reports a failed test by leaving its mark
 * set, which is what the frame checks after apply().
 */
#include "activex/property_page.h"
#include "runtime/unhandled_error.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ax {

PropertyPage::PropertyPage(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {}

void PropertyPage::setChanged(bool changed) {
    // Signals only on a real change, so a page may call this on every edit.
    if (changed == changed_) return;
    changed_ = changed;
    emit changedChanged(changed);
}

// The pointers are weak: controls deleted since the selection was made drop out, so the list can
// be shorter than the one set, or empty.
QList<QObject*> PropertyPage::SelectedControls() const {
    QList<QObject*> controls;
    for (const QPointer<QObject>& control : selected_)
        if (control) controls.append(control);
    return controls;
}

void PropertyPage::setSelectedControls(const QList<QObject*>& controls) {
    selected_.clear();
    for (QObject* control : controls)
        selected_.append(control);
    // Also runs for an empty selection, so an override must not assume a first control.
    SelectionChanged();
}

PropertyPageFrame::PropertyPageFrame(const QList<QObject*>& controls, QWidget* owner)
    : QDialog(owner), controls_(controls), tabs_(new QTabWidget(this)) {
    setWindowTitle(tr("Property Pages"));
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    apply_ = buttons->button(QDialogButtonBox::Apply);
    connect(buttons, &QDialogButtonBox::accepted, this,
            rt::handlerForQt(this, &PropertyPageFrame::accept));
    connect(buttons, &QDialogButtonBox::rejected, this,
            rt::handlerForQt(this, &PropertyPageFrame::reject));
    connect(apply_, &QPushButton::clicked, this,
            rt::handlerForQt(this, &PropertyPageFrame::applyCurrent));
    connect(tabs_, &QTabWidget::currentChanged, this,
            rt::handlerForQt(this, &PropertyPageFrame::updateApply));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    // No page exists yet, so Apply starts disabled.
    updateApply();
}

void PropertyPageFrame::addPage(PropertyPage* page) {
    tabs_->addTab(page, page->Caption());
    connect(page, &PropertyPage::changedChanged, this, &PropertyPageFrame::updateApply);
    // This calls the page's SelectionChanged at once, so the page must be ready to show values
    // before it is added.
    page->setSelectedControls(controls_);
    updateApply();
}

PropertyPage* PropertyPageFrame::currentPage() const {
    // Null while there are no tabs; the callers test for it.
    return qobject_cast<PropertyPage*>(tabs_->currentWidget());
}

int PropertyPageFrame::currentIndex() const {
    return tabs_->currentIndex();
}

void PropertyPageFrame::applyCurrent() {
    if (PropertyPage* page = currentPage(); page && page->Changed()) page->apply();
}

void PropertyPageFrame::updateApply() {
    const PropertyPage* page = currentPage();
    apply_->setEnabled(page && page->Changed());
}

void PropertyPageFrame::accept() {
    // Pages applied before a failing one stay applied. With three changed pages and the second
    // failing, the first is written, the third is not touched and the dialog stays open on the
    // second.
    for (int i = 0; i < tabs_->count(); ++i) {
        auto* page = qobject_cast<PropertyPage*>(tabs_->widget(i));
        if (!page->Changed()) continue;
        page->apply();
        if (page->Changed()) {  // its test failed: stay on it
            tabs_->setCurrentIndex(i);
            return;
        }
    }
    QDialog::accept();
}

void PropertyPageFrame::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const int count = tabs_->count();
    if (ctrl && count > 0 && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // Qt can report Shift+Tab as Key_Backtab or as Tab with the Shift modifier, so either
        // means back.
        const bool back =
            event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
        // Adding count - 1 steps back without going negative: with 3 tabs, back from 0 gives 2 % 3
        // = 2, and forward from 2 gives 3 % 3 = 0.
        tabs_->setCurrentIndex((tabs_->currentIndex() + (back ? count - 1 : 1)) % count);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ax
