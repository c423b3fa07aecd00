#pragma once
// The locale items of the regional settings in use, asked for by the system's item numbers
// (GetLocaleInfo): names of the language and country, separators, date and time forms in the
// system's format codes, day and month names, currency, calendar figures. Each comes as the
// system writes it; an item these settings cannot answer gives "".

#include <QString>
#include <cstdint>

namespace regional {

// The item's text for the regional settings in use; "" for an item they cannot answer. The
// flag that asks for the system's values rather than the user's (0x80000000) is allowed.
QString GetLocaleInfo(uint32_t item);

}  // namespace regional
