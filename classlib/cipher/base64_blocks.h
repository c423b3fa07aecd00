#pragma once
// Base64 over whole blocks with SSSE3, where the processor has it: the codec hands over the
// long straight runs and finishes the rest itself. Without SSSE3 nothing is taken.

#include <QtGlobal>
#include <cstdint>

namespace kestrova::base64 {

// Encodes `groups` groups of 3 bytes as far as whole blocks of 4 groups go, never reading
// at or beyond `readableEnd`. Answers the number of groups encoded (4 characters each).
qsizetype encodeBlocks(const uint8_t* in, qsizetype groups, const uint8_t* readableEnd,
                       char16_t* out);

// Decodes blocks of 16 characters that hold nothing to drop (no "=" and no CR), 12 bytes
// each; `out` must have 4 bytes to spare after the last block. Answers the number of
// characters decoded, a multiple of 16; it stops at the first block with something to drop.
qsizetype decodeBlocks(const char16_t* in, qsizetype size, uint8_t* out);

}  // namespace kestrova::base64
