#include "ado/repeated_texts.h"

#include "ado/number_text.h"

namespace ado::detail {

namespace {

// Values looked up before a column whose values are mostly new gives up keeping them.
constexpr int64_t kTrial = 256;
// A bound on the texts kept for one column: past it, the column's values hardly repeat.
constexpr qsizetype kKept = 4096;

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

QString RepeatedTexts::text(QByteArrayView utf8) {
    if (givenUp_) return QString::fromUtf8(utf8);
    ++lookups_;
    // A key over the row's own bytes: looking up copies nothing.
    const auto known = texts_.constFind(rt::BytesKey::over(utf8));
    if (known != texts_.constEnd()) return *known;
    QString made = QString::fromUtf8(utf8);
    if (keepsNew()) texts_.insert({utf8.toByteArray()}, made);
    return made;
}

QString RepeatedTexts::number(int64_t n) {
    if (givenUp_) return integerText(n);
    ++lookups_;
    const auto known = numbers_.constFind(n);
    if (known != numbers_.constEnd()) return *known;
    QString made = integerText(n);
    if (keepsNew()) numbers_.insert(n, made);
    return made;
}

void RepeatedTexts::clear() {
    texts_.clear();
    numbers_.clear();
    lookups_ = 0;
    misses_ = 0;
    givenUp_ = false;
}

}  // namespace ado::detail
