// RibbonBar: class identity, its elements as designed, the members that fill the model and
// the property bag.

#include "ribbon/ribbon_bar.h"

#include "activex/value.h"
#include "library.h"
#include "ribbon/image_list_lookup.h"
#include "ribbon/resource_picture.h"
#include "runtime/error.h"

namespace ribbon {

const QString RibbonBar::kClassId = QStringLiteral("{4B69BC32-6C9F-4E26-94D6-97B0ACAF75A6}");
const QString RibbonBar::kProgId = QStringLiteral("Kestrova_Common_Controls.RibbonBar");

namespace {

// Adds the class to the server module while the library's statics are set up. It must stay below
// kClassId and kProgId: objects in one file are initialised in the order they are written, and the
// entry reads both strings.
const com::ClassEntry registration(
    controls::serverModule(),
    {com::Guid::parse(RibbonBar::kClassId), RibbonBar::kProgId,
     com::Guid::parse(QStringLiteral("{7BC0417F-3D05-4F52-9B93-927BE8C88E67}")),
     com::Guid::parse(QStringLiteral("{96EB9887-B7F0-4283-BE7C-C709D69E39DE}")),
     [](QWidget* parent) -> QObject* { return new RibbonBar(parent); }});

constexpr uint32_t kBackColor = 0x404040;
// The same 330 twips as the width of RibbonTop_over, so neighbouring buttons touch without a gap
// or an overlap.
constexpr double kTopButtonPitch = 330;

// A picture element as designed: its box in twips, stretched or not, shown or hidden.
ax::Image* image(QWidget* owner, const char* name, double left, double top, double width,
                 double height, bool stretch = false, bool shown = false) {
    auto* element = new ax::Image(owner, QString::fromLatin1(name));
    element->setStretch(stretch);
    // Without tracking, Qt reports pointer moves only while a mouse button is held, and the hover
    // looks would not follow the pointer.
    element->setMouseTracking(true);
    element->Move(left, top, width, height);
    element->setVisible(shown);
    return element;
}

// A caption element sized to its text on one line, on a transparent background.
ax::Label* caption(QWidget* owner, const char* name, double left, double top, double points,
                   bool shown = false) {
    auto* element = new ax::Label(owner, QString::fromLatin1(name));
    element->setBackStyle(ax::vbTransparent);
    element->setMouseTracking(true);
    element->setWordWrap(false);
    element->setFont(ax::Font::create(QStringLiteral("Verdana"), points));
    // With wrapping off and automatic sizing on, the element's size follows its text, which is why
    // the move below passes a position and no size.
    element->setAutoSize(true);
    element->Move(left, top);
    element->setVisible(shown);
    return element;
}

// An arrow box at an end of the category strip: a framed button-face box that takes the clicks.
ax::Label* scrollArrow(QWidget* owner, const char* name) {
    auto* element = new ax::Label(owner, QString::fromLatin1(name));
    element->setMouseTracking(true);
    element->setBorderStyle(1);
    element->setVisible(false);
    return element;
}

// The glyph on an arrow box, a caption of its own: a label draws its text at its top, and the
// box is as tall as the strip. Clicks pass through it to the box.
ax::Label* scrollGlyph(QWidget* owner, const char* name, const QString& glyph) {
    auto* element = new ax::Label(owner, QString::fromLatin1(name));
    element->setAttribute(Qt::WA_TransparentForMouseEvents);
    element->setBackStyle(ax::vbTransparent);
    element->setFont(ax::Font::create(QStringLiteral("Verdana"), 9.75, true));
    element->setAutoSize(true);
    element->setCaption(glyph);
    element->setVisible(false);
    return element;
}

// A transparent hit area.
ax::Label* hitArea(QWidget* owner, const char* name, double left, double top, double width,
                   double height, bool shown = false) {
    auto* element = new ax::Label(owner, QString::fromLatin1(name));
    element->setMouseTracking(true);
    element->Move(left, top, width, height);
    element->setVisible(shown);
    return element;
}

// Gives late-bound readers a real Boolean for -1 and 0. Another value, say 5, was stored as passed
// and is returned as the integer 5.
QVariant booleanValue(int16_t value) {
    if (value == kTrue || value == kFalse) return QVariant(value == kTrue);
    return QVariant::fromValue(value);
}

// Lets late-bound callers leave out trailing arguments: an index past the end gives an empty
// value, which the conversions in propertyTable then receive.
QVariant argument(const QVariantList& args, int i) {
    return i < args.size() ? args[i] : QVariant();
}

}  // namespace

// The elements come first because the handlers and the layout routines dereference them. The
// layout then runs in the same order as in Refresh: frame, tabs, categories.
RibbonBar::RibbonBar(QWidget* parent) : ax::UserControl(parent) {
    setBackColor(kBackColor);
    createElements();
    connectHandlers();
    // Creation: empty lists; the hit areas are transparent; one layout of the empty ribbon.
    for (ax::Label* area : {frame_.Barra, frame_.ButtonRibbon, tabs_->TabMouse(0),
                            cats_->CatMouse(0), top_->TBMouse(0), buttons_->ButMouse(0)})
        area->setBackStyle(ax::vbTransparent);
    UserControl_Resize();
    BuildTabStrip();
    // Nothing after this call touches the ribbon, so the answer about what the host left of it can
    // be dropped.
    static_cast<void>(BuildCategoryStrip());
}

RibbonBar::~RibbonBar() = default;

// Creates one element of each kind; those in a ControlArray become its index 0, and further
// indexes are loaded when needed, as in AddTopButton. The order of creation matters because Qt
// stacks later siblings above earlier ones: a hit area made after its pictures receives the
// pointer instead of them.
void RibbonBar::createElements() {
    Frame& f = frame_;
    f.Barra2 = image(this, "Barra2", 0, 0, 165, 2130, true, true);
    f.BarraLeft = image(this, "BarraLeft", 0, 0, 105, 2130, false, true);
    f.BarraRight = image(this, "BarraRight", 60, 0, 105, 2130, false, true);
    f.ButtonRibbonoff = image(this, "ButtonRibbonoff", 0, 0, 735, 675, false, true);
    f.ButtonRibbonover = image(this, "ButtonRibbonover", 0, 0, 735, 675);
    f.ButtonRibbonon = image(this, "ButtonRibbonon", 0, 0, 735, 675);
    f.Logo = image(this, "Logo", 120, 120, 480, 480, false, true);
    f.ButtonRibbon = hitArea(this, "ButtonRibbon", 0, 0, 690, 675, true);
    // The pieces of the quick-access strip abut: RibbonTop runs from 735 to 1005, its right end to
    // 1200 and the customise button to 1425. The first starts at 735 because the main button's
    // picture is that wide.
    f.RibbonTop = image(this, "RibbonTop", 735, 0, 270, 390, true, true);
    f.RibbonTopRight = image(this, "RibbonTopRight", 1005, 0, 195, 390, false, true);
    f.RibbonTopCustom = image(this, "RibbonTopCustom", 1200, 0, 225, 390);
    f.RibbonTopCustom_over = image(this, "RibbonTopCustom_over", 1200, 0, 225, 390);
    // The icon starts centred in its 330 by 390 box: (330 - 240) / 2 = 45 puts it at 735 + 45 =
    // 780, and (390 - 240) / 2 gives the top of 75. AddTopButton repeats the sum with the real
    // picture.
    top_.reset(new TopButtonPieces{
        ax::ControlArray<ax::Image>(image(this, "RibbonTopImage", 780, 75, 240, 240)),
        ax::ControlArray<ax::Image>(image(this, "RibbonTop_over", 735, 0, 330, 390)),
        ax::ControlArray<ax::Label>(hitArea(this, "TBMouse", 735, 0, 330, 390))});
    f.Titulo = caption(this, "Titulo", 1500, 75, 9.75, true);
    f.Titulo2 = caption(this, "Titulo2", 1500, 75, 9.75);
    f.Barra = hitArea(this, "Barra", 1200, 0, 3000, 390, true);
    // The window buttons are made after Barra, so that they lie above the drag area and take their
    // own clicks.
    f.Minoff = image(this, "Minoff", 0, 0, 600, 345, false, true);
    f.Minon = image(this, "Minon", 0, 0, 600, 345);
    f.Maxoff = image(this, "Maxoff", 0, 0, 600, 345, false, true);
    f.Maxon = image(this, "Maxon", 0, 0, 600, 345);
    f.Endoff = image(this, "Endoff", 0, 0, 600, 345, false, true);
    f.Endon = image(this, "Endon", 0, 0, 600, 345);
    f.CatScrollLeft = scrollArrow(this, "CatScrollLeft");
    f.CatScrollRight = scrollArrow(this, "CatScrollRight");
    f.CatScrollLeftGlyph = scrollGlyph(this, "CatScrollLeftGlyph", QStringLiteral("<"));
    f.CatScrollRightGlyph = scrollGlyph(this, "CatScrollRightGlyph", QStringLiteral(">"));

    // The braces fill the struct by position. Two elements of the same type swapped here would
    // still compile, so the order has to follow TabPieces; the same holds for the other piece
    // structs.
    tabs_.reset(new TabPieces{
        ax::ControlArray<ax::Image>(image(this, "Tab_left", 0, 395, 150, 360)),
        ax::ControlArray<ax::Image>(image(this, "Tab_center", 0, 395, 270, 360, true)),
        ax::ControlArray<ax::Image>(image(this, "Tab_right", 0, 395, 150, 360)),
        ax::ControlArray<ax::Image>(image(this, "Tab_left_over", 0, 395, 150, 360)),
        ax::ControlArray<ax::Image>(image(this, "Tab_center_over", 0, 395, 270, 360, true)),
        ax::ControlArray<ax::Image>(image(this, "Tab_right_over", 0, 395, 150, 360)),
        ax::ControlArray<ax::Label>(caption(this, "Tab_caption", 0, 455, 9.75)),
        ax::ControlArray<ax::Label>(hitArea(this, "TabMouse", 0, 395, 270, 360))});

    // The hit area is as wide as the three normal pieces together, 60 + 75 + 75 = 210 twips. The
    // Cat_Dlg pictures are made after it and so lie above it, where they can receive the pointer
    // themselves.
    cats_.reset(new CategoryPieces{
        ax::ControlArray<ax::Image>(image(this, "Cat_Left_off", 120, 750, 60, 1335)),
        ax::ControlArray<ax::Image>(image(this, "Cat_Center_off", 180, 750, 75, 1335, true)),
        ax::ControlArray<ax::Image>(image(this, "Cat_Right_off", 255, 750, 75, 1335)),
        ax::ControlArray<ax::Image>(image(this, "Cat_Left_on", 120, 750, 60, 1335)),
        ax::ControlArray<ax::Image>(image(this, "Cat_Center_on", 180, 750, 60, 1335, true)),
        ax::ControlArray<ax::Image>(image(this, "Cat_Right_on", 255, 750, 75, 1335)),
        ax::ControlArray<ax::Label>(caption(this, "Cat_Caption", 180, 1800, 9.75)),
        ax::ControlArray<ax::Label>(hitArea(this, "CatMouse", 120, 750, 210, 1350)),
        ax::ControlArray<ax::Image>(image(this, "Cat_Dlg", 0, 1815, 225, 210)),
        ax::ControlArray<ax::Image>(image(this, "Cat_Dlg_on", 0, 1815, 225, 210)),
        ax::ControlArray<ax::Image>(image(this, "Cat_Dlg_over", 0, 1815, 225, 210))});
    cats_->Cat_Caption(0)->setHeight(240);

    // A button without a picture has an empty icon box.
    buttons_.reset(new ButtonPieces{
        ax::ControlArray<ax::Image>(image(this, "Button_left", 0, 810, 45, 990)),
        ax::ControlArray<ax::Image>(image(this, "Button_center", 45, 810, 735, 990, true)),
        ax::ControlArray<ax::Image>(image(this, "Button_right", 780, 810, 45, 990)),
        ax::ControlArray<ax::Image>(image(this, "Button_left_over", 0, 810, 45, 990)),
        ax::ControlArray<ax::Image>(image(this, "Button_center_over", 45, 810, 735, 990, true)),
        ax::ControlArray<ax::Image>(image(this, "Button_right_over", 780, 810, 45, 990)),
        ax::ControlArray<ax::Label>(caption(this, "Button_Caption", 45, 1290, 6.75)),
        ax::ControlArray<ax::Image>(image(this, "Button_Icon", 45, 810, 0, 0)),
        ax::ControlArray<ax::Image>(image(this, "Glip_on", 45, 1600, 75, 60)),
        ax::ControlArray<ax::Image>(image(this, "Glip_off", 45, 1600, 75, 60)),
        ax::ControlArray<ax::Label>(hitArea(this, "ButMouse", 0, 810, 825, 990))});
    // A button's caption is stored with its line breaks, so it can show several lines; centring
    // sets them evenly under each other.
    buttons_->Button_Caption(0)->setAlignment(ax::vbCenter);
}

// ---- Model members.

void RibbonBar::setCaption(const QString& text) {
    title_ = text;
    // Announcing the change runs host code, which may destroy the ribbon. The title is stored
    // before that, and when the ribbon is gone no member may be touched, so the layout is skipped.
    if (ax::runHostCode(*this, [this] { PropertyChanged(QStringLiteral("Caption")); }).gone())
        return;
    UserControl_Resize();
}

// Needs no check after the notification, unlike setCaption, because nothing here uses the ribbon
// once the host has been told.
void RibbonBar::setShowCustomMenu(int16_t show) {
    showCustomMenu_ = show;
    PropertyChanged(QStringLiteral("ShowCustomMenu"));
}

// Lays out the whole ribbon from the model. The frame layout lets pending events run, so the host
// may have destroyed the ribbon by the time it returns; the strips are built only if it is still
// there. The last step also carries out a tab click that arrived during the build.
void RibbonBar::Refresh() {
    if (layOutFrame().gone()) return;
    BuildTabStrip();
    static_cast<void>(rebuildCategoryStrip());
}

void RibbonBar::Resize() {
    UserControl_Resize();
}

// Records the tab in the model and writes the joined caption back into the caller's variable. It
// builds no strip itself; Refresh does that from the model. The result is false on each normal
// return and tells the caller nothing.
bool RibbonBar::AddTab(QString& zID, QString& zCaption) {
    model_.Tabs.append({zID, joinLines(zCaption)});
    notePartChange();
    zCaption = joinLines(zCaption);
    // The first tab added becomes the current one. The test is on the stored id, so after a tab
    // with an empty id the next tab still takes the place.
    if (model_.CurrentTab.isEmpty()) model_.CurrentTab = zID;
    return false;
}

// The category is tied to its tab by the id in zTab alone. No check is made that such a tab
// exists, so the caller may add the two in either order.
bool RibbonBar::AddCat(QString& zID, QString& zTab, QString& zCaption, int16_t& zDlgButton) {
    model_.Categories.append({zID, zTab, joinLines(zCaption), zDlgButton});
    notePartChange();
    zCaption = joinLines(zCaption);
    return false;
}

// Passes no "more" mark and an empty tool tip, which makes the full version take the tool tip from
// the caption.
bool RibbonBar::AddButton(QString& zID, QString& zSubCat, QString& zCaption, int16_t& zPicture) {
    int16_t more = kFalse;
    QString toolTip;
    return AddButton(zID, zSubCat, zCaption, zPicture, more, toolTip);
}

bool RibbonBar::AddButton(QString& zID, QString& zSubCat, QString& zCaption, int16_t& zPicture,
                          int16_t& zMore, QString& zToolTip) {
    // The caption is stored with its line breaks, unlike those of tabs and categories. The entry
    // refers to the stored button, so the tool tip, picture and mark set below go straight into
    // the model.
    ButtonEntry& entry = model_.Buttons.append({zID, zSubCat, zCaption, {}, {}, kFalse});
    notePartChange();
    if (zToolTip.isEmpty()) {
        // The caller's caption is joined only now, after the model took its own copy; the button
        // keeps its lines while the tool tip shows one.
        if (zCaption.contains(QStringLiteral("\r\n"))) zCaption = joinLines(zCaption);
        entry.ToolTip = zCaption;
    } else {
        zToolTip = joinLines(zToolTip);
        entry.ToolTip = zToolTip;
    }
    try {
        // Without an image list the lookup raises error 91, and for an unknown number the list
        // raises its own. Both end in the handler below, and the button is added all the same.
        entry.Picture = pictureOfImageList(imageList_, zPicture);
    } catch (const rt::RuntimeError&) {
        // A button without a picture in the list has none.
    }
    entry.More = zMore;
    return false;
}

// Unlike the other Add members, this one creates and places the button's elements at once. A
// failed picture lookup is not caught here, so its error reaches the caller.
bool RibbonBar::AddTopButton(QString& zID, QString& zCaption, int16_t& zPicture) {
    model_.TopButtons.append({zID, zCaption});
    notePartChange();
    const int i = model_.TopButtons.count() - 1;
    // Index 0 exists since createElements, so elements are loaded only from the second button on.
    if (i >= 1) {
        top_->RibbonTopImage.Load(i);
        top_->RibbonTop_over.Load(i);
        top_->TBMouse.Load(i);
    }
    ax::Image* icon = top_->RibbonTopImage(i);
    ax::Image* over = top_->RibbonTop_over(i);
    ax::Label* area = top_->TBMouse(i);
    area->setTop(0);
    over->setTop(0);
    // Buttons are laid from RibbonTop's left edge: with that at 735, the third button (i = 2)
    // starts at 735 + 2 * 330 = 1395.
    over->setLeft(frame_.RibbonTop->Left() + i * kTopButtonPitch);
    area->setLeft(over->Left());
    icon->setPicture(pictureOfImageList(imageList_, zPicture));
    // Worked out after the picture is set, so that a size changed by the picture counts. An icon
    // 240 high on a strip 390 high gets (390 - 240) / 2 = 75.
    icon->setTop((frame_.RibbonTop->Height() - icon->Height()) / 2);
    icon->setLeft(over->Left() + (over->Width() - icon->Width()) / 2);
    over->hide();
    // Each call brings its element to the front, so the order of the three fixes the stacking: the
    // hover look at the bottom, the icon above it and the hit area on top, where it catches the
    // pointer.
    over->ZOrder(0);
    icon->show();
    icon->ZOrder(0);
    zCaption = joinLines(zCaption);
    area->setToolTipText(zCaption);
    area->show();
    area->ZOrder(0);
    return false;
}

// A missing list or an unknown number raises to the caller, and the logo then keeps its earlier
// picture, since the lookup runs before the assignment.
void RibbonBar::setIcon(int16_t icon) {
    frame_.Logo->setPicture(pictureOfImageList(imageList_, icon));
}

gdi::Picture RibbonBar::LoadResPicture(const QVariant& Id, const QVariant& Format) const {
    // The qualifier is needed: the bare name would find this member first and call itself without
    // end.
    return ribbon::LoadResPicture(Id, Format);
}

// ---- Background and property bag.

void RibbonBar::setPicture(const gdi::Picture& picture) {
    picture_ = picture;
    paintBackground();
}

// The surface is cleared first, so that a smaller picture, or none, leaves nothing of the previous
// one behind.
void RibbonBar::paintBackground() {
    Cls();
    if (!picture_.isNull()) surface().PaintPicture(picture_.image(), 0, 0);
    update();
}

// Sets the starting values of a newly placed control. The theme number is just stored; no theme
// pictures are loaded here.
void RibbonBar::UserControl_InitProperties() {
    title_.clear();
    showCustomMenu_ = kFalse;
    theme_ = QVariant::fromValue(int16_t(0));
}

// Fills the fields directly instead of through the setters, so reading a saved control announces
// no property changes. The background therefore has to be painted explicitly at the end.
void RibbonBar::UserControl_ReadProperties(const ax::PropertyBag& bag) {
    title_ = bag.readString(QStringLiteral("Caption"), QString());
    picture_ = ax::toPicture(bag.ReadProperty(QStringLiteral("Picture")));
    showCustomMenu_ = ax::toInteger(bag.ReadProperty(QStringLiteral("ShowCustomMenu"), false));
    theme_ = bag.ReadProperty(QStringLiteral("Theme"), QVariant::fromValue(int16_t(0)));
    paintBackground();
}

// Each default given here matches the one UserControl_ReadProperties falls back on, so a value
// missing from the bag reads back the same. Change them in pairs. The picture has no default and
// is written only when there is one.
void RibbonBar::UserControl_WriteProperties(ax::PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Caption"), title_, QString());
    if (!picture_.isNull())
        bag.WriteProperty(QStringLiteral("Picture"), QVariant::fromValue(picture_));
    bag.WriteProperty(QStringLiteral("ShowCustomMenu"), QVariant::fromValue(showCustomMenu_),
                      QVariant::fromValue(kFalse));
    bag.WriteProperty(QStringLiteral("Theme"), theme_, QVariant::fromValue(int16_t(0)));
}

// ---- Late-bound members, by name or dispatch id.

const ax::PropertyTable& RibbonBar::propertyTable() const {
    // Built once, on the first call, and shared by all ribbons. The entries therefore capture no
    // ribbon and work on the one passed to them.
    static const ax::PropertyTable table = [] {
        using R = RibbonBar;
        // The two helpers are captured by copy below, because the entries outlive the function
        // that builds the table.
        auto text = [](const QVariantList& a, int i) { return ax::toText(argument(a, i)); };
        auto integer = [](const QVariantList& a, int i) { return ax::toInteger(argument(a, i)); };
        ax::PropertyTable t =
            ax::PropertyTableBuilder<R>()
                .method("TabMouse_Click", 0x60030023,
                        [integer](R& r, const QVariantList& a) {
                            // The member takes a reference, so the converted argument needs a
                            // variable of its own. The Add entries do the same, and the joined
                            // captions end up in those locals, not in the caller's argument list.
                            int16_t index = integer(a, 0);
                            r.TabMouse_Click(index);
                            return QVariant();
                        })
                .property("Caption", 0x68030007, &R::Caption, &R::setCaption)
                .method("Refresh", 0x6003002B,
                        [](R& r, const QVariantList&) {
                            // The host may destroy the ribbon during this call, so r must not be
                            // used after it.
                            r.Refresh();
                            return QVariant();
                        })
                .method("AddTab", 0x6003002F,
                        [text](R& r, const QVariantList& a) {
                            QString id = text(a, 0), caption = text(a, 1);
                            return QVariant(r.AddTab(id, caption));
                        })
                .method("AddCat", 0x60030030,
                        [text, integer](R& r, const QVariantList& a) {
                            QString id = text(a, 0), tab = text(a, 1), caption = text(a, 2);
                            int16_t dlg = integer(a, 3);
                            return QVariant(r.AddCat(id, tab, caption, dlg));
                        })
                .method("AddTopButton", 0x60030031,
                        [text, integer](R& r, const QVariantList& a) {
                            QString id = text(a, 0), caption = text(a, 1);
                            int16_t picture = integer(a, 2);
                            return QVariant(r.AddTopButton(id, caption, picture));
                        })
                .property(
                    "ShowCustomMenu", 0x68030006, ax::ValueType::Boolean,
                    [](const R& r) { return booleanValue(r.ShowCustomMenu()); },
                    [](R& r, const QVariant& v) { r.setShowCustomMenu(ax::toInteger(v)); })
                .method("AddButton", 0x60030033,
                        [text, integer](R& r, const QVariantList& a) {
                            QString id = text(a, 0), sub = text(a, 1), caption = text(a, 2);
                            int16_t picture = integer(a, 3), more = integer(a, 4);
                            QString toolTip = text(a, 5);
                            // A late-bound call with four arguments also arrives here: the missing
                            // mark and tool tip are converted from empty values, and an empty tool
                            // tip is replaced by the caption.
                            return QVariant(r.AddButton(id, sub, caption, picture, more, toolTip));
                        })
                .property(
                    "Theme", 0x68030005, ax::ValueType::Variant,
                    [](const R& r) { return r.Theme(); },
                    [](R& r, const QVariant& v) { r.setTheme(v); })
                .method("LoadTheme", 0x60030035,
                        [](R& r, const QVariantList& a) {
                            QVariant theme = argument(a, 0);
                            return r.LoadTheme(theme);
                        })
                .method("LoadResPicture", 0x68030002,
                        [](R& r, const QVariantList& a) {
                            return QVariant::fromValue(
                                r.LoadResPicture(argument(a, 0), argument(a, 1)));
                        })
                .method("Resize", 0x60030038,
                        [](R& r, const QVariantList&) {
                            r.Resize();
                            return QVariant();
                        })
                .build();
        // Write-only members.
        ax::PropertyEntry imageList;
        // Added by hand with a setter and no getter, whereas the properties built above are given
        // both.
        imageList.name = QStringLiteral("ImageList");
        imageList.dispId = 0x68030001;
        imageList.let = [](QObject& o, const QVariant& v) {
            // A value that holds no object converts to null and clears the list. The ribbon keeps
            // just a weak pointer, so the list's owner stays responsible for it. The cast relies
            // on this table being used with a RibbonBar.
            static_cast<R&>(o).setImageList(v.value<QObject*>());
        };
        t.add(imageList);
        ax::PropertyEntry icon;
        icon.name = QStringLiteral("Icon");
        icon.dispId = 0x68030000;
        icon.type = ax::ValueType::Integer;
        icon.let = [](QObject& o, const QVariant& v) {
            static_cast<R&>(o).setIcon(ax::toInteger(v));
        };
        t.add(icon);
        return t;
    }();
    return table;
}

}  // namespace ribbon
