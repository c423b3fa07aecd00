#pragma once
// The cipher's wrapping format: two random words, the payload length and zero padding up to
// a whole number of blocks, enciphered in cipher-block chaining with an all-zero vector.
//
//   bytes 0-3, 4-7   random values 0..2147483647, little-endian
//   bytes 8-11       payload length n, signed little-endian
//   bytes 12..11+n   the payload
//   then 0-7 zero bytes up to the wrapped length
//
// Both passes report their progress in percent after the blocks at which it rises, as
// Progress events do; a handler may change the percent it is handed.

#include <QByteArray>
#include <cstdint>
#include <functional>

#include "classlib/cipher/blowfish.h"

namespace kestrova {

using ProgressHandler = std::function<void(int32_t& percent)>;

// The smallest multiple of 8 that holds the header and a payload of `payload` bytes.
constexpr qsizetype wrappedLength(qsizetype payload) {
    return (payload + 12 + 7) & ~qsizetype(7);
}

// Wraps `data` in place (it grows to the wrapped length) and enciphers it; error 6 when
// the payload is too long for its length field.
void wrapAndEncrypt(const Blowfish& cipher, QByteArray& data, const ProgressHandler& progress);

enum class Unwrapped {
    Payload,         // the length field fitted: `data` is now the payload
    LengthMismatch,  // deciphered, but the length field does not fit: `data` keeps every byte
    NotWholeBlocks,  // too short or not whole blocks: the whole blocks are deciphered
};

// Deciphers `data` in place and, when its length field fits, cuts it to the payload.
Unwrapped decryptAndUnwrap(const Blowfish& cipher, QByteArray& data,
                           const ProgressHandler& progress);

}  // namespace kestrova
