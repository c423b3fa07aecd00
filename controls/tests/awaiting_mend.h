#pragma once
// Cases of the table that show a fault whose mend has not landed yet: they are skipped, naming
// the fault, until it lands; the mend takes its cases off the list.

#include <optional>
#include <string>

namespace event_table {

// The fault a case shows, when it awaits its mend: control and case as the table names them
// ("LedgerGrid", "BeforeDelete_SetRow").
std::optional<std::string> faultAwaitingMend(const std::string& control, const std::string& name);

}  // namespace event_table
