/*
 * Enciphers and deciphers 64-bit blocks as two 32-bit halves, using subkeys and boxes that setKey
 * derives from the key. The key schedule runs the cipher on its own tables while it replaces them,
 * so its order is fixed. The chained forms work in place on big-endian words and carry the last
 * cipher block in the caller's Chain, so a long text can be given in pieces. Enciphering a chain
 * goes block by block, while deciphering takes four blocks at once.
 */
#include "classlib/cipher/blowfish.h"

#include <QtEndian>
#include <algorithm>

namespace kestrova {
namespace {

// The offset must be a multiple of 4 below 1024; the masks with 0x3FC in the round function see to
// both.
uint32_t entryAt(const unsigned char* box, uint32_t byteOffset) {
    return *reinterpret_cast<const uint32_t*>(box + byteOffset);
}

// The round function. Its look-ups go by byte offset (the index times 4) from bases held in
// registers: an unscaled address is quicker to load from, and every block waits on this
// chain.
inline uint32_t roundFunction(const unsigned char* const (&boxes)[4], uint32_t x) {
    // Each shift leaves one byte of x times 4: 0x01020304 gives the offsets 4, 8, 12 and 16. The
    // sums wrap at 32 bits.
    return ((entryAt(boxes[0], (x >> 22) & 0x3FC) + entryAt(boxes[1], (x >> 14) & 0x3FC)) ^
            entryAt(boxes[2], (x >> 6) & 0x3FC)) +
           entryAt(boxes[3], (x << 2) & 0x3FC);
}

}  // namespace

Blowfish::BoxBases Blowfish::boxBases() const {
    // The pointers lead into this object's own boxes, so they see later changes to the entries but
    // must not outlive the object.
    BoxBases bases;
    for (size_t i = 0; i < boxes_.size(); ++i)
        bases.box[i] = reinterpret_cast<const unsigned char*>(boxes_[i].data());
    return bases;
}

void Blowfish::reset() {
    subkeys_ = kInitialSubkeys;
    boxes_ = kInitialBoxes;
}

void Blowfish::setKey(const QByteArray& key) {
    reset();
    if (key.isEmpty()) return;

    const auto* bytes = reinterpret_cast<const unsigned char*>(key.constData());
    const qsizetype length = key.size();
    qsizetype next = 0;
    for (uint32_t& subkey : subkeys_) {
        // Four key bytes make a word, first byte highest, starting again at the key's end: "abc"
        // gives "abca", "bcab", "cabc". The 18 words take 72 bytes, so bytes beyond the 72nd have
        // no effect.
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            word = (word << 8) | bytes[next];
            next = (next + 1) % length;
        }
        subkey ^= word;
    }

    const BoxBases bases = boxBases();
    uint32_t left = 0;
    uint32_t right = 0;
    // Each result is the next input and is stored before the next call, which already uses it.
    // Collecting the results first would give other tables.
    for (size_t i = 0; i < subkeys_.size(); i += 2) {
        encipherBlock(bases, left, right);
        subkeys_[i] = left;
        subkeys_[i + 1] = right;
    }
    // The halves go on from the last subkeys, and the bases taken above stay valid because the
    // entries are replaced in place.
    for (auto& box : boxes_) {
        for (size_t i = 0; i < box.size(); i += 2) {
            encipherBlock(bases, left, right);
            box[i] = left;
            box[i + 1] = right;
        }
    }
}

void Blowfish::encipher(uint32_t& left, uint32_t& right) const {
    encipherBlock(boxBases(), left, right);
}

// The subkey xors are grouped so that only the round function lies on the chain from one
// half-round to the next.
inline void Blowfish::encipherBlock(const BoxBases& boxes, uint32_t& left, uint32_t& right) const {
    uint32_t l = left ^ subkeys_[0];
    uint32_t r = right;
#pragma GCC unroll 8
    // One pass makes two rounds, with the halves changing roles instead of being swapped. The
    // passes use subkeys 1 to 16; 0 and 17 are applied outside the loop.
    for (size_t i = 1; i < 16; i += 2) {
        r = (r ^ subkeys_[i]) ^ roundFunction(boxes.box, l);
        l = (l ^ subkeys_[i + 1]) ^ roundFunction(boxes.box, r);
    }
    // The halves leave crosswise, which decipherLanes undoes on entry.
    left = r ^ subkeys_[17];
    right = l;
}

