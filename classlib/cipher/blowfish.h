#pragma once
// The Blowfish block cipher with its key schedule, and cipher-block chaining over whole
// 8-byte blocks whose two words are big-endian.

#include <QByteArray>
#include <array>
#include <cstddef>
#include <cstdint>

#include "classlib/cipher/blowfish_initial_tables.h"

namespace kestrova {

class Blowfish {
  public:
    // The previous cipher block of a chain; all zero before the first block.
    struct Chain {
        uint32_t left = 0;
        uint32_t right = 0;
    };

    Blowfish() { reset(); }

    // Back to the initial tables: enciphering then uses no key at all.
    void reset();
    // Resets, then runs the key schedule unless the key is empty. The key's bytes are used
    // cyclically, however many there are.
    void setKey(const QByteArray& key);

    void encipher(uint32_t& left, uint32_t& right) const;
    void decipher(uint32_t& left, uint32_t& right) const;

    // Enciphers or deciphers `blocks` blocks in place, continuing `chain`.
    void encryptChained(unsigned char* data, size_t blocks, Chain& chain) const;
    void decryptChained(unsigned char* data, size_t blocks, Chain& chain) const;

  private:
    // The boxes by byte address, for look-ups by byte offset.
    struct BoxBases {
        const unsigned char* box[4];
    };

    BoxBases boxBases() const;
    void encipherBlock(const BoxBases& boxes, uint32_t& left, uint32_t& right) const;
    template <size_t Lanes>
    void decipherLanes(const BoxBases& boxes, uint32_t (&left)[Lanes],
                       uint32_t (&right)[Lanes]) const;
    template <size_t Lanes>
    void decryptLanes(const BoxBases& boxes, unsigned char* data, Chain& chain) const;

    std::array<uint32_t, kBlowfishSubkeys> subkeys_;
    std::array<std::array<uint32_t, 256>, 4> boxes_;
};

}  // namespace kestrova
