#pragma once
// The ribbon's content: fixed-capacity lists of tabs, categories, quick-access buttons and
// large buttons that only grow, and the tab whose categories are shown. Booleans are kept as
// the 16-bit values the caller passed (True = -1); only -1 counts as set.

#include <QString>
#include <array>
#include <cstdint>

#include "gdi/picture.h"

namespace ribbon {

constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

struct TabEntry {
    QString ID;
    QString Caption;
};

struct CategoryEntry {
    QString ID;
    QString Tab;  // the ID of the tab that shows it
    QString Caption;
    int16_t DlgButton = kFalse;
};

struct TopButtonEntry {
    QString ID;
    QString Caption;
};

struct ButtonEntry {
    QString ID;
    QString SubCat;  // the ID of the category that holds it
    QString Caption;
    gdi::Picture Picture;
    QString ToolTip;
    int16_t More = kFalse;
};

// A list of at most N entries in the order they were added.
template <class Entry, int N>
class FixedList {
  public:
    static constexpr int kCapacity = N;

    int16_t count() const { return count_; }
    // Raises error 9 when the list is full; nothing is stored then.
    Entry& append(Entry entry);
    // Any of the N slots; one not filled yet reads as an empty entry. Error 9 outside them.
    const Entry& operator[](int index) const;

  private:
    std::array<Entry, size_t(N)> slots_{};
    int16_t count_ = 0;
};

// Every carriage-return line-feed pair replaced by one space.
QString joinLines(const QString& text);

struct RibbonModel {
    FixedList<TabEntry, 31> Tabs;
    FixedList<CategoryEntry, 31> Categories;
    FixedList<TopButtonEntry, 31> TopButtons;
    FixedList<ButtonEntry, 91> Buttons;
    QString CurrentTab;
};

}  // namespace ribbon
