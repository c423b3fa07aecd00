#include "search/search_handover.h"

namespace modFunctioins {

QString SearchExtraFilter;
QString LastSearchSql;

}  // namespace modFunctioins
