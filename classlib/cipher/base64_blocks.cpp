/*
 * Turns bytes into Base64 characters and back, sixteen characters at a time, in SSSE3 registers.
 * The two public functions ask once whether the processor has SSSE3 and answer 0 when it does not,
 * which leaves all the work to the caller. Encoding splits twelve bytes into 6-bit values, maps
 * them to characters and widens these to UTF-16; decoding runs the same steps backwards. Both
 * loops stop at the last whole block they may take and answer how far they came.
 */
#include "classlib/cipher/base64_blocks.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Allows SSSE3 instructions in the marked functions alone, so the rest still runs on a processor
// without them; call these only after hasSsse3().
#define KESTROVA_SSSE3 __attribute__((target("ssse3")))
#endif

namespace kestrova::base64 {

#ifdef KESTROVA_SSSE3
namespace {

bool hasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

// Twelve bytes to sixteen 6-bit values, one per byte, in output order.
KESTROVA_SSSE3 inline __m128i splitIntoValues(__m128i in) {
    in = _mm_shuffle_epi8(in, _mm_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10));
    // Multiplying and keeping the high half shifts right, by 10 for the first value and 6 for the
    // third. Bytes 4D 61 6E give 0x4D61 & 0xFC00 = 0x4C00, and 0x4C00 >> 10 = 19, "T".
    const __m128i high =
        _mm_mulhi_epu16(_mm_and_si128(in, _mm_set1_epi32(0x0FC0FC00)), _mm_set1_epi32(0x04000040));
    // The second and fourth values move left instead, by 4 and 8, into the odd bytes.
    const __m128i low =
        _mm_mullo_epi16(_mm_and_si128(in, _mm_set1_epi32(0x003F03F0)), _mm_set1_epi32(0x01000010));
    return _mm_or_si128(high, low);
}

// Each value to its alphabet character: the value plus an offset chosen by its range.
KESTROVA_SSSE3 inline __m128i toCharacters(__m128i values) {
    // The subtraction saturates, so all values up to 51 land on 0; the next step moves those below
    // 26 to 13, the slot for "A". Value 62 gives 11, and 62 + ('+' - 62) is "+".
    __m128i range = _mm_subs_epu8(values, _mm_set1_epi8(51));  // 1-10 digits, 11 "+", 12 "/"
    const __m128i upper = _mm_cmpgt_epi8(_mm_set1_epi8(26), values);
    range = _mm_or_si128(range, _mm_and_si128(upper, _mm_set1_epi8(13)));
    const __m128i offsets =
        _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                      '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    return _mm_add_epi8(_mm_shuffle_epi8(offsets, range), values);
}

// Bytes within [low, low + span].
inline __m128i inRange(__m128i bytes, char low, char span) {
    // Bytes below `low` wrap round to large distances: "@" against "A" gives 255, which is more
    // than any span used here.
    const __m128i distance = _mm_sub_epi8(bytes, _mm_set1_epi8(low));
    return _mm_cmpeq_epi8(_mm_min_epu8(distance, _mm_set1_epi8(span)), distance);
}

// Each character byte to its 6-bit value; 0 outside the alphabet.
inline __m128i toValues(__m128i c) {
    const __m128i upper = inRange(c, 'A', 25);
    const __m128i lower = inRange(c, 'a', 25);
    const __m128i digit = inRange(c, '0', 9);
    const __m128i plus = _mm_cmpeq_epi8(c, _mm_set1_epi8('+'));
    const __m128i slash = _mm_cmpeq_epi8(c, _mm_set1_epi8('/'));
    // The classes do not overlap, so at most one offset is set in each byte: "a" is 97 - 71 = 26,
    // "0" is 48 + 4 = 52.
    __m128i offset = _mm_and_si128(upper, _mm_set1_epi8(-65));
    offset = _mm_or_si128(offset, _mm_and_si128(lower, _mm_set1_epi8(-71)));
    offset = _mm_or_si128(offset, _mm_and_si128(digit, _mm_set1_epi8(4)));
    offset = _mm_or_si128(offset, _mm_and_si128(plus, _mm_set1_epi8(62 - '+')));
    offset = _mm_or_si128(offset, _mm_and_si128(slash, _mm_set1_epi8(63 - '/')));
    const __m128i any =
        _mm_or_si128(_mm_or_si128(upper, lower), _mm_or_si128(digit, _mm_or_si128(plus, slash)));
    return _mm_and_si128(_mm_add_epi8(c, offset), any);
}

// Sixteen 6-bit values to twelve bytes, in the low 12 bytes.
KESTROVA_SSSE3 inline __m128i joinValues(__m128i values) {
    // Joins neighbours as first * 64 + second, then pairs as first * 4096 + second: 19, 22, 5, 46
    // become 1238 and 366, then 0x4D616E. The shuffle puts each group's highest byte first.
    const __m128i pairs = _mm_maddubs_epi16(values, _mm_set1_epi32(0x01400140));
    const __m128i groups = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
    return _mm_shuffle_epi8(groups,
                            _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
}

KESTROVA_SSSE3 qsizetype encodeWithSsse3(const uint8_t* in, qsizetype groups,
                                         const uint8_t* readableEnd, char16_t* out) {
    qsizetype done = 0;
    const __m128i zero = _mm_setzero_si128();
    // A block uses 12 bytes but loads 16, hence the second condition: an input of just 12 bytes is
    // left to the caller.
    for (; groups - done >= 4 && readableEnd - in >= 16; done += 4, in += 12, out += 16) {
        const __m128i characters =
            toCharacters(splitIntoValues(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(characters, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(characters, zero));
    }
    return done;
}

KESTROVA_SSSE3 qsizetype decodeWithSsse3(const char16_t* in, qsizetype size, uint8_t* out) {
    qsizetype done = 0;
    const __m128i lowByte = _mm_set1_epi16(0x00FF);
    const __m128i equals = _mm_set1_epi16(u'=');
    const __m128i carriageReturn = _mm_set1_epi16(u'\r');
    for (; size - done >= 16; done += 16, in += 16, out += 12) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8));
        // Whole 16-bit units are compared, so a character such as U+013D, whose low byte is "=",
        // is not dropped but decodes as 0.
        const __m128i toDrop = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(first, equals), _mm_cmpeq_epi16(first, carriageReturn)),
            _mm_or_si128(_mm_cmpeq_epi16(second, equals), _mm_cmpeq_epi16(second, carriageReturn)));
        if (_mm_movemask_epi8(toDrop)) break;
        // The pack saturates; without the mask U+0141 would become 255 instead of 0x41.
        const __m128i bytes =
            _mm_packus_epi16(_mm_and_si128(first, lowByte), _mm_and_si128(second, lowByte));
        // Stores 16 bytes of which 12 count; the next block overwrites the other four, and after
        // the last they need the spare room.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), joinValues(toValues(bytes)));
    }
    return done;
}

}  // namespace

qsizetype encodeBlocks(const uint8_t* in, qsizetype groups, const uint8_t* readableEnd,
                       char16_t* out) {
    return hasSsse3() ? encodeWithSsse3(in, groups, readableEnd, out) : 0;
}

qsizetype decodeBlocks(const char16_t* in, qsizetype size, uint8_t* out) {
    return hasSsse3() ? decodeWithSsse3(in, size, out) : 0;
}

#else

qsizetype encodeBlocks(const uint8_t*, qsizetype, const uint8_t*, char16_t*) {
    return 0;
}

qsizetype decodeBlocks(const char16_t*, qsizetype, uint8_t*) {
    return 0;
}

#endif

}  // namespace kestrova::base64
