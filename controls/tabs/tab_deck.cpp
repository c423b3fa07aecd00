// TabDeck: construction, registration, the properties and the choice of theme.

#include "tabs/tab_deck.h"

#include "activex/container.h"
#include "com/dispatch.h"
#include "library.h"
#include "runtime/error.h"
#include "tabs/themes/theme_factory.h"
#include "window/timers.h"

namespace tabs {

// Builds the tab control, registers its class and puts changes of its properties into effect. A
// typical setter writes the field, repaints through redraw() and then reports the property's name
// to the container. Painting and reporting can both run the host's code, which may destroy the
// control, so the AfterHost result has to be tested before members are used again. The drawing
// belongs to the theme, which CreateTheme exchanges as a whole, colours included.
const QString TabDeck::kClassId = QStringLiteral("{1B1B6702-DBC6-4EF7-83E4-7BF48245A3F4}");
const QString TabDeck::kProgId = QStringLiteral("Kestrova_Common_Controls.TabDeck");

namespace {

// Must stay below kClassId and kProgId: it reads both during static initialisation, and objects in
// one source file are initialised in the order of their definitions.
const com::ClassEntry registration(
    controls::serverModule(),
    {com::Guid::parse(TabDeck::kClassId), TabDeck::kProgId,
     com::Guid::parse(QStringLiteral("{8D87ADD2-DFB6-4D65-83F3-99BC50E8FD19}")),
     com::Guid::parse(QStringLiteral("{F10A12B7-64B5-4457-92AA-9EBC89684D0D}")),
     [](QWidget* parent) -> QObject* { return new TabDeck(parent); }});

}  // namespace

// The theme comes last, so that SetControl is given a control that already has its fonts and three
// tabs.
TabDeck::TabDeck(QWidget* parent) : ax::UserControl(parent) {
    // The themes draw in pixels, and mouse positions reach them in pixels.
    setScaleMode(ax::vbPixels);
    setMouseTracking(true);  // MouseMove is raised without a button held, too
    activeTabFont_ = Ambient().Font;
    activeTabFont_->setBold(true);
    inActiveTabFont_ = Ambient().Font;
    static_cast<void>(ResizeTabArray(3));  // growing: no switch, no host code
    CreateTheme(xThemeWin9x);
}

// The theme was handed this control by SetControl, so it is destroyed here, while the control's
// members still exist. The timer is stopped before that.
TabDeck::~TabDeck() {
    wnd::KillTimer(this, kMainTimerId);
    theme_.reset();
    ReleaseTabResources();
    StopDesignSubclass();
}

// Looked up from the parent at each call, so it follows a change of container.
const ax::Scale& TabDeck::scale() const {
    return ax::containerScale(parentWidget());
}

bool TabDeck::IsUserMode() const {
    return Ambient().UserMode;
}

// A hidden control paints nothing and returns an empty result, so a setter still goes on to report
// its property. When gone() is true, no member may be touched any more, not even for update().
ax::AfterHost TabDeck::redraw() {
    if (!isVisible()) return {};
    const ax::AfterHost after = Paint();
    if (!after.gone()) update();
    return after;
}

// For callers with work left after the report, such as setTabCaption. Setters that report as their
// last step call PropertyChanged directly.
ax::AfterHost TabDeck::reportChange(const QString& propertyName) {
    return ax::runHostCode(*this, [&] { PropertyChanged(propertyName); });
}

// Equal values are not filtered out: storing the same value again still repaints and reports. The
// value is not checked either, so a setter with a precondition tests it before calling. After the
// repaint only the name is used, a literal that outlives the control.
template <class T>
void TabDeck::store(T& field, const T& value, const char* name) {
    field = value;
    if (!redraw().gone()) PropertyChanged(QString::fromLatin1(name));
}

// With three tabs, 0 to 2 pass, while -1 and 3 raise error 9.
void TabDeck::checkTabIndex(int16_t index) const {
    if (index < 0 || index >= TabCount()) rt::raise(rt::err::SubscriptOutOfRange);
}

// ---- Properties

void TabDeck::setEnabled(bool enabled) {
    // The class name is needed: this method hides QWidget's own setEnabled, and an unqualified
    // call would call itself without end.
    QWidget::setEnabled(enabled);
    if (!redraw().gone()) PropertyChanged(QStringLiteral("Enabled"));
}

void TabDeck::setTabCount(int16_t count) {
    // At least one tab must remain. The error is raised before the array is touched.
    if (count < 1) rt::raise(rt::err::InvalidPropertyValue);
    // A shrink may switch tabs, with their events.
    if (ResizeTabArray(count).gone() || redraw().gone()) return;
    PropertyChanged(QStringLiteral("TabCount"));
}

void TabDeck::setTabStyle(int32_t style) {
    store(tabStyle_, style, "TabStyle");
}

void TabDeck::setTabTheme(int32_t theme) {
    // Goes first because it raises on an unknown theme, and tabTheme_ then still names the theme
    // in use. It also resets the colours, so a caller who wants its own must set them after the
    // theme.
    CreateTheme(theme);
    tabTheme_ = theme;
    if (!redraw().gone()) PropertyChanged(QStringLiteral("TabTheme"));
}

void TabDeck::setActiveTabHeight(int16_t height) {
    store(activeTabHeight_, height, "ActiveTabHeight");
}
void TabDeck::setInActiveTabHeight(int16_t height) {
    store(inActiveTabHeight_, height, "InActiveTabHeight");
}
void TabDeck::setShowFocusRect(bool show) {
    // Does not go through store(): the change is reported but causes no repaint.
    showFocusRect_ = show;
    PropertyChanged(QStringLiteral("ShowFocusRect"));
}
void TabDeck::setActiveTabBackStartColor(uint32_t c) {
    store(colors_.activeBackStart, c, "ActiveTabBackStartColor");
}
void TabDeck::setActiveTabBackEndColor(uint32_t c) {
    store(colors_.activeBackEnd, c, "ActiveTabBackEndColor");
}
void TabDeck::setInActiveTabBackStartColor(uint32_t c) {
    store(colors_.inactiveBackStart, c, "InActiveTabBackStartColor");
}
void TabDeck::setInActiveTabBackEndColor(uint32_t c) {
    store(colors_.inactiveBackEnd, c, "InActiveTabBackEndColor");
}
void TabDeck::setActiveTabForeColor(uint32_t c) {
    store(colors_.activeFore, c, "ActiveTabForeColor");
}
void TabDeck::setInActiveTabForeColor(uint32_t c) {
    store(colors_.inactiveFore, c, "InActiveTabForeColor");
}
void TabDeck::setActiveTabFont(const ax::FontRef& font) {
    // Refused before the store, so the old font stays in place.
    if (!font) rt::raise(rt::err::ObjectVariableNotSet);
    store(activeTabFont_, font, "ActiveTabFont");
}
void TabDeck::setInActiveTabFont(const ax::FontRef& font) {
    if (!font) rt::raise(rt::err::ObjectVariableNotSet);
    store(inActiveTabFont_, font, "InActiveTabFont");
}
void TabDeck::setOuterBorderColor(uint32_t c) {
    store(colors_.outerBorder, c, "OuterBorderColor");
}
void TabDeck::setTopLeftInnerBorderColor(uint32_t c) {
    store(colors_.topLeftInner, c, "TopLeftInnerBorderColor");
}
void TabDeck::setBottomRightInnerBorderColor(uint32_t c) {
    store(colors_.bottomRightInner, c, "BottomRightInnerBorderColor");
}
void TabDeck::setTabStripBackColor(uint32_t c) {
    store(colors_.stripBack, c, "TabStripBackColor");
}
void TabDeck::setDisabledTabBackColor(uint32_t c) {
    store(colors_.disabledBack, c, "DisabledTabBackColor");
}
void TabDeck::setDisabledTabForeColor(uint32_t c) {
    store(colors_.disabledFore, c, "DisabledTabForeColor");
}
void TabDeck::setHoverColorInverted(uint32_t c) {
    store(colors_.hover, c, "HoverColorInverted");
}
void TabDeck::setXRadius(int16_t radius) {
    store(xRadius_, radius, "XRadius");
}
void TabDeck::setYRadius(int16_t radius) {
    store(yRadius_, radius, "YRadius");
}
void TabDeck::setPictureAlign(int32_t align) {
    store(pictureAlign_, align, "PictureAlign");
}
void TabDeck::setPictureSize(int32_t size) {
    store(pictureSize_, size, "PictureSize");
}
void TabDeck::setPictureMaskColor(uint32_t c) {
    store(pictureMaskColor_, c, "PictureMaskColor");
}
void TabDeck::setUseMaskColor(bool use) {
    store(useMaskColor_, use, "UseMaskColor");
}

QString TabDeck::TabCaption(int16_t iTabIndex) const {
    // Reading outside the array gives an empty caption, where the setter raises error 9.
    if (iTabIndex < 0 || iTabIndex >= TabCount()) return {};
    return tabs_[size_t(iTabIndex)].Caption;
}

void TabDeck::setTabCaption(int16_t iTabIndex, const QString& caption) {
    checkTabIndex(iTabIndex);
    TabInfo& tab = tabs_[size_t(iTabIndex)];
    // An AccessKey of 0 means the tab has none. Otherwise the old key leaves accessChars_ before
    // the new one is added: if it changes from F to O, F is taken out and O appended.
    if (tab.AccessKey != 0) {
        const QChar old(ushort(tab.AccessKey));
        accessChars_.remove(old, Qt::CaseInsensitive);
    }
    tab.Caption = caption;
    tab.AccessKey = accessKeyOf(caption);
    if (tab.AccessKey != 0) accessChars_.append(QChar(ushort(tab.AccessKey)));
    // The string holds the keys of the whole control, so it is handed over complete after every
    // caption change.
    setAccessKeys(accessChars_);
    // Here the report comes before the repaint. The host's code may also change the number of
    // tabs, so the reference "tab" must not be used beyond this point.
    if (reportChange(QStringLiteral("TabCaption")).gone()) return;
    Refresh();
}

gdi::Picture TabDeck::TabPicture(int16_t iTabIndex) const {
    checkTabIndex(iTabIndex);
    return tabs_[size_t(iTabIndex)].Picture;
}

void TabDeck::setTabPicture(int16_t iTabIndex, const gdi::Picture& picture) {
    checkTabIndex(iTabIndex);
    tabs_[size_t(iTabIndex)].Picture = picture;
    if (!redraw().gone()) PropertyChanged(QStringLiteral("TabPicture"));
}

bool TabDeck::TabEnabled(int16_t iTabIndex) const {
    // Like TabCaption, an index outside the array gives a plain answer, here false, and no error.
    if (iTabIndex < 0 || iTabIndex >= TabCount()) return false;
    return tabs_[size_t(iTabIndex)].Enabled;
}

void TabDeck::setTabEnabled(int16_t iTabIndex, bool enabled) {
    checkTabIndex(iTabIndex);
    tabs_[size_t(iTabIndex)].Enabled = enabled;
    if (!redraw().gone()) PropertyChanged(QStringLiteral("TabEnabled"));
}

// ---- Methods

void TabDeck::CopyTabImagesFromImageList(QObject* oIml) {
    try {
        for (size_t i = 0; i < tabs_.size(); ++i) {
            // Cleared before the lookup, so the tab whose image is missing ends up without a
            // picture. With five tabs and three images, tabs 0 to 2 get theirs, tab 3 is left
            // empty and tab 4 keeps its old one.
            tabs_[i].Picture = gdi::Picture();
            // ListImages(i + 1).Picture, reached by name.
            const QVariant images = com::GetProperty(oIml, QStringLiteral("ListImages"));
            auto* collection = images.value<QObject*>();
            const QVariant item =
                com::Invoke(collection, QStringLiteral("Item"), {QVariant(int(i) + 1)});
            tabs_[i].Picture =
                ax::toPicture(com::GetProperty(item.value<QObject*>(), QStringLiteral("Picture")));
        }
    } catch (const rt::RuntimeError&) {
        // The first missing image ends the copy; the later tabs keep their pictures.
    }
    Refresh();
}

void TabDeck::ResetAllColors() {
    // A paint asked for while busy_ is set is dropped, so colours changed one by one need not be
    // painted one by one. The single Refresh below shows them together and must therefore wait
    // until the flag is cleared.
    busy_ = true;
    try {
        if (theme_) theme_->ResetColorsToDefault();
    } catch (...) {
        // Without this, an error in the theme would leave the control marked busy for good.
        busy_ = false;
        throw;
    }
    busy_ = false;
    Refresh();
}

// ---- Themes

void TabDeck::CreateTheme(int32_t theme) {
    // An unknown value keeps the current theme (and raises 91 as the assignment would).
    std::unique_ptr<ITheme> created = createTheme(theme);
    // Tested before the timer and the old theme are touched.
    if (!created) rt::raise(rt::err::ObjectVariableNotSet);
    // Stops a timer started for the old theme before the next line destroys that theme.
    wnd::KillTimer(this, kMainTimerId);
    theme_ = std::move(created);
    // Must precede the colour reset, since this is how the theme gets to know the control whose
    // colours it sets.
    theme_->SetControl(this);
    theme_->ResetColorsToDefault();
}

}  // namespace tabs
