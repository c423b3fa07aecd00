// The table of _TabDeck's members: late-bound access by name or dispatch id and the
// property-bag keys with their defaults.

#include "activex/property_table.h"
#include "tabs/tab_deck.h"

namespace tabs {

namespace {

using Builder = ax::PropertyTableBuilder<TabDeck>;
using Args = QVariantList;

// An argument the caller left out reads as an empty QVariant instead of an index past the end of
// the list, so a late-bound call with too few arguments still reaches the conversions below. The
// index must not be negative; only the upper end is checked.
QVariant arg(const Args& args, int i) {
    return i < args.size() ? args[i] : QVariant();
}

// An indexed property: read late-bound as a call with the tab index, written by setting it
// to the list {index, value}.
template <class T>
void indexed(Builder& b, const char* name, int32_t dispId, T (TabDeck::*get)(int16_t) const,
             void (TabDeck::*let)(int16_t, const T&)) {
    // Name and dispatch id are registered twice, here as a method and below as a property, so that
    // a read with an index and a write through a list share one member. The lambdas capture the
    // member pointers by value, because the table keeps them after this function has returned.
    b.method(name, dispId, [get](TabDeck& d, const Args& a) {
        return ax::toVariant<T>((d.*get)(ax::toInteger(arg(a, 0))));
    });
    // A read without an index has no tab to go by, so it answers for the active tab.
    b.property(
        name, dispId, ax::ValueType::Variant,
        [get](const TabDeck& d) { return ax::toVariant<T>((d.*get)(d.ActiveTab())); },
        [let](TabDeck& d, const QVariant& v) {
            // The list {2, "Files"} sets the value of tab 2 to "Files". A value that does not
            // convert to a list gives an empty one, and index and value then both reach the
            // conversions as empty variants.
            const Args a = v.toList();
            (d.*let)(ax::toInteger(arg(a, 0)), ax::fromVariant<T>(arg(a, 1)));
        });
}

// Calls the deck's member of the same name, not itself. The TabEnabled entry below writes through
// it.
void setTabEnabled(TabDeck& d, int16_t i, const bool& on) {
    d.setTabEnabled(i, on);
}

// Each entry ties a name and a dispatch id to the deck's accessors; bag or bagComputed adds the
// property-bag key and its default. Entries without either, such as Handle, DC and the indexed
// ones, get no key here. The property ids run down without a gap from 0x68030031 to 0x6803000F,
// and a caller bound by id depends on each staying with its member.
ax::PropertyTable buildTable() {
    Builder b;
    // System colours: the high bit marks the value as an index into the system's colours, held in
    // the low byte, and not as an RGB colour. The drawing surface turns such a value into a real
    // colour with TranslateColor.
    constexpr uint32_t kButtonFace = 0x8000000F, kButtonText = 0x80000012,
                       kButtonShadow = 0x80000010, kHighlight = 0x80000014,
                       kDarkShadow = 0x80000015;
    // Registers a colour under one name for both the property and its bag key, so the two cannot
    // drift apart. It holds the builder by reference and must therefore not outlive this function.
    const auto color = [&b](const char* name, int32_t id, uint32_t (TabDeck::*get)() const,
                            void (TabDeck::*set)(uint32_t), uint32_t def) {
        // The bag holds colours as signed 32-bit numbers, so the default is cast to match:
        // 0x8000000F is stored as -2147483633.
        b.property(name, id, get, set).bag(name, QVariant::fromValue(int32_t(def)));
    };
    b.readOnly("LastActiveTab", 0x68030031, &TabDeck::LastActiveTab);
    // Getters receive a const deck, and the cast lets this one call Handle on it; DC below does
    // the same. Neither entry has a setter.
    b.property("Handle", 0x68030030, ax::ValueType::Variant, [](const TabDeck& d) {
        return QVariant::fromValue<QObject*>(const_cast<TabDeck&>(d).Handle());
    });
    b.property("DC", 0x6803002F, ax::ValueType::Variant,
               [](const TabDeck& d) { return QVariant::fromValue(const_cast<TabDeck&>(d).DC()); });
    b.property("Enabled", 0x6803002E, &TabDeck::Enabled, &TabDeck::setEnabled).bag("Enabled", true);
    // The defaults of TabCount and ActiveTab belong together: three tabs with tab 0 active. A
    // changed default must keep the active index below the count.
    b.property("TabCount", 0x6803002D, &TabDeck::TabCount, &TabDeck::setTabCount)
        .bag("TabCount", int16_t(3));
    b.property("ActiveTab", 0x6803002C, &TabDeck::ActiveTab, &TabDeck::setActiveTab)
        .bag("ActiveTab", int16_t(0));
    b.property("TabStyle", 0x6803002B, &TabDeck::TabStyle, &TabDeck::setTabStyle)
        .bag("TabStyle", 0);
    b.property("TabTheme", 0x6803002A, &TabDeck::TabTheme, &TabDeck::setTabTheme)
        .bag("TabTheme", 0);
    b.property("ActiveTabHeight", 0x68030029, &TabDeck::ActiveTabHeight,
               &TabDeck::setActiveTabHeight)
        .bag("ActiveTabHeight", int16_t(20));
    b.property("InActiveTabHeight", 0x68030028, &TabDeck::InActiveTabHeight,
               &TabDeck::setInActiveTabHeight)
        .bag("InActiveTabHeight", int16_t(18));
    b.property("ShowFocusRect", 0x68030027, &TabDeck::ShowFocusRect, &TabDeck::setShowFocusRect)
        .bag("ShowFocusRect", true);
    color("ActiveTabBackStartColor", 0x68030026, &TabDeck::ActiveTabBackStartColor,
          &TabDeck::setActiveTabBackStartColor, kButtonFace);
    color("ActiveTabBackEndColor", 0x68030025, &TabDeck::ActiveTabBackEndColor,
          &TabDeck::setActiveTabBackEndColor, kButtonFace);
    color("InActiveTabBackStartColor", 0x68030024, &TabDeck::InActiveTabBackStartColor,
          &TabDeck::setInActiveTabBackStartColor, kButtonFace);
    color("InActiveTabBackEndColor", 0x68030023, &TabDeck::InActiveTabBackEndColor,
          &TabDeck::setInActiveTabBackEndColor, kButtonFace);
    color("ActiveTabForeColor", 0x68030022, &TabDeck::ActiveTabForeColor,
          &TabDeck::setActiveTabForeColor, kButtonText);
    color("InActiveTabForeColor", 0x68030021, &TabDeck::InActiveTabForeColor,
          &TabDeck::setInActiveTabForeColor, kButtonText);
    // The default is a function and not a value, because one table serves all decks while the
    // ambient font depends on the container of the deck asked.
    b.property("ActiveTabFont", 0x68030020, &TabDeck::ActiveTabFont, &TabDeck::setActiveTabFont)
        .bagComputed("ActiveTabFont",
                     [](const TabDeck& d) { return QVariant::fromValue(d.Ambient().Font); });
    b.property("InActiveTabFont", 0x6803001F, &TabDeck::InActiveTabFont,
               &TabDeck::setInActiveTabFont)
        .bagComputed("InActiveTabFont",
                     [](const TabDeck& d) { return QVariant::fromValue(d.Ambient().Font); });
    color("OuterBorderColor", 0x6803001E, &TabDeck::OuterBorderColor, &TabDeck::setOuterBorderColor,
          kDarkShadow);
    color("TopLeftInnerBorderColor", 0x6803001D, &TabDeck::TopLeftInnerBorderColor,
          &TabDeck::setTopLeftInnerBorderColor, kHighlight);
    color("BottomRightInnerBorderColor", 0x6803001C, &TabDeck::BottomRightInnerBorderColor,
          &TabDeck::setBottomRightInnerBorderColor, kButtonShadow);
    b.property("TabStripBackColor", 0x6803001B, &TabDeck::TabStripBackColor,
               &TabDeck::setTabStripBackColor)
        .bagComputed("TabStripBackColor", [](const TabDeck& d) {
            // Cast to the same signed form as the fixed colour defaults above.
            return QVariant::fromValue(int32_t(d.Ambient().BackColor));
        });
    color("DisabledTabBackColor", 0x6803001A, &TabDeck::DisabledTabBackColor,
          &TabDeck::setDisabledTabBackColor, kButtonShadow);
    color("DisabledTabForeColor", 0x68030019, &TabDeck::DisabledTabForeColor,
          &TabDeck::setDisabledTabForeColor, kHighlight);
    indexed<QString>(b, "TabCaption", 0x68030018, &TabDeck::TabCaption, &TabDeck::setTabCaption);
    indexed<gdi::Picture>(b, "TabPicture", 0x68030017, &TabDeck::TabPicture,
                          &TabDeck::setTabPicture);
    // Written out by hand in the shape that indexed gives the caption and picture: a method that
    // takes the tab index, then a property that reads the active tab and is written with a list
    // {index, value}.
    b.method("TabEnabled", 0x68030016, [](TabDeck& d, const Args& a) {
        return QVariant(d.TabEnabled(ax::toInteger(arg(a, 0))));
    });
    b.property(
        "TabEnabled", 0x68030016, ax::ValueType::Variant,
        [](const TabDeck& d) { return QVariant(d.TabEnabled(d.ActiveTab())); },
        [](TabDeck& d, const QVariant& v) {
            // The list {1, false} disables tab 1 and leaves the active tab as it is, unless that
            // is tab 1.
            const Args a = v.toList();
            setTabEnabled(d, ax::toInteger(arg(a, 0)), ax::toBoolean(arg(a, 1)));
        });
    // Without the high bit this is a colour in itself, not a system colour index.
    color("HoverColorInverted", 0x68030015, &TabDeck::HoverColorInverted,
          &TabDeck::setHoverColorInverted, 0xC43800);
    b.property("XRadius", 0x68030014, &TabDeck::XRadius, &TabDeck::setXRadius)
        .bag("XRadius", int16_t(10));
    b.property("YRadius", 0x68030013, &TabDeck::YRadius, &TabDeck::setYRadius)
        .bag("YRadius", int16_t(10));
    b.property("PictureAlign", 0x68030012, &TabDeck::PictureAlign, &TabDeck::setPictureAlign)
        .bag("PictureAlign", 0);
    b.property("PictureSize", 0x68030011, &TabDeck::PictureSize, &TabDeck::setPictureSize)
        .bag("PictureSize", 0);
    color("PictureMaskColor", 0x68030010, &TabDeck::PictureMaskColor, &TabDeck::setPictureMaskColor,
          0xC0C0C0);
    b.property("UseMaskColor", 0x6803000F, &TabDeck::UseMaskColor, &TabDeck::setUseMaskColor)
        .bag("UseMaskColor", true);
    // An argument that is missing or holds no object arrives at the deck as a null pointer. The
    // method has no result, so the caller gets an empty variant.
    b.method("CopyTabImagesFromImageList", 0x60030032, [](TabDeck& d, const Args& a) {
        d.CopyTabImagesFromImageList(arg(a, 0).value<QObject*>());
        return QVariant();
    });
    b.method("ResetAllColors", 0x60030033, &TabDeck::ResetAllColors);
    return b.build();
}

}  // namespace

const ax::PropertyTable& TabDeck::propertyTable() const {
    // Built at the first call and then shared by all decks, which is why the entries take the deck
    // as an argument and hold no state of one.
    static const ax::PropertyTable table = buildTable();
    return table;
}

}  // namespace tabs
