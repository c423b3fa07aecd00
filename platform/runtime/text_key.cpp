/*
 * Hashes bytes with the standard library's string_view hash and XORs in the seed; the explicit
 * size lets nul bytes count too.
 */
#include "runtime/text_key.h"

#include <functional>
#include <string_view>

namespace rt {

size_t textHash(const void* bytes, size_t size, size_t seed) noexcept {
    return std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(bytes), size)) ^
           seed;
}

}  // namespace rt
