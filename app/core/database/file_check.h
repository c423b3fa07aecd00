#pragma once
// What the program can tell about its database file before it works on it: whether it can
// be read at all, whether it is damaged, and whether a later version of the program made
// it. The file is opened read-only and no data is read, so no database password is needed.

#include <QString>

namespace database {

struct FileCheck {
    enum State {
        Usable,
        Unopenable,  // missing or unreadable: the data layer's own dialogues deal with it
        Damaged,     // not a database file, or its pages do not hold together
        Newer,       // a later schema version than this program knows
    } state = Usable;
    int version = 0;  // the schema version recorded in the file
    QString detail;   // what the database engine found, for Damaged
};

FileCheck CheckDatabaseFile(const QString& path);

}  // namespace database
