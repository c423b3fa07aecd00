#pragma once
// The combo box: a drop-down list with an edit field (style 0) or without (style 2).
// Click follows a choice from the list, Change a typed edit.

#include <QComboBox>

namespace forms {

enum ComboBoxStyle : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

class ComboBox final : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex)
    Q_PROPERTY(int ListCount READ ListCount)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)

  public:
    ComboBox(QWidget* container, const QString& name, int style = vbComboDropdown);

    int Style() const { return style_; }
    QString Text() const { return currentText(); }
    // In a drop-down list only a text of the list can be chosen (error 383 otherwise).
    void setText(const QString& text);
    Q_INVOKABLE void AddItem(const QString& item, int index = -1);
    Q_INVOKABLE void RemoveItem(int index);  // error 5 outside the list
    Q_INVOKABLE void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;  // "" outside the list
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);  // -1 for none; error 380 outside the list
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t oleColor);

    void showPopup() override;

  signals:
    void Click();
    void Change();

  private:
    int style_;
    uint32_t backColor_ = 0x80000005;
};

}  // namespace forms
