#pragma once
// The label element: a caption drawn in its font and colours, aligned left, right or
// centred, on an opaque or transparent background, optionally word-wrapped and sized to
// its text. "&" marks an access character unless UseMnemonic is off.

#include "activex/element.h"
#include "activex/font.h"

namespace ax {

enum AlignmentConstants : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
enum BackStyleConstants : int { vbTransparent = 0, vbOpaque = 1 };

class Label final : public Element {
    Q_OBJECT

  public:
    Label(QWidget* container, const QString& name);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);  // error 380 outside 0..2
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int backStyle);  // error 380 outside 0..1
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t oleColor);
    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t oleColor);
    const FontRef& Font() const { return font_; }
    void setFont(const FontRef& font);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int borderStyle);
    bool UseMnemonic() const { return useMnemonic_; }
    void setUseMnemonic(bool on);

    Label* clone() const override;

    // What the label shows, as the window would draw it.
    QImage render() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    uint32_t textFormat() const;
    void refit();

    QString caption_;
    int alignment_ = vbLeftJustify;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    int backStyle_ = vbOpaque;
    uint32_t backColor_ = 0x8000000F;
    uint32_t foreColor_ = 0x80000012;
    FontRef font_;
    int borderStyle_ = 0;
    bool useMnemonic_ = true;
};

}  // namespace ax
