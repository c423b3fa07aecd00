// ExplorerBar: the design-time properties, the property bag, showing and resizing, and the
// container alignment and width rules.

#include <algorithm>

#include "activex/extender.h"
#include "explorerbar/explorer_bar.h"
#include "runtime/units.h"
#include "window/metrics.h"

namespace explorerbar {

// Stores the bar's design-time properties, loads them from the property bag and keeps the control
// docked and within its width limits. A setter typically writes its field and then calls
// changed(), which reports the property by name and repaints on request. While loading_ is set
// changed() does nothing, and UserControl_ReadProperties repaints once the load is through.
// UserControl_Resize and ApplyAlignment share alignForced_, which marks a bar that docked itself
// and is held to the maximum width.
void ExplorerBar::changed(const QString& name, bool redraw) {
    if (loading_) return;
    PropertyChanged(name);
    if (redraw) Refresh();
}

// The same index picks the colour's slot and its reported name, so EXPLORERBAR_COLOURS must list
// the colours in the order of BarColour.
void ExplorerBar::setColour(BarColour which, uint32_t color) {
    static const char* const names[] = {
#define EXPLORERBAR_NAME(name, dispId, value) #name,
        EXPLORERBAR_COLOURS(EXPLORERBAR_NAME)
#undef EXPLORERBAR_NAME
    };
    colours_[int(which)] = color;
    changed(QString::fromLatin1(names[int(which)]), true);
}

void ExplorerBar::setAnimation(int32_t animation) {
    animation_ = Animations(animation);
    // Three pixels a tick for each grade of speed: Fast (3) gives 9. The product is cut to 16
    // bits, so 65536 * 3 = 196608 leaves a step of 0.
    animationStep_ = int16_t(animation * 3);
    changed(QStringLiteral("Animation"), false);
}

void ExplorerBar::setBorderColor(uint32_t color) {
    shpBorder_->setBorderColor(color);
    changed(QStringLiteral("BorderColor"), false);
}

void ExplorerBar::setFont(const ax::FontRef& font) {
    if (!font) return;
    // A size of 12 becomes 10 and one of 6 becomes 8; the clamped size is what the control and its
    // boxes then get.
    font->setSize(std::clamp(font->Size(), 8.0, 10.0));
    ax::UserControl::setFont(font);
    PropertyChanged(QStringLiteral("Font"));
    for (const auto* boxes : {&picGroup_, &picItems_})
        for (const QPointer<ax::PictureBox>& box : *boxes)
            if (box) box->setFont(font);
    Refresh();
}

void ExplorerBar::setGradientSwap(bool swap) {
    gradientSwap_ = swap;
    changed(QStringLiteral("GradientSwap"), true);
}

void ExplorerBar::setHeaderHeight(int32_t height) {
    headerHeight_ = ButtonHeights(height);
    changed(QStringLiteral("HeaderHeight"), true);
}

void ExplorerBar::setLocked(bool locked) {
    if (locked == locked_) return;
    locked_ = locked;
    // Only unlocking repaints; setting the value it already has neither reports nor repaints.
    changed(QStringLiteral("Locked"), !locked);
}

void ExplorerBar::setOpenOneGroupOnly(bool on) {
    openOneGroupOnly_ = on;
    changed(QStringLiteral("OpenOneGroupOnly"), true);
}

void ExplorerBar::setShowBorder(bool show) {
    shpBorder_->setVisible(show);
}

void ExplorerBar::setSoundGroupClicked(bool on) {
    soundGroupClicked_ = on;
    changed(QStringLiteral("SoundGroupClicked"), false);
}

void ExplorerBar::setSoundItemClicked(bool on) {
    soundItemClicked_ = on;
    changed(QStringLiteral("SoundItemClicked"), false);
}

void ExplorerBar::setUseAlphaBlend(bool on) {
    useAlphaBlend_ = on;
    changed(QStringLiteral("UseAlphaBlend"), false);
}

void ExplorerBar::setUseWindowTheme(bool on) {
    useWindowTheme_ = on;
    changed(QStringLiteral("UseWindowTheme"), true);
}

void ExplorerBar::StoreButtonPicture(int slot, const gdi::Picture& picture, const QString& key) {
    buttonPictures_[size_t(slot)] = picture;
    // Custom pictures count only as a full set, so clearing one slot turns them off; this is
    // settled before changed() repaints.
    customButtonPictures_ = AllButtonPicturesSet();
    changed(key, true);
}

bool ExplorerBar::AllButtonPicturesSet() const {
    return std::none_of(buttonPictures_.begin(), buttonPictures_.end(),
                        [](const gdi::Picture& p) { return p.isNull(); });
}

// ---- Life cycle

// The widest the bar is kept, 3252 twips, in whole pixels; compared in pixels, so that a bar
// held to that width does not count as wider because of the rounding.
int ExplorerBar::maximumWidth() {
    return rt::TwipsToPixelsX(kMaximumWidthTwips);
}

bool ExplorerBar::tooWide() const {
    return width() > maximumWidth();
}

void ExplorerBar::UserControl_ReadProperties(const ax::PropertyBag& bag) {
    loading_ = true;
    try {
        propertyTable().load(*this, bag);
    } catch (...) {
        // Left set, the flag would silence changed() for good after a failed load.
        loading_ = false;
        throw;
    }
    loading_ = false;
    customButtonPictures_ = AllButtonPicturesSet();
    animatingGroup_ = -1;
    animationStep_ = int16_t(int32_t(animation_) * 3);
    Refresh();
    // Zero or a negative number counts as one line, so a wheel turn keeps a distance to scroll.
    wheelScrollLines_ = std::max<int32_t>(int32_t(wnd::WheelScrollLines()), 1);
    if (designMode()) return;
    ApplyAlignment();
    installHooks();
}

void ExplorerBar::UserControl_AmbientChanged(const QString&) {
    Refresh();
}

void ExplorerBar::UserControl_Show() {
    Refresh();
}

// Keeps the control docked and no wider than the bar is meant to be: a control that is not
// docked left or right is docked left once, and held to 3252 twips while that lasts.
void ExplorerBar::ApplyAlignment() {
    ax::Extender e = extender();
    // vbAlignLeft is 3 and vbAlignRight 4, so this catches none (0), top (1) and bottom (2).
    if (e.Align() < ax::vbAlignLeft) {
        // Set before the docking and the resize, so that a resize event they cause takes the held
        // branch of UserControl_Resize and does not come back here.
        alignForced_ = true;
        e.setAlign(ax::vbAlignLeft);
        if (tooWide()) resize(maximumWidth(), height());
    }
    // Still too wide after the first try: hold it once more, then let go. From then on a bar
    // docked left or right keeps the width it is given.
    if (tooWide() && alignForced_) {
        resize(maximumWidth(), height());
        e.setAlign(ax::vbAlignLeft);
        alignForced_ = false;
    }
}

void ExplorerBar::UserControl_Resize() {
    if (width() < kMinimumWidthPixels) resize(kMinimumWidthPixels, height());
    // A hidden strip is put at x = width(), just outside the control; a shown one ends flush with
    // the right edge.
    tsbVertical_->move(width() - (tsbVertical_->isHidden() ? 0 : kStripWidth), tsbVertical_->y());
    shpBorder_->setGeometry(rect());
    if (alignForced_) {
        if (tooWide()) {
            resize(maximumWidth(), height());
            extender().setAlign(ax::vbAlignLeft);
            return;
        }
    } else {
        ApplyAlignment();
    }
    Refresh();
}

}  // namespace explorerbar
