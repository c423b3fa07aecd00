#pragma once
// The text box element: one line of editable text with its selection, length limit,
// read-only lock, alignment, password character, border, colours and font. Key handlers
// see every key before the editor does and can consume or change it.

#include "activex/element.h"
#include "activex/font.h"

class QLineEdit;

namespace ax {

class TextBox final : public Element {
    Q_OBJECT

  public:
    TextBox(QWidget* container, const QString& name);

    QString Text() const;
    void setText(const QString& text);
    // Selection in characters from 0; values past the end are brought to it.
    int SelStart() const;
    void setSelStart(int start);  // error 380 when negative
    int SelLength() const;
    void setSelLength(int length);  // error 380 when negative
    QString SelText() const;
    void setSelText(const QString& text);  // replaces the selection
    int MaxLength() const;
    void setMaxLength(int length);  // 0: no limit
    bool Locked() const;
    void setLocked(bool locked);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);  // 0 left, 1 right, 2 centre
    QString PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const QString& character);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int borderStyle);
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t oleColor);
    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t oleColor);
    const FontRef& Font() const { return font_; }
    void setFont(const FontRef& font);

    void SetFocus();
    QLineEdit* editor() const { return edit_; }

    TextBox* clone() const override;

  signals:
    void Change();
    void GotFocus();
    void LostFocus();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void applyColors();

    QLineEdit* edit_;
    int alignment_ = 0;
    QString passwordChar_;
    int borderStyle_ = 1;
    uint32_t backColor_ = 0x80000005;  // window
    uint32_t foreColor_ = 0x80000008;  // window text
    FontRef font_;
};

}  // namespace ax
