// ExplorerBar: identity, construction and teardown, and the member table.

#include "explorerbar/explorer_bar.h"

#include <algorithm>

#include "com/guid.h"
#include "library.h"
#include "window/cursor.h"

namespace explorerbar {

// Registers the control class with the server module, builds the elements the bar is made of, and
// describes its properties and methods by name and DISPID. The constructor makes box pair 0;
// createBoxes and destroyLastBoxes then lengthen and shorten the two box vectors together, so that
// one index addresses a header and its panel. Calls through the table arrive as variants, which
// its entries convert, completing some omitted arguments, before they forward to ordinary member
// functions. The table is built once and shared by the instances, so its entries receive the
// control as a parameter and capture none.
const QString ExplorerBar::kClassId = QStringLiteral("{29D813D5-B12C-4A73-9BFB-11814051B2C7}");
const QString ExplorerBar::kProgId = QStringLiteral("Kestrova_Common_Controls.ExplorerBar");

namespace {

// Runs during static initialisation and reads kClassId and kProgId, so it has to stay below their
// definitions: within one source file such objects are initialised from top to bottom.
const com::ClassEntry registration(
    controls::serverModule(),
    {com::Guid::parse(ExplorerBar::kClassId), ExplorerBar::kProgId,
     com::Guid::parse(QStringLiteral("{C1139E20-6DE5-408D-8095-FD58D0060031}")),
     com::Guid::parse(QStringLiteral("{D1F3F009-E06A-4730-94EC-C882706F6832}")),
     [](QWidget* parent) -> QObject* { return new ExplorerBar(parent); }});

// Expands the same list as BarColour, so position i holds the default of enumerator i: BackColor
// is index 0 and gets 0xE6AA8C. A colour added to the list lands in both at the same place.
constexpr uint32_t kDefaultColours[] = {
#define EXPLORERBAR_DEFAULT(name, dispId, value) value,
    EXPLORERBAR_COLOURS(EXPLORERBAR_DEFAULT)
#undef EXPLORERBAR_DEFAULT
};

// The 32 × 32 hand that header boxes and item panels show as their custom pointer.
gdi::Picture handIcon() {
    // Loaded on the first call and shared by the boxes made after it. When the cursor cannot be
    // loaded, the empty picture is kept and the load is not tried again.
    static const gdi::Picture hand = [] {
        const auto cursor = wnd::LoadCursor(wnd::IDC_HAND);
        return cursor ? gdi::Picture::fromImage(cursor->image, gdi::PICTYPE_ICON) : gdi::Picture();
    }();
    return hand;
}

// picButtonMasker: black where the round button shows, white around it (19 × 19).
QImage buttonMask() {
    QImage mask(19, 19, QImage::Format_RGB32);
    mask.fill(Qt::white);
    gdi::DC dc(mask);
    // Pen and brush are both colour 0, so the outline and the inside of the disc come out equally
    // black; the ellipse's bounding box is the whole mask.
    dc.SelectObject(gdi::CreatePen(gdi::PS_SOLID, 1, 0));
    dc.SelectObject(gdi::CreateSolidBrush(0));
    dc.Ellipse(0, 0, 19, 19);
    return mask;
}

// The box becomes a child of the control and starts hidden, so it shows nothing until it has been
// given a place and content. Strip, headers and panels are all made here and so share these
// settings.
ax::PictureBox* makeBox(QWidget* control, const QString& name) {
    auto* box = new ax::PictureBox(control, name);
    box->setBorderStyle(0);
    box->setScaleMode(3);  // pixels
    box->setAutoRedraw(true);
    // A click gives the box the keyboard focus, but the Tab key does not stop at it.
    box->setFocusPolicy(Qt::ClickFocus);
    box->hide();
    return box;
}

}  // namespace

ExplorerBar::ExplorerBar(QWidget* parent)
    : ax::UserControl(parent),
      hooks_([this](bool before, bool& handled, int64_t& result, wnd::HWND hwnd, uint32_t msg,
                    uint64_t wParam, int64_t lParam) {
          // The window, message and parameters are the lambda's own copies, so changes a handler
          // makes to them end here. Handled and result are references and carry the answer back to
          // the hook.
          Subclass_WndProc(before, handled, result, hwnd, msg, wParam, lParam);
      }) {
    // The array has no initialiser of its own, so this must run before a colour is read. Both
    // arrays take their length from the same list, so the copy fills it exactly.
    std::copy(std::begin(kDefaultColours), std::end(kDefaultColours), colours_);
    setScaleMode(3);  // pixels
    setAutoRedraw(true);
    setMouseTracking(true);
    // Must come before createBoxes, which passes the control's font on to the new boxes.
    if (!ax::UserControl::Font()) ax::UserControl::setFont(ax::Font::createDefault());
    buttonMask_ = buttonMask();

    tsbVertical_ = makeBox(this, QStringLiteral("tsbVertical"));
    // The width is the one StripLeft subtracts, so the two have to stay the same constant.
    tsbVertical_->resize(kStripWidth, 1);
    shpBorder_ = new ax::Shape(this, QStringLiteral("shpBorder"));
    // Equal to the default that the member table gives BorderColor; change both together.
    shpBorder_->setBorderColor(0xFFFFFF);
    shpBorder_->hide();
    tmrAnimation_ = new ax::TimerControl(this, QStringLiteral("tmrAnimation"));
    // The timer stays off until an animation starts; from then on each tick ends up in
    // animationTick.
    tmrAnimation_->setEnabled(false);
    tmrAnimation_->setInterval(kAnimationInterval);
    connect(tmrAnimation_, &ax::TimerControl::Timer, this, &ExplorerBar::animationTick);
    // The strip is also the connection's context object, so the connection ends with it. Moving
    // the pointer over the strip is enough to give it the focus; no click is needed.
    connect(tsbVertical_, &ax::Element::MouseMove, tsbVertical_,
            [this](int, int, float, float) { tsbVertical_->setFocus(); });
    // Comes last because createBoxes raises shpBorder_ and reads the font, both set up above.
    createBoxes(0);
}

// The hooks are released in the body, while the members still exist, because the hook callback
// calls Subclass_WndProc on this very object.
ExplorerBar::~ExplorerBar() {
    // Terminate: no hook may outlive the control; the button pictures are let go.
    hooks_.SubclassReleaseAll();
    buttonPictures_.fill(gdi::Picture());
}

// Index must equal the number of pairs present before the call, since the boxes are appended but
// connected under index: after createBoxes(0) the next call has to pass 1.
void ExplorerBar::createBoxes(int index) {
    ax::PictureBox* header = makeBox(this, QStringLiteral("picGroup"));
    ax::PictureBox* panel = makeBox(this, QStringLiteral("picItems"));
    for (ax::PictureBox* box : {header, panel}) {
        box->setMouseIcon(handIcon());
        box->setFont(Font());
    }
    // Both boxes go into the vectors before hookBoxes runs, as that is handed the index alone and
    // has to find them there.
    picGroup_.push_back(header);
    picItems_.push_back(panel);
    // Boxes 0 are there from the start and hooked when the control is loaded to run.
    if (index > 0) hookBoxes(index);
    connectHeader(header, index);
    connectPanel(panel, index);
    // New child widgets are stacked above their older siblings, so the border must be lifted again
    // or the new boxes would cover it.
    shpBorder_->raise();
}

// Removes the highest header box and item panel. They are destroyed once the event that may
// be running on them (a click whose handler deleted the group) has returned.
void ExplorerBar::destroyLastBoxes() {
    // Both vectors lose one entry, which keeps their lengths equal. At least one pair must exist,
    // because back() on an empty vector is undefined.
    for (auto* boxes : {&picGroup_, &picItems_}) {
        // A guarded copy, so the box can still be reached after its entry is popped. If the box
        // has already been destroyed it reads null, and dropping the entry is all that remains to
        // do.
        QPointer<ax::PictureBox> box = boxes->back();
        boxes->pop_back();
        if (!box) continue;
        // A box need not be hooked: pair 0 is made without hooks and gets them later.
        if (hooks_.isHooked(box)) {
            hooks_.SubclassDelMsg(box, wnd::WM_MOUSEWHEEL, HookAfter);
            hooks_.SubclassRelease(box);
        }
        // Deletion waits for the event loop, so the box is hidden now to vanish from the bar at
        // once.
        box->hide();
        box->deleteLater();
    }
}

// Gives the x where the strip begins, or the full width without it: for a width of 201 that is 184
// with the strip and 201 without. isHidden tests the strip's own flag, so the answer also holds
// while the bar itself is not yet on screen.
int ExplorerBar::StripLeft() const {
    return tsbVertical_->isHidden() ? width() : width() - kStripWidth;
}

// ---- The member table

const ax::PropertyTable& ExplorerBar::propertyTable() const {
    using B = ExplorerBar;
    using Args = const QVariantList&;
    // The lambda runs on the first call; later calls, from whichever instance, get the finished
    // table. Helpers may capture the local entries by reference because they are used up before
    // the lambda returns.
    static const ax::PropertyTable table = [] {
        // Properties go into the table in DISPID order, from the highest down: that is the
        // interface's order and the order of the property bag.
        struct Entry {
            int32_t dispId;
            // Adding is deferred behind one common function type, so that properties of different
            // value types can sit in one vector and be sorted before they reach the builder.
            std::function<void(ax::PropertyTableBuilder<B>&)> add;
        };
        std::vector<Entry> entries;
        const auto colourEntry = [&entries](const char* name, int32_t dispId, BarColour which,
                                            uint32_t defaultValue) {
            // Captures by value, because it runs in the loop after the sort, when this helper's
            // parameters are long gone.
            entries.push_back({dispId, [=](ax::PropertyTableBuilder<B>& b) {
                                   b.property(
                                        name, dispId, ax::ValueType::Long,
                                        [which](const B& c) {
                                            // Colours travel as signed Longs. The defaults use 24
                                            // bits, so they stay positive: 0xE6AA8C is 15116940.
                                            return QVariant::fromValue(int32_t(c.colour(which)));
                                        },
                                        [which](B& c, const QVariant& v) {
                                            c.setColour(which, uint32_t(ax::toLong(v)));
                                        })
                                       .bag(name, QVariant::fromValue(int32_t(defaultValue)));
                               }});
        };
#define EXPLORERBAR_ENTRY(name, dispId, value) colourEntry(#name, dispId, BarColour::name, value);
        // One entry per listed colour; the first becomes colourEntry("BackColor", 0x68030033,
        // BarColour::BackColor, 0xE6AA8C).
        EXPLORERBAR_COLOURS(EXPLORERBAR_ENTRY)
#undef EXPLORERBAR_ENTRY
        const auto plain = [&entries](int32_t dispId, auto add) {
            entries.push_back({dispId, add});
        };
        plain(0x68030034, [](auto& b) {
            b.property("Animation", 0x68030034, &B::Animation, &B::setAnimation)
                .bag("Animation", 2);
        });
        plain(0x68030032, [](auto& b) {
            b.property("BorderColor", 0x68030032, &B::BorderColor, &B::setBorderColor)
                .bag("BorderColor", QVariant::fromValue(int32_t(0xFFFFFF)));
        });
        plain(0x68030030, [](auto& b) {
            // The font has no constant default, so its bag value is computed from the control at
            // hand.
            b.property("Font", 0x68030030, &B::Font, &B::setFont)
                .bagComputed("Font", [](const B& c) { return QVariant::fromValue(c.Font()); })
                .always();
        });
        const auto boolean = [&plain](const char* name, int32_t dispId, bool (B::*get)() const,
                                      void (B::*set)(bool), bool defaultValue) {
            plain(dispId,
                  [=](auto& b) { b.property(name, dispId, get, set).bag(name, defaultValue); });
        };
        // The defaults of these flags repeat the initial values of the members in the class; the
        // two have to agree, or a control without a stored value would differ from what the bag
        // assumes.
        boolean("GradientSwap", 0x6803002A, &B::GradientSwap, &B::setGradientSwap, false);
        plain(0x68030029, [](auto& b) {
            b.property("HeaderHeight", 0x68030029, &B::HeaderHeight, &B::setHeaderHeight)
                .bag("HeaderHeight", 0);
        });
        boolean("Locked", 0x68030028, &B::Locked, &B::setLocked, false);
        boolean("OpenOneGroupOnly", 0x68030016, &B::OpenOneGroupOnly, &B::setOpenOneGroupOnly,
                false);
        boolean("ShowBorder", 0x68030015, &B::ShowBorder, &B::setShowBorder, false);
        boolean("SoundGroupClicked", 0x68030014, &B::SoundGroupClicked, &B::setSoundGroupClicked,
                false);
        boolean("SoundItemClicked", 0x68030013, &B::SoundItemClicked, &B::setSoundItemClicked,
                false);
        boolean("UseAlphaBlend", 0x68030001, &B::UseAlphaBlend, &B::setUseAlphaBlend, true);
        boolean("UseWindowTheme", 0x68030000, &B::UseWindowTheme, &B::setUseWindowTheme, true);
        const auto picture = [&plain](const char* name, int32_t dispId, int slot) {
            plain(dispId, [=](auto& b) {
                b.property(
                     name, dispId, ax::ValueType::Picture,
                     [slot](const B& c) { return QVariant::fromValue(c.ButtonPicture(slot)); },
                     [slot, name](B& c, const QVariant& v) {
                         // The property name goes along as the key, since one setter serves all
                         // six slots and could not tell otherwise which property it is storing.
                         c.StoreButtonPicture(slot, ax::toPicture(v), QString::fromLatin1(name));
                     })
                    .bag(name, QVariant());
            });
        };
        // The slot indexes buttonPictures_ directly, so NormalDown reads and writes element 2.
        picture("NormalButtonPictureDown", 0x68030021, NormalDown);
        picture("NormalButtonPictureHover", 0x68030020, NormalHover);
        picture("NormalButtonPictureUp", 0x6803001F, NormalUp);
        picture("SpecialButtonPictureDown", 0x6803000C, SpecialDown);
        picture("SpecialButtonPictureHover", 0x6803000B, SpecialHover);
        picture("SpecialButtonPictureUp", 0x6803000A, SpecialUp);
        // The order of the calls above therefore does not matter. The ids are distinct, so the
        // result is unambiguous: Animation (0x68030034) comes first and UseWindowTheme
        // (0x68030000) last.
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.dispId > b.dispId; });

