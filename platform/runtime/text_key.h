#pragma once
// Texts as keys of the program's caches (kept cell texts, text widths, column names), hashed
// by the C++ library instead of Qt's seeded text hash: on processors where Qt takes its AES
// path, a short text's hash costs about 0.2 µs (the path switches between SSE and AVX code),
// more than many of those caches save. Their texts are the program's own values and captions,
// and each cache is bounded, so the unseeded hash needs no defence against chosen collisions.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>

namespace rt {

// A hash of the bytes, mixed with a container's seed.
size_t textHash(const void* bytes, size_t size, size_t seed) noexcept;

// UTF-8 or other bytes.
struct BytesKey {
    QByteArray bytes;
    // A key over bytes that outlive the lookup: nothing is copied.
    static BytesKey over(QByteArrayView bytes) {
        return {QByteArray::fromRawData(bytes.data(), bytes.size())};
    }
    friend bool operator==(const BytesKey&, const BytesKey&) = default;
};

struct TextKey {
    QString text;
    friend bool operator==(const TextKey&, const TextKey&) = default;
};

inline size_t qHash(const BytesKey& key, size_t seed) noexcept {
    return textHash(key.bytes.constData(), size_t(key.bytes.size()), seed);
}

inline size_t qHash(const TextKey& key, size_t seed) noexcept {
    return textHash(key.text.constData(), size_t(key.text.size()) * sizeof(QChar), seed);
}

}  // namespace rt
