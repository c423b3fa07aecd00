#pragma once
// Property pages: a page edits the controls selected in a designer through their public
// members, marks itself changed as the user edits, and applies its changes when the frame
// asks. The frame shows the pages of a selection as tabs with OK, Cancel and Apply; Apply
// is offered while the shown page is changed; Ctrl+Tab and Ctrl+Shift+Tab move between
// pages.

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>

class QPushButton;
class QTabWidget;

namespace ax {

class PropertyPage : public QWidget {
    Q_OBJECT

  public:
    explicit PropertyPage(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    bool Changed() const { return changed_; }
    void setChanged(bool changed);

    // The controls the page edits; the page uses the first, reached by name
    // (com::GetProperty and the like).
    QList<QObject*> SelectedControls() const;
    void setSelectedControls(const QList<QObject*>& controls);

    // Runs the page's ApplyChanges (the page decides whether its mark is cleared).
    void apply() { ApplyChanges(); }

  signals:
    void changedChanged(bool changed);

  protected:
    // The selection changed: the page shows the first control's values.
    virtual void SelectionChanged() {}
    // Apply was chosen: the page tests and writes its values.
    virtual void ApplyChanges() {}

  private:
    QString caption_;
    bool changed_ = false;
    QList<QPointer<QObject>> selected_;
};

class PropertyPageFrame final : public QDialog {
    Q_OBJECT

  public:
    explicit PropertyPageFrame(const QList<QObject*>& controls, QWidget* owner = nullptr);

    // Takes the page and shows it as the next tab.
    void addPage(PropertyPage* page);
    PropertyPage* currentPage() const;
    int currentIndex() const;
    QPushButton* applyButton() const { return apply_; }

    // Applies every changed page; the dialog closes only when none stays changed.
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void applyCurrent();
    void updateApply();

    QList<QObject*> controls_;
    QTabWidget* tabs_;
    QPushButton* apply_;
};

}  // namespace ax
