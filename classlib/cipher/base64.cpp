#include "classlib/cipher/base64.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "classlib/cipher/base64_blocks.h"
#include "runtime/error.h"

namespace kestrova::base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr qsizetype kLine = 76;
constexpr qsizetype kGroupsPerLine = kLine / 4;

// Two characters for every 12-bit value, as one 32-bit store of two UTF-16 units.
constexpr std::array<uint32_t, 4096> kCharacterPairs = [] {
    std::array<uint32_t, 4096> pairs{};
    for (uint32_t v = 0; v < pairs.size(); ++v) {
        const auto high = uint32_t(uint8_t(kAlphabet[v >> 6]));
        const auto low = uint32_t(uint8_t(kAlphabet[v & 63]));
        pairs[v] = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? high | low << 16 : low | high << 16;
    }
    return pairs;
}();

// The value of every low byte of a character; 0 for bytes outside the alphabet.
constexpr std::array<uint8_t, 256> kValues = [] {
    std::array<uint8_t, 256> values{};
    for (uint8_t v = 0; v < 64; ++v)
        values[uint8_t(kAlphabet[v])] = v;
    return values;
}();

inline char16_t* putGroup(char16_t* out, uint32_t group) {
    const uint32_t pairs[2] = {kCharacterPairs[group >> 12], kCharacterPairs[group & 0xFFF]};
    std::memcpy(out, pairs, sizeof pairs);
    return out + 4;
}

inline char16_t* putLineBreak(char16_t* out) {
    out[0] = u'\r';
    out[1] = u'\n';
    return out + 2;
}

inline uint32_t groupAt(const uint8_t* in) {
    return uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
}

// Encodes `count` whole groups, the long runs in blocks.
inline void putGroups(const uint8_t*& in, qsizetype count, const uint8_t* end, char16_t*& out) {
    const qsizetype inBlocks = encodeBlocks(in, count, end, out);
    in += 3 * inBlocks;
    out += 4 * inBlocks;
    for (qsizetype g = inBlocks; g < count; ++g, in += 3)
        out = putGroup(out, groupAt(in));
}

inline bool dropped(char16_t c) {
    return c == u'=' || c == u'\r';
}

inline uint32_t valueOf(char16_t c) {
    return kValues[c & 0xFF];
}

}  // namespace

QString encode(QByteArrayView bytes) {
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    const qsizetype size = bytes.size();
    const uint8_t* const end = in + size;
    const qsizetype characters = (size + 2) / 3 * 4;
    const qsizetype breaks = characters > kLine ? characters / kLine : 0;
    QString text(characters + 2 * breaks, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());

    // Whole lines of whole groups first, each followed by its line break. Only the last
    // line can end in the padded group; its break, if it is a whole line, comes last.
    qsizetype groups = size / 3;
    const qsizetype plainLines = std::min(breaks, groups / kGroupsPerLine);
    for (qsizetype line = 0; line < plainLines; ++line) {
        putGroups(in, kGroupsPerLine, end, out);
        out = putLineBreak(out);
    }
    putGroups(in, groups - plainLines * kGroupsPerLine, end, out);

    switch (size % 3) {
        case 1:
            out = putGroup(out, uint32_t(in[0]) << 16);
            out[-2] = out[-1] = u'=';
            break;
        case 2:
            out = putGroup(out, uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8);
            out[-1] = u'=';
            break;
    }
    if (breaks > plainLines) putLineBreak(out);
    return text;
}

QByteArray decode(QStringView text) {
    const char16_t* in = text.utf16();
    const qsizetype size = text.size();
    QByteArray bytes(size / 4 * 3 + 8, Qt::Uninitialized);  // room for a block's spare bytes
    auto* out = reinterpret_cast<uint8_t*>(bytes.data());

    uint32_t pending = 0;  // values of the group being filled, 6 bits each
    int count = 0;
    bool anyValue = false;
    qsizetype i = 0;
    while (i < size) {
        // Whole groups without anything to drop, straight through.
        if (count == 0) {
            const qsizetype inBlocks = decodeBlocks(in + i, size - i, out);
            i += inBlocks;
            out += inBlocks / 4 * 3;
            anyValue |= inBlocks > 0;
            while (i + 4 <= size && !(dropped(in[i]) | dropped(in[i + 1]) | dropped(in[i + 2]) |
                                      dropped(in[i + 3]))) {
                const uint32_t group = valueOf(in[i]) << 18 | valueOf(in[i + 1]) << 12 |
                                       valueOf(in[i + 2]) << 6 | valueOf(in[i + 3]);
                out[0] = uint8_t(group >> 16);
                out[1] = uint8_t(group >> 8);
                out[2] = uint8_t(group);
                out += 3;
                i += 4;
                anyValue = true;
            }
            if (i == size) break;
        }
        const char16_t c = in[i++];
        if (c == u'=') continue;
        if (c == u'\r' && i < size && in[i] == u'\n') {
            ++i;
            continue;
        }
        anyValue = true;
        pending = pending << 6 | valueOf(c);
        if (++count == 4) {
            out[0] = uint8_t(pending >> 16);
            out[1] = uint8_t(pending >> 8);
            out[2] = uint8_t(pending);
            out += 3;
            pending = 0;
            count = 0;
        }
    }
    if (!anyValue) rt::raise(rt::err::SubscriptOutOfRange);

    switch (count) {
        case 1:  // a lone value carries no whole byte; the decoder still ends with one
            *out++ = 0;
            break;
        case 2:
            *out++ = uint8_t(pending >> 4);
            break;
        case 3:
            *out++ = uint8_t(pending >> 10);
            *out++ = uint8_t(pending >> 2);
            break;
    }
    bytes.truncate(out - reinterpret_cast<uint8_t*>(bytes.data()));
    return bytes;
}

}  // namespace kestrova::base64
