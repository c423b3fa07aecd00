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

constexpr std::string_view kClearKeepsTop =
    "Clear leaves the painted top row where a scrolled grid had it";
constexpr std::string_view kBlankTypedEdit =
    "Space or Ctrl+A opens a typed edit whose blank is stored at the next commit, also into "
    "the row a host moved there";
constexpr std::string_view kDeleteAfterRowSet =
    "a Row set in BeforeDelete or BeforeEdit moves the key's delete or tick to another row";
constexpr std::string_view kRowPutBack =
    "a Row set after an Insert or Delete key is put back where the key left it";

constexpr std::array kAwaiting{
    Awaiting{"LedgerGrid", "AfterEditOfSpaceOnACheckBox_SetRow", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "BeforeEditOfSpaceOnACheckBox_SetRow", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "CellButtonClickBySpace_SetRow", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "CellButtonClickBySpace_Add", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "CellButtonClickBySpace_RemoveBefore", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "CellButtonClickBySpace_RemoveCurrent", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "RowCheckedBySpace_SetRow", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "RowCheckedBySpace_Add", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "RowCheckedBySpace_RemoveBefore", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "RowCheckedBySpace_RemoveCurrent", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "SelectionChangedOfCtrlA_SetRow", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "SelectionChangedOfCtrlA_Add", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "SelectionChangedOfCtrlA_RemoveBefore", kBlankTypedEdit},
    Awaiting{"LedgerGrid", "SelectionChangedOfCtrlA_RemoveCurrent", kBlankTypedEdit},
};

}  // namespace

std::optional<std::string> faultAwaitingMend(const std::string& control, const std::string& name) {
    for (const Awaiting& a : kAwaiting)
        if (a.control == control && a.name == name) return std::string(a.fault);
    return std::nullopt;
}

}  // namespace event_table
