#include "awaiting_mend.h"

#include <array>
#include <string_view>

namespace event_table {
namespace {

struct Awaiting {
    std::string_view control;
    std::string_view name;
    std::string_view fault;
};

// Each case awaiting its mend, with the fault it shows: {"LedgerGrid", "BeforeDelete_SetRow", ...}.
constexpr std::array<Awaiting, 0> kAwaiting{};

}  // namespace

std::optional<std::string> faultAwaitingMend(const std::string& control, const std::string& name) {
    for (const Awaiting& a : kAwaiting)
        if (a.control == control && a.name == name) return std::string(a.fault);
    return std::nullopt;
}

}  // namespace event_table