// Deciphers independent blocks side by side, so that their table look-ups overlap.
template <size_t Lanes>
inline void Blowfish::decipherLanes(const BoxBases& boxes, uint32_t (&left)[Lanes],
                                    uint32_t (&right)[Lanes]) const {
    uint32_t l[Lanes];
    uint32_t r[Lanes];
#pragma GCC unroll 4
    for (size_t k = 0; k < Lanes; ++k) {
        l[k] = right[k] ^ subkeys_[16];
        r[k] = left[k] ^ subkeys_[17];
    }
#pragma GCC unroll 8
    // Runs the rounds backwards, i from 16 down to 2; the last pass takes off subkey 0. Within a
    // pass l must be restored before the round function can use it for r.
    for (size_t i = 16; i >= 2; i -= 2) {
#pragma GCC unroll 4
        for (size_t k = 0; k < Lanes; ++k) {
            l[k] ^= roundFunction(boxes.box, r[k]);
            r[k] ^= subkeys_[i - 1];
            r[k] ^= roundFunction(boxes.box, l[k]);
            l[k] ^= subkeys_[i - 2];
        }
    }
#pragma GCC unroll 4
    for (size_t k = 0; k < Lanes; ++k) {
        left[k] = l[k];
        right[k] = r[k];
    }
}

void Blowfish::encryptChained(unsigned char* data, size_t blocks, Chain& chain) const {
    const BoxBases bases = boxBases();
    uint32_t left = chain.left;
    uint32_t right = chain.right;
    for (size_t b = 0; b < blocks; ++b, data += 8) {
        // Here left and right still hold the previous cipher block, so the xor chains the plain
        // block to it. Each block needs the result before it, which rules out lanes.
        left ^= qFromBigEndian<uint32_t>(data);
        right ^= qFromBigEndian<uint32_t>(data + 4);
        encipherBlock(bases, left, right);
        qToBigEndian(left, data);
        qToBigEndian(right, data + 4);
    }
    chain = {left, right};
}

void Blowfish::decipher(uint32_t& left, uint32_t& right) const {
    uint32_t l[1] = {left};
    uint32_t r[1] = {right};
    decipherLanes(boxBases(), l, r);
    left = l[0];
    right = r[0];
}

template <size_t Lanes>
inline void Blowfish::decryptLanes(const BoxBases& boxes, unsigned char* data, Chain& chain) const {
    uint32_t left[Lanes];
    uint32_t right[Lanes];
#pragma GCC unroll 4
    for (size_t k = 0; k < Lanes; ++k) {
        left[k] = qFromBigEndian<uint32_t>(data + 8 * k);
        right[k] = qFromBigEndian<uint32_t>(data + 8 * k + 4);
    }
    uint32_t plainLeft[Lanes];
    uint32_t plainRight[Lanes];
    // Deciphering works on copies, because the cipher words are still needed for chaining once the
    // data is overwritten.
    std::copy_n(left, Lanes, plainLeft);
    std::copy_n(right, Lanes, plainRight);
    decipherLanes(boxes, plainLeft, plainRight);
#pragma GCC unroll 4
    for (size_t k = 0; k < Lanes; ++k) {
        qToBigEndian(plainLeft[k] ^ chain.left, data + 8 * k);
        qToBigEndian(plainRight[k] ^ chain.right, data + 8 * k + 4);
        // Lane 0 uses the chain handed in, each later lane the cipher block before it; the last
        // one stays for the next call.
        chain = {left[k], right[k]};
    }
}

void Blowfish::decryptChained(unsigned char* data, size_t blocks, Chain& chain) const {
    // Each plain block needs only its own and the previous cipher block, so four blocks
    // are deciphered side by side.
    constexpr size_t kLanes = 4;
    const BoxBases bases = boxBases();
    // Ten blocks go as two runs of four and then two single ones, all through the same chain.
    for (; blocks >= kLanes; blocks -= kLanes, data += 8 * kLanes)
        decryptLanes<kLanes>(bases, data, chain);
    for (; blocks > 0; --blocks, data += 8)
        decryptLanes<1>(bases, data, chain);
}

}  // namespace kestrova
