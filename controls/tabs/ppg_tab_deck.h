#pragma once
// ppgTabDeck: the tab control's property page. It edits the first selected control through
// its public members by name: the active tab's caption, enabled state and picture, and the
// general settings. The lists and "Use Mask Color for Picture" act at once; the text boxes
// and the other check boxes wait for Apply.

#include "activex/property_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tabs {

class ppgTabDeck final : public ax::PropertyPage {
    Q_OBJECT

  public:
    static const QString kClassId;

    explicit ppgTabDeck(QWidget* parent = nullptr);

    // The page's boxes, named as the page names them.
    QLineEdit *txtActiveTab, *txtTabCaption, *txtTabCount, *txtActiveTabHeight,
        *txtInActiveTabHeight, *txtXRadius, *txtYRadius;
    QPushButton *cmdPrevious, *cmdNext, *cmdAssignPic, *cmdRemovePic, *cmdSelectMaskColor;
    QCheckBox *chkTabEnabled, *chkUseMaskColor, *chkShowFocusRect;
    QComboBox *cboTabStyle, *cboTabTheme, *cboPictureAlignment, *cboPictureSize;
    QLabel *picOuter, *imgPreview, *lblInfo;

  protected:
    void SelectionChanged() override { LoadPage(); }
    void ApplyChanges() override { ApplyPage(); }

  private:
    QObject* control() const;
    QVariant get(const char* name) const;
    QVariant getAt(const char* name, int index) const;
    void set(const char* name, const QVariant& value);
    void setAt(const char* name, int index, const QVariant& value);

    void LoadPage();
    bool ValidatePage();
    void ApplyPage();
    void ApplyTabFields();
    void moveTab(int step);
    void showPreview(const QVariant& picture);
    void FitPreview();
    void assignPicture();
    void removePicture();
    void markChanged();
    void listChosen(const char* property, int position);

    bool loading_ = false;
};

}  // namespace tabs
