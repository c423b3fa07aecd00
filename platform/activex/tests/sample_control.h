/*
 * Holds a control whose values sit mostly in plain fields, so that tests can set them directly or
 * save and load them through the property table. Setters store a value, and some also announce it
 * with PropertyChanged. The protected overrides receive the base class's notifications and record
 * them in public members, from which a test reads what arrived and in which order.
 */
#pragma once
// A small control for the tests: a few properties of each kind in a property table, and a
// record of the notifications the base class delivers.

#include <QStringList>

#include "activex/user_control.h"

namespace ax::testing {

class SampleControl : public UserControl {
    Q_OBJECT

  public:
    using UserControl::UserControl;

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption) {
        caption_ = caption;
        PropertyChanged(QStringLiteral("Caption"));
    }
    int32_t BackStyle() const { return backStyle_; }
    void setBackStyle(int32_t style) {
        // Out-of-range styles are dropped without an error or a notification: 8 is stored, 9
        // leaves the old value.
        if (style < 0 || style > 8) return;
        backStyle_ = style;
        PropertyChanged(QStringLiteral("BackStyle"));
    }
    bool ShowFocusRect() const { return showFocusRect_; }
    void setShowFocusRect(bool show) { showFocusRect_ = show; }
    int16_t FontSize() const { return fontSize_; }
    void setFontSize(int16_t size) { fontSize_ = size; }
    uint32_t HoverColor() const { return hoverColor_; }
    void setHoverColor(uint32_t color) { hoverColor_ = color; }
    // The font is kept by the base class, so there is no field for it here; both accessors go
    // through UserControl.
    FontRef CaptionFont() const { return UserControl::Font(); }
    void setCaptionFont(const FontRef& font) { setFont(font); }
    gdi::Picture Picture() const { return picture_; }
    void setPicture(gdi::Picture picture) { picture_ = std::move(picture); }
    QString Version() const { return QStringLiteral("1.0"); }
    int32_t Add(int32_t a, int32_t b) { return a + b; }

    const PropertyTable& propertyTable() const override;

    QStringList ambientChanges;
    QStringList events;  // mouse, key and access-key events in order
    // Kept apart from the log because a KeyDown line there holds the key code but not the shift
    // state.
    int keyDownCode = 0;
    int keyDownShift = 0;
    bool consumeKeys = false;

  protected:
    void UserControl_AmbientChanged(const QString& name) override { ambientChanges << name; }
    void UserControl_AccessKeyPress(int keyAscii) override {
        events << QStringLiteral("AccessKeyPress %1").arg(keyAscii);
    }
    void UserControl_MouseDown(int button, int, float, float) override {
        events << QStringLiteral("MouseDown %1").arg(button);
    }
    void UserControl_MouseUp(int button, int, float, float) override {
        events << QStringLiteral("MouseUp %1").arg(button);
    }
    void UserControl_Click() override { events << QStringLiteral("Click"); }
    void UserControl_DblClick() override { events << QStringLiteral("DblClick"); }
    void UserControl_KeyDown(int& keyCode, int& shift) override {
        keyDownCode = keyCode;
        keyDownShift = shift;
        events << QStringLiteral("KeyDown %1").arg(keyCode);
    }
    void UserControl_KeyPress(int& keyAscii) override {
        events << QStringLiteral("KeyPress %1").arg(keyAscii);
    }
    void UserControl_KeyUp(int& keyCode, int&) override {
        events << QStringLiteral("KeyUp %1").arg(keyCode);
    }

  private:
    QString caption_;
    int32_t backStyle_ = 0;
    bool showFocusRect_ = true;
    int16_t fontSize_ = 12;
    // Differs from BackStyle's initial 0, which serves as the default for this colour, so a new
    // control already saves it.
    uint32_t hoverColor_ = 0x8000000F;
    gdi::Picture picture_;
};

}  // namespace ax::testing
