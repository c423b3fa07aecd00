#include "ado/repeated_texts.h"

#include <array>
#include <charconv>

#include "ado/number_text.h"

namespace ado::detail {

namespace {

// Values looked up before a column whose values are mostly new gives up keeping them.
constexpr int64_t kTrial = 256;
// A bound on the texts kept for one column: past it, the column's values hardly repeat.
constexpr qsizetype kKept = 4096;

QString made(QByteArrayView utf8, rt::PackedTexts* packed) {
    return packed ? packed->addUtf8(utf8) : QString::fromUtf8(utf8);
}

QString made(int64_t n, rt::PackedTexts* packed) {
    if (!packed) return integerText(n);
    std::array<char, 24> digits{};
    const std::to_chars_result written = std::to_chars(digits.begin(), digits.end(), n);
    return packed->addLatin1(QByteArrayView(digits.data(), written.ptr - digits.data()));
}

}  // namespace

bool RepeatedTexts::keepsNew() {
    ++misses_;
    if (lookups_ >= kTrial && misses_ * 2 > lookups_) givenUp_ = true;
    if (texts_.size() + numbers_.size() >= kKept) givenUp_ = true;
    if (givenUp_) {
        texts_.clear();
        numbers_.clear();
    }
    return !givenUp_;
}

QString RepeatedTexts::text(QByteArrayView utf8, rt::PackedTexts* packed) {
    if (givenUp_) return made(utf8, packed);
    ++lookups_;
    // A key over the row's own bytes: looking up copies nothing.
    const auto known = texts_.constFind(rt::BytesKey::over(utf8));
    if (known != texts_.constEnd()) return *known;
    QString text = made(utf8, packed);
    if (keepsNew()) texts_.insert({utf8.toByteArray()}, text);
    return text;
}

QString RepeatedTexts::number(int64_t n, rt::PackedTexts* packed) {
    if (givenUp_) return made(n, packed);
    ++lookups_;
    const auto known = numbers_.constFind(n);
    if (known != numbers_.constEnd()) return *known;
    QString text = made(n, packed);
    if (keepsNew()) numbers_.insert(n, text);
    return text;
}

void RepeatedTexts::clear() {
    texts_.clear();
    numbers_.clear();
    lookups_ = 0;
    misses_ = 0;
    givenUp_ = false;
}

}  // namespace ado::detail
