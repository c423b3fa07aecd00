#pragma once
// The texts of one column's values, kept while the column repeats its values: a list's
// location or category is one of a few, and its cells then share one string each instead of
// each allocating its own. A column whose values rarely repeat (an id, a description) stops
// keeping them after a short trial, so it pays little for the try.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <cstdint>

#include "runtime/packed_texts.h"
#include "runtime/text_key.h"

namespace ado::detail {

class RepeatedTexts {
  public:
    // QString::fromUtf8(utf8); a text not kept is made in `packed` when one is given.
    QString text(QByteArrayView utf8, rt::PackedTexts* packed = nullptr);
    // QString::number(n), written as integerText writes it; packed as text().
    QString number(int64_t n, rt::PackedTexts* packed = nullptr);
    void clear();

  private:
    // Whether a value not seen before is still worth keeping.
    bool keepsNew();

    QHash<rt::BytesKey, QString> texts_;
    QHash<int64_t, QString> numbers_;
    int64_t lookups_ = 0;
    int64_t misses_ = 0;
    bool givenUp_ = false;
};

}  // namespace ado::detail
