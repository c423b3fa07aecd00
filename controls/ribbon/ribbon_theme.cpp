// RibbonBar: the theme number and the loading of a theme's pictures and caption colours.

#include <array>

#include "activex/value.h"
#include "ribbon/resource_picture.h"
#include "ribbon/ribbon_bar.h"

namespace ribbon {

namespace {

// One row per theme: the name passed to LoadResPicture and the caption colours. Rows are filled by
// position, so the field order must match kThemes.
struct ThemeColours {
    const char* name;
    uint32_t titulo, titulo2, category, tab, activeTab, button;
};

// The row index is the theme number: 0 is BLACK, 1 is BLUE, 2 is SILVER.
constexpr std::array<ThemeColours, 3> kThemes{{
    {"BLACK", 0xFFFFFF, 0xFFD18A, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x80000008},
    {"BLUE", 0x797069, 0xB86A3E, 0xB86A3E, 0x8B4215, 0x8B4215, 0x8B4215},
    {"SILVER", 0x6A625C, 0xB86A3E, 0x6A625C, 0x6A625C, 0x6A625C, 0x6A625C},
}};

constexpr int kFirstPicture = 101;
// The maximise button's restore look, normal and under the pointer.
constexpr int kFirstRestorePicture = 141;

}  // namespace

void RibbonBar::setTheme(const QVariant& theme) {
    theme_ = theme;
    // The host's code may delete the ribbon during this notification, so no member may be touched
    // once gone() is true.
    if (ax::runHostCode(*this, [this] { PropertyChanged(QStringLiteral("Theme")); }).gone()) return;
    // Read after the host has run, so a theme it set meanwhile is the one loaded. The copy gives
    // LoadTheme's non-const reference something other than theme_ to bind to.
    QVariant current = theme_;
    LoadTheme(current);
}

// Applies the colours of the row whose index equals the number, then loads that theme's pictures.
// A number that matches no row, such as 7 or 1.5, loads the BLACK pictures and leaves the caption
// colours as they were. The returned value is always empty.
QVariant RibbonBar::LoadTheme(QVariant& iTema) {
    const double number = ax::toDouble(iTema);
    QString name = QStringLiteral("BLACK");
    for (int i = 0; i < int(kThemes.size()); ++i) {
        if (number != i) continue;
        const ThemeColours& c = kThemes[size_t(i)];
        name = QString::fromLatin1(c.name);
        frame_.Titulo->setForeColor(c.titulo);
        frame_.Titulo2->setForeColor(c.titulo2);
        cats_->Cat_Caption(0)->setForeColor(c.category);
        // The two tab colours are only stored here; tabs take them when BuildTabStrip next runs.
        tabCaptionColor_ = c.tab;
        activeTabCaptionColor_ = c.activeTab;
        buttons_->Button_Caption(0)->setForeColor(c.button);
        break;
    }

    // Pictures 101 to 140, in id order; element 0 of an array carries its array's picture.
    const Frame& f = frame_;
    // Position decides the picture: Tab_left(0) at index 26 gets 101 + 26 = 127. Inserting or
    // moving an entry shifts the ids of those after it, and a missing one would leave a null
    // pointer for the loop below.
    const std::array<ax::Image*, 40> targets{
        f.Barra2,
        f.BarraLeft,
        f.BarraRight,
        f.Minoff,
        f.Minon,
        f.Maxoff,
        f.Maxon,
        f.Endoff,
        f.Endon,
        f.ButtonRibbonoff,
        f.ButtonRibbonover,
        f.ButtonRibbonon,
        f.RibbonTop,
        f.RibbonTopRight,
        f.RibbonTopCustom,
        f.RibbonTopCustom_over,
        top_->RibbonTop_over(0),
        cats_->Cat_Dlg(0),
        cats_->Cat_Dlg_on(0),
        cats_->Cat_Dlg_over(0),
        cats_->Cat_Left_off(0),
        cats_->Cat_Center_off(0),
        cats_->Cat_Right_off(0),
        cats_->Cat_Left_on(0),
        cats_->Cat_Center_on(0),
        cats_->Cat_Right_on(0),
        tabs_->Tab_left(0),
        tabs_->Tab_center(0),
        tabs_->Tab_right(0),
        tabs_->Tab_left_over(0),
        tabs_->Tab_center_over(0),
        tabs_->Tab_right_over(0),
        buttons_->Glip_off(0),
        buttons_->Glip_on(0),
        buttons_->Button_left_over(0),
        buttons_->Button_center_over(0),
        buttons_->Button_right_over(0),
        buttons_->Button_left(0),
        buttons_->Button_center(0),
        buttons_->Button_right(0),
    };
    for (int i = 0; i < int(targets.size()); ++i)
        targets[size_t(i)]->setPicture(
            LoadResPicture(QVariant::fromValue(int16_t(kFirstPicture + i)), name));
    // Taken after the loop, when Maxoff and Maxon already hold the new theme's pictures 106 and
    // 107.
    maximiseLooks_ = {f.Maxoff->Picture(), f.Maxon->Picture()};
    for (int i = 0; i < 2; ++i)
        restoreLooks_[size_t(i)] =
            LoadResPicture(QVariant::fromValue(int16_t(kFirstRestorePicture + i)), name);
    // The loop has just put the maximise look on the button, so the flag has to say so before
    // showWindowStateGlyph runs.
    restoreShown_ = false;
    showWindowStateGlyph();
    return {};
}

}  // namespace ribbon
