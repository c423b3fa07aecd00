#pragma once
// The text box element: editable text with its selection, length limit, read-only lock,
// alignment, password character, border, colours and font. One line, or, with MultiLine,
// several: Enter breaks the line, words wrap unless a horizontal scroll bar is asked for,
// and the text carries its line breaks as CR LF. Key handlers see every key before the
// editor does and can consume or change it.

#include "activex/element.h"
#include "activex/font.h"

class QLineEdit;
class QPlainTextEdit;

namespace ax {

enum ScrollBarConstants : int { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };

class TextBox final : public Element {
    Q_OBJECT

  public:
    TextBox(QWidget* container, const QString& name);

    QString Text() const;
    void setText(const QString& text);
    // Selection in characters from 0 (a line break counts two); values past the end are
    // brought to it.
    int SelStart() const;
    void setSelStart(int start);  // error 380 when negative
    int SelLength() const;
    void setSelLength(int length);  // error 380 when negative
    QString SelText() const;
    void setSelText(const QString& text);  // replaces the selection
    // In characters as the database counts them: one beyond the Basic Multilingual Plane counts
    // one, though the selection counts it two; a line break counts two. 0: no limit. Holds what
    // the user types or pastes (and SelText): a key past it is refused, and of a paste what fits
    // goes in, each an edit that Ctrl+Z takes back. Text set by code is kept whole, however long.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    bool Locked() const;
    void setLocked(bool locked);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);  // 0 left, 1 right, 2 centre
    QString PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const QString& character);  // a multi-line box shows its text
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int borderStyle);
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t oleColor);
    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t oleColor);
    const FontRef& Font() const { return font_; }
    void setFont(const FontRef& font);
    // Chosen when the window is built, before text is put in; keeps the text.
    bool MultiLine() const { return area_ != nullptr; }
    void setMultiLine(bool multiLine);
    // A multi-line box's scroll bars, shown whether needed or not (vbSBNone to vbBoth).
    int ScrollBars() const { return scrollBars_; }
    void setScrollBars(int scrollBars);  // error 380 outside 0..3

    void SetFocus();
    // The widget that edits: a one-line editor, or the multi-line one.
    QWidget* editWidget() const;
    // The one-line editor; nullptr in a multi-line box.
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
    void makeLineEditor();
    void adoptEditor(QWidget* editor);
    void setLineText(const QString& text);
    int lineLimitFor(const QString& text) const;
    void setLineLimit(int limit);
    void applyColors();
    void applyAlignment();
    void applyScrollBars();
    // The leading part of `incoming`, text in the editor's form, that MaxLength lets in at the
    // caret, in place of the selection.
    QString fitting(const QString& incoming) const;
    // Positions in the text as read (CR LF) and in the multi-line editor (one break each).
    int toEditorPosition(int position) const;
    int fromEditorPosition(int position) const;

    QLineEdit* edit_ = nullptr;
    QPlainTextEdit* area_ = nullptr;
    int maxLength_ = 0;
    int alignment_ = 0;
    QString passwordChar_;
    int borderStyle_ = 1;
    int scrollBars_ = vbSBNone;
    uint32_t backColor_ = 0x80000005;  // window
    uint32_t foreColor_ = 0x80000008;  // window text
    FontRef font_;
    QString lastText_;          // the multi-line text as the latest edit or code left it
    bool settingText_ = false;  // code sets the text: no limit holds it
};

}  // namespace ax
