#pragma once
// Reading a connection string: "key=value" pairs separated by ";", keys without case,
// values optionally between double or single quotes (which lets them hold a ";"; a doubled
// quote inside stands for one).

#include <QString>

namespace ado::detail {

struct ConnectionSettings {
    QString dataSource;  // "Data Source"
    QString password;    // "Jet OLEDB:Database Password"
};

ConnectionSettings parseConnectionString(const QString& text);

}  // namespace ado::detail
