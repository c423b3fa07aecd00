/*
 * Moves the grid's design-time settings between the control and a container's property bag, driven
 * by one table of keys rather than code for each setting. Saving walks the table from top to
 * bottom, reads each property through its getter and hands the bag the value. Loading visits the
 * same rows by number in an order of its own, falls back on a default, converts the value to the
 * member's type and stores it. The character-key switch bypasses the member table and goes through
 * the access callbacks. A load number is a row's position, so the two lists must be changed
 * together.
 */
#include "grid/lifecycle/grid_property_bag.h"

#include <cstdlib>

#include "activex/value.h"

namespace grid {

namespace {

// Kept as a signed 32-bit number like the other numeric defaults, so a colour with the top bit set
// turns negative: 0x80000005 becomes -2147483643.
QVariant colour(uint32_t oleColour) {
    return QVariant(int32_t(oleColour));
}
QVariant number(int32_t value) {
    return QVariant(value);
}
QVariant integer(int16_t value) {
    return QVariant(value);
}

// The fonts have no fixed default, so theirs is worked out at each call; without an ambientFont
// callback it is an empty variant. loadedFont counts only for FontHeader while loading, so saving
// can pass an empty one.
QVariant defaultOf(const GridBagKey& k, const GridBagAccess& access, const QVariant& loadedFont,
                   bool loading) {
    switch (k.read) {
        case BagRead::Font:
            return access.ambientFont ? QVariant::fromValue(access.ambientFont()) : QVariant();
        case BagRead::FontHeader:
            // A bag that holds Font but no FontHeader thus gives the headers the same font as the
            // cells.
            if (loading) return loadedFont;
            return access.ambientFont ? QVariant::fromValue(access.ambientFont()) : QVariant();
        default:
            return k.defaultValue;
    }
}

// Stores a loaded value as loading does: the member's loader when it has one, else its let.
void store(const ax::PropertyEntry& entry, QObject& control, const QVariant& value) {
    // An entry with neither function is passed over silently; MissingBagProperties is the place
    // where such a gap shows.
    if (entry.load)
        entry.load(control, value);
    else if (entry.let)
        entry.let(control, value);
}

}  // namespace

// The key is the name in the bag and the property the name in the member table, and they may
// differ: "Checkboxes" is kept for RowCheckBoxes. Renaming a key makes values saved under the old
// name load as the default. A row inserted in the middle shifts the number of every row after it,
// so the load order has to be renumbered, and a row whose number is missing there is saved but not
// read back.
const std::vector<GridBagKey>& GridBagKeys() {
    static const std::vector<GridBagKey> keys = {
        {"Font", "Font", {}, false, BagRead::Font},
        {"FontHeader", "FontHeader", {}, false, BagRead::FontHeader},
        {"ApplySelectionToImages", "ApplySelectionToImages", false},
        {"BackColor", "BackColor", colour(0x80000005)},
        {"BackColorBkg", "BackColorBkg", colour(0x8000000C)},
        {"BackColorEdit", "BackColorEdit", colour(0x80000018)},
        {"BackColorSel", "BackColorSel", colour(0x8000000D)},
        {"ForeColor", "ForeColor", colour(0x80000008)},
        {"ForeColorEdit", "ForeColorEdit", colour(0x80000017)},
        {"ForeColorHdr", "ForeColorHdr", colour(0x80000008)},
        {"ForeColorSel", "ForeColorSel", colour(0x8000000E)},
        {"BackColorEvenRows", "BackColorEvenRows", colour(0x00EDEBE0)},
        {"BackColorEvenRowsEnabled", "BackColorEvenRowsEnabled", true},
        {"CustomColorFrom", "ThemeCustomColorFrom", colour(0x00404080)},
        {"CustomColorTo", "ThemeCustomColorTo", colour(0x00C0E0FF)},
        {"GridColor", "GridColor", colour(0x00C0C0C0)},
        {"ProgressBarColor", "CellProgressBarColor", colour(0x008080FF)},
        {"AlphaBlendSelection", "AlphaBlendSelection", false},
        {"BorderStyle", "BorderStyle", number(1)},
        {"DisplayEllipsis", "DisplayEllipsis", true},
        {"FocusRectMode", "FocusRectMode", number(0)},
        {"FocusRectColor", "FocusRectColor", colour(0x0000FFFF)},
        {"FocusRectStyle", "FocusRectStyle", number(1)},
        {"GridLines", "GridLines", number(1), false, BagRead::Absolute},
        {"GridLineWidth", "GridLineWidth", number(1)},
        {"ThemeColor", "ThemeColor", number(6)},
        {"ThemeStyle", "ThemeStyle", number(2)},
        {"ShowColumnHeaders", "ColumnHeaders", true},
        {"CenterRowImage", "CenterRowImage", true},
        {"ScrollBars", "ScrollBars", number(2)},
        {"MinVerticalOffset", "MinVerticalOffset", number(2)},
        {"ColumnHeaderLines", "ColumnHeaderLines", integer(1)},
        {"Caption", "Caption", QString()},
        {"Tag", "Tag", QString()},
        {"CaptionAlignment", "CaptionAlignment", number(5)},
        {"Appearance", "Appearance", number(1)},
        {"ColumnHeaderSmall", "ColumnHeaderSmall", false, true},
        {"ScrollBarStyle", "ScrollBarStyle", number(0)},
        {"TotalsLineShow", "TotalsLineShow", false, true},
        {"FocusRowHighlightKeepTextForecolor", "FocusRowHighlightKeepTextForecolor", false, true},
        {"ShowRowNumbers", "ShowRowNumbers", false, true},
        {"ShowRowNumbersVary", "ShowRowNumbersVary", true, true},
        {"AllowColumnResizing", "AllowColumnResizing", false},
        {"AllowRowResizing", "AllowRowResizing", false},
        {"AllowWordWrap", "AllowWordWrap", false},
        {"Checkboxes", "RowCheckBoxes", false},
        {"ColumnSwap", "AllowColumnSwap", false},
        {"ColumnDrag", "AllowColumnDrag", false},
        {"ColumnSort", "AllowColumnSort", false},
        {"Editable", "AllowEdit", false},
        {"AllowDelete", "AllowDelete", false},
        {"AllowInsert", "AllowInsert", false},
        {"EditTrigger", "EditTrigger", number(52)},
        {"EditMove", "EditMove", number(0)},
        {"FullRowSelect", "FocusRowHighlight", true},
        {"FocusRowHighlightStyle", "FocusRowHighlightStyle", number(0)},
        {"HideSelection", "FocusRectHide", false},
        {"HotHeaderTracking", "AllowColumnHover", true},
        {"MultiSelect", "MultiSelect", integer(0), false, BagRead::Absolute},
        {"ScrollTrack", "ScrollTrack", true},
        {"AutoToolTips", "AutoToolTips", true},
        {"Enabled", "Enabled", true},
        {"FreezeAtCol", "FreezeAtCol", integer(-1)},
        {"CacheIncrement", "CacheIncrement", number(10)},
        {"Enabled", "", true, false, BagRead::KeyInput},
        {"MaxLineCount", "MaxLineCount", number(0)},
        {"MinRowHeight", "MinRowHeight", number(0)},
        {"ScaleUnits", "ScaleUnits", number(1)},
        {"SearchColumn", "SearchColumn", number(0)},
    };
    return keys;
}

// Holds each number from 1 to 69 once. Font (1) has to come before FontHeader (2), whose default
// is the font just loaded. ScaleUnits (68) comes before MinRowHeight (67), which CalcMetrics
// converts to pixels in that unit.
const std::vector<int>& GridBagLoadOrder() {
    static const std::vector<int> order = {
        3,  4,  5,  6,  7,  8,  9,  10, 11, 28, 29, 30, 31, 12, 13, 16, 17, 18, 19, 20, 22, 21, 23,
        24, 25, 26, 27, 37, 14, 15, 32, 33, 34, 35, 36, 38, 39, 40, 41, 42, 43, 44, 45, 46, 48, 47,
        49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 68, 69, 67, 1,  2,
    };
    return order;
}

// A property counts as present only if it can be read and also stored, by a loader or a let. The
// character-key switch is skipped because it has no member name to look up.
QStringList MissingBagProperties(const ax::PropertyTable& table) {
    QStringList missing;
    for (const GridBagKey& k : GridBagKeys()) {
        if (k.read == BagRead::KeyInput) continue;
        const ax::PropertyEntry* entry = table.property(QString::fromLatin1(k.property));
        if (!entry || !entry->get || !(entry->load || entry->let))
            missing << QString::fromLatin1(k.property);
    }
    return missing;
}

void SaveGridBag(const ax::PropertyTable& table, const QObject& control, ax::PropertyBag& bag,
                 const GridBagAccess& access) {
    for (const GridBagKey& k : GridBagKeys()) {
        const QString key = QString::fromLatin1(k.key);
        QVariant value;
        if (k.read == BagRead::KeyInput) {
            value = access.keyInputEnabled ? access.keyInputEnabled() : true;
        } else {
            const ax::PropertyEntry* entry = table.property(QString::fromLatin1(k.property));
            // A property that cannot be read leaves no trace in the bag, so the next load gives it
            // its default.
            if (!entry || !entry->get) continue;
            value = entry->get(control);
        }
        // Without a default to compare with, the value is written whatever it is, so a later
        // change of the default in the table does not alter grids already saved.
        if (k.always)
            bag.WriteProperty(key, value);
        else
            bag.WriteProperty(key, value, defaultOf(k, access, {}, false));
    }
}

void LoadGridBag(const ax::PropertyTable& table, QObject& control, const ax::PropertyBag& bag,
                 const GridBagAccess& access) {
    const std::vector<GridBagKey>& keys = GridBagKeys();
    QVariant loadedFont;
    // Values are stored one by one as they are read: if a conversion fails, the keys earlier in
    // this order already have their new values.
    for (int number : GridBagLoadOrder()) {
        const GridBagKey& k = keys.at(size_t(number - 1));
        const QString key = QString::fromLatin1(k.key);
        QVariant value = bag.ReadProperty(key, defaultOf(k, access, loadedFont, true));
        if (k.read == BagRead::KeyInput) {
            if (access.setKeyInputEnabled) access.setKeyInputEnabled(ax::toBoolean(value));
            continue;
        }
        const ax::PropertyEntry* entry = table.property(QString::fromLatin1(k.property));
        if (!entry) continue;
        // Defaults pass through the same conversion as stored values, so the member gets its
        // declared type either way.
        value = ax::convertValue(value, entry->type);
        // Taken after the conversion, when the value is known to be numeric: a stored GridLines of
        // -1 loads as 1.
        if (k.read == BagRead::Absolute) value = QVariant::fromValue(std::abs(ax::toLong(value)));
        // Remembered for FontHeader, which comes next in the load order.
        if (k.read == BagRead::Font) loadedFont = value;
        store(*entry, control, value);
    }
}

}  // namespace grid