        ax::PropertyTableBuilder<B> b;
        for (const Entry& entry : entries)
            entry.add(b);
        // A caller may leave out trailing arguments: an index past the end yields an invalid
        // variant instead of reading outside the list.
        const auto arg = [](Args a, int i) { return i < a.size() ? a[i] : QVariant(); };
        const auto text = [arg](Args a, int i) { return ax::toText(arg(a, i)); };
        // An invalid variant counts as omitted and gives the stated value, 0 unless the entry
        // names another.
        const auto integer = [arg](Args a, int i, int16_t omitted = 0) {
            return arg(a, i).isValid() ? ax::toInteger(arg(a, i)) : omitted;
        };
        const auto pic = [arg](Args a, int i) { return ax::toPicture(arg(a, i)); };
        const auto flag = [arg](Args a, int i, bool omitted = false) {
            return arg(a, i).isValid() ? ax::toBoolean(arg(a, i)) : omitted;
        };
        const auto state = [arg](Args a, int i) { return ax::toLong(arg(a, i)); };
        const auto v = [](auto value) { return ax::toVariant(value); };
        b.method("Subclass_WndProc", 0x60030035,
                 [arg](B& c, Args a) {
                     // Handled and result need variables of their own, as Subclass_WndProc takes
                     // its arguments by non-const reference.
                     bool handled = ax::toBoolean(arg(a, 1));
                     int64_t result = ax::toLong(arg(a, 2));
                     wnd::HWND hwnd = static_cast<wnd::HWND>(arg(a, 3).value<void*>());
                     uint32_t msg = uint32_t(ax::toLong(arg(a, 4)));
                     // Goes through uint32_t so that a negative Long is not sign-extended: -1
                     // becomes 0xFFFFFFFF in the 64-bit value. lParam below keeps its sign, so
                     // there -1 stays -1.
                     uint64_t wParam = uint32_t(ax::toLong(arg(a, 5)));
                     int64_t lParam = ax::toLong(arg(a, 6));
                     c.Subclass_WndProc(ax::toBoolean(arg(a, 0)), handled, result, hwnd, msg,
                                        wParam, lParam);
                     return QVariant(handled);  // bHandled as the handler left it
                 })
            .method("AddDetailGroup", 0x60030043,
                    [=](B& c, Args a) {
                        // The detail picture stands before the window state here, at position 4,
                        // while the big icon and the background follow it at 6 and 7.
                        return v(c.AddDetailGroup(text(a, 0), text(a, 1), text(a, 2), text(a, 3),
                                                  pic(a, 4), state(a, 5), pic(a, 6), pic(a, 7)));
                    })
            .method("AddItem", 0x60030044,
                    [=](B& c, Args a) {
                        // Mirrors the C++ defaults: with the last arguments left out, the item is
                        // a hyperlink and not active.
                        return v(c.AddItem(integer(a, 0), text(a, 1), text(a, 2), text(a, 3),
                                           flag(a, 4, true), pic(a, 5), flag(a, 6)));
                    })
            .method("AddNormalGroup", 0x60030045,
                    [=](B& c, Args a) {
                        return v(c.AddNormalGroup(text(a, 0), text(a, 1), state(a, 2), pic(a, 3),
                                                  pic(a, 4)));
                    })
            .method("AddSpecialGroup", 0x60030046,
                    [=](B& c, Args a) {
                        return v(c.AddSpecialGroup(text(a, 0), text(a, 1), state(a, 2), pic(a, 3),
                                                   pic(a, 4)));
                    })
            .method("DeleteGroup", 0x60030047, &B::DeleteGroup)
            .method("DeleteItem", 0x60030048, &B::DeleteItem)
            .method(
                "FullTextShowed", 0x60030049,
                [=](B& c, Args a) { return v(c.FullTextShowed(integer(a, 0), integer(a, 1, -1))); })
            .method("GetGroupTitle", 0x6003004A,
                    [=](B& c, Args a) { return v(c.GetGroupTitle(integer(a, 0))); })
            .method("GetDetailCaption", 0x6003004B,
                    [=](B& c, Args a) { return v(c.GetDetailCaption(integer(a, 0))); })
            .method("GetGroupCount", 0x6003004C, [=](B& c, Args) { return v(c.GetGroupCount()); })
            .method("GetGroupIcon", 0x6003004D,
                    [=](B& c, Args a) { return v(c.GetGroupIcon(integer(a, 0))); })
            .method("GetItemActive", 0x6003004E,
                    [=](B& c, Args a) { return v(c.GetItemActive(integer(a, 0), integer(a, 1))); })
            .method("GetItemCaption", 0x6003004F,
                    [=](B& c, Args a) {
                        return v(c.GetItemCaption(integer(a, 0), integer(a, 1), flag(a, 2)));
                    })
            .method("GetItemCount", 0x60030050,
                    [=](B& c, Args a) { return v(c.GetItemCount(integer(a, 0))); })
            .method(
                "GetItemHyperlink", 0x60030051,
                [=](B& c, Args a) { return v(c.GetItemHyperlink(integer(a, 0), integer(a, 1))); })
            .method("GetItemIcon", 0x60030052,
                    [=](B& c, Args a) { return v(c.GetItemIcon(integer(a, 0), integer(a, 1))); })
            .method("GetItemTag", 0x60030053,
                    [=](B& c, Args a) { return v(c.GetItemTag(integer(a, 0), integer(a, 1))); })
            .method("GetWindowState", 0x60030054,
                    [=](B& c, Args a) { return v(c.GetWindowState(integer(a, 0))); })
            .method("SetDetailCaption", 0x60030055,
                    [=](B& c, Args a) { return v(c.SetDetailCaption(integer(a, 0), text(a, 1))); })
            .method("SetDetailPicture", 0x60030056,
                    [=](B& c, Args a) { return v(c.SetDetailPicture(integer(a, 0), pic(a, 1))); })
            .method("SetDetailTitle", 0x60030057,
                    [=](B& c, Args a) { return v(c.SetDetailTitle(integer(a, 0), text(a, 1))); })
            .method("SetItemActive", 0x60030058,
                    [=](B& c, Args a) {
                        return v(c.SetItemActive(integer(a, 0), integer(a, 1), flag(a, 2)));
                    })
            .method("SetItemBackgroundPicture", 0x60030059,
                    [=](B& c, Args a) {
                        return v(c.SetItemBackgroundPicture(integer(a, 0), pic(a, 1)));
                    })
            .method("SetItemCaption", 0x6003005A,
                    [=](B& c, Args a) {
                        return v(c.SetItemCaption(integer(a, 0), integer(a, 1), text(a, 2)));
                    })
            .method("SetItemHyperlink", 0x6003005B,
                    [=](B& c, Args a) {
                        // Left out, the flag is false and turns the link off, the opposite of
                        // AddItem's default.
                        return v(c.SetItemHyperlink(integer(a, 0), integer(a, 1), flag(a, 2)));
                    })
            .method("SetItemSmallIcon", 0x6003005C,
                    [=](B& c, Args a) {
                        return v(c.SetItemSmallIcon(integer(a, 0), integer(a, 1), pic(a, 2)));
                    })
            .method("SetItemTag", 0x6003005D,
                    [=](B& c, Args a) {
                        return v(c.SetItemTag(integer(a, 0), integer(a, 1), text(a, 2)));
                    })
            .method("SetGroupBigIcon", 0x6003005E,
                    [=](B& c, Args a) { return v(c.SetGroupBigIcon(integer(a, 0), pic(a, 1))); })
            .method("SetGroupTitle", 0x6003005F,
                    [=](B& c, Args a) { return v(c.SetGroupTitle(integer(a, 0), text(a, 1))); })
            .method("SetToolTipText", 0x60030060,
                    [=](B& c, Args a) {
                        // Without an item, -1 is passed, the same default as in the C++
                        // declaration and in FullTextShowed above.
                        return v(c.SetToolTipText(integer(a, 0), integer(a, 1, -1), text(a, 2)));
                    })
            .method("SetWindowState", 0x60030061,
                    [=](B& c, Args a) { return v(c.SetWindowState(integer(a, 0), state(a, 1))); })
            .method("ClearAllGroupItems", 0x60030062, &B::ClearAllGroupItems)
            .method("ClearAllGroups", 0x60030063, &B::ClearAllGroups)
            .method("Refresh", 0x60030064, &B::Refresh);
        return b.build();
    }();
    return table;
}

}  // namespace explorerbar
