// The ribbon's lists.

#include "ribbon/ribbon_model.h"

#include "runtime/error.h"

namespace ribbon {

template <class Entry, int N>
Entry& FixedList<Entry, N>::append(Entry entry) {
    if (count_ >= N) rt::raise(rt::err::SubscriptOutOfRange);
    Entry& slot = slots_[size_t(count_)];
    slot = std::move(entry);
    ++count_;
    return slot;
}

template <class Entry, int N>
const Entry& FixedList<Entry, N>::operator[](int index) const {
    if (index < 0 || index >= N) rt::raise(rt::err::SubscriptOutOfRange);
    return slots_[size_t(index)];
}

// The member bodies are in this source file, so each list type used elsewhere has to be
// instantiated here or it will not link.
template class FixedList<TabEntry, 31>;
template class FixedList<CategoryEntry, 31>;
template class FixedList<TopButtonEntry, 31>;
template class FixedList<ButtonEntry, 91>;

// Only whole pairs are replaced, so "a\r\nb" becomes "a b" while a lone carriage return or line
// feed stays.
QString joinLines(const QString& text) {
    QString joined = text;
    joined.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return joined;
}

}  // namespace ribbon
