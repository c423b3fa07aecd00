#include "grid/model/code_point_sort.h"

#include <QString>
#include <algorithm>
#include <string>

namespace grid {

namespace {

// A UTF-16 unit moved so that units compare in code point order: the surrogates, which stand
// for code points above U+FFFF, go above U+E000-U+FFFF.
char16_t inCodePointOrder(char16_t unit) {
    if (unit < 0xD800) return unit;
    return unit >= 0xE000 ? char16_t(unit - 0x800) : char16_t(unit + 0x2000);
}

constexpr int kPrefixUnits = 8;

struct Entry {
    uint64_t prefix[2];  // the first eight units in code point order, big end first; 0 past the end
    uint32_t offset;     // of the folded text in the block
    uint32_t length;
    int32_t row;
};

}  // namespace

void sortByFoldedCodePoints(std::vector<int32_t>& order, int32_t lo, int32_t hi,
                            const std::vector<GridRow>& rows, int32_t col, bool greatestFirst) {
    if (lo >= hi) return;
    std::u16string folded;
    std::vector<Entry> entries;
    entries.reserve(size_t(hi - lo + 1));
    for (int32_t p = lo; p <= hi; ++p) {
        const int32_t row = order[size_t(p)];
        const QString text = rows[size_t(row)].Cells.at(size_t(col)).Text.toCaseFolded();
        Entry entry{{0, 0}, uint32_t(folded.size()), uint32_t(text.size()), row};
        const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
        for (int i = 0; i < kPrefixUnits; ++i) {
            const uint64_t unit = i < text.size() ? inCodePointOrder(units[i]) : 0;
            entry.prefix[i / 4] |= unit << (16 * (3 - i % 4));
        }
        folded.append(units, size_t(text.size()));
        entries.push_back(entry);
    }
    const auto compare = [&folded](const Entry& a, const Entry& b) {
        if (a.prefix[0] != b.prefix[0]) return a.prefix[0] < b.prefix[0] ? -1 : 1;
        if (a.prefix[1] != b.prefix[1]) return a.prefix[1] < b.prefix[1] ? -1 : 1;
        const uint32_t common = std::min(a.length, b.length);
        for (uint32_t i = kPrefixUnits; i < common; ++i) {
            const char16_t x = inCodePointOrder(folded[a.offset + i]);
            const char16_t y = inCodePointOrder(folded[b.offset + i]);
            if (x != y) return x < y ? -1 : 1;
        }
        return a.length == b.length ? 0 : a.length < b.length ? -1 : 1;
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const int c = compare(a, b);
        return greatestFirst ? c > 0 : c < 0;
    });
    for (size_t i = 0; i < entries.size(); ++i)
        order[size_t(lo) + i] = entries[i].row;
}

}  // namespace grid
