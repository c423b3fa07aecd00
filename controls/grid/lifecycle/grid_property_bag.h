#pragma once
// The grid's design-time values in the container's property bag: the 69 keys in the order
// they are saved, each with its property, its default and how it is read back, and the
// different order in which loading reads them. Values go through the control's member table
// by property name, so the keys here are the only list of what is kept.

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "activex/font.h"
#include "activex/property_bag.h"
#include "activex/property_table.h"

namespace grid {

enum class BagRead {
    Plain,
    Absolute,    // a stored negative value loads as its absolute value
    KeyInput,    // the second "Enabled": the character-key switch, not a member of the table
    Font,        // "Font": default the container's ambient font
    FontHeader,  // "FontHeader": default the ambient font on saving, the loaded Font on loading
};

struct GridBagKey {
    const char* key;
    const char* property;  // member of the table; empty for BagRead::KeyInput
    QVariant defaultValue;
    bool always = false;  // written even when equal to the default
    BagRead read = BagRead::Plain;
};

// Saving order (the key numbers are positions in this list, from 1).
const std::vector<GridBagKey>& GridBagKeys();
// Loading order: key numbers, from 1.
const std::vector<int>& GridBagLoadOrder();

// What saving and loading reach outside the member table.
struct GridBagAccess {
    std::function<ax::FontRef()> ambientFont;
    std::function<bool()> keyInputEnabled;
    std::function<void(bool)> setKeyInputEnabled;
};

// Members that a key names but the table lacks (none once the control is complete).
QStringList MissingBagProperties(const ax::PropertyTable& table);

void SaveGridBag(const ax::PropertyTable& table, const QObject& control, ax::PropertyBag& bag,
                 const GridBagAccess& access);
// Stores every key's value (its default when missing) through the member's loader; a stored
// value of the wrong type fails the load with the conversion's error.
void LoadGridBag(const ax::PropertyTable& table, QObject& control, const ax::PropertyBag& bag,
                 const GridBagAccess& access);

}  // namespace grid
