#pragma once
// What the program can tell about its database file before it works on it: whether it can
// be read at all, whether it is damaged, whether it is a database of this program, and
// whether a later version of the program made it. Only the file's layout is read, so no
// database password is needed. The file is opened for writing where it may be written, so
// that a write a killed program left half done is rolled back, as any later open would.

#include <QString>

namespace database {

struct FileCheck {
    enum State {
        Usable,
        Unopenable,  // missing or unreadable: the data layer's own dialogues deal with it
        Damaged,     // not a database file, or its pages do not hold together
        Unfinished,  // a save was interrupted, and rolling it back needs write access
        Foreign,     // a sound database without this program's tables (empty, another's)
        Newer,       // a later schema version than this program knows
    } state = Usable;
    int version = 0;  // the schema version recorded in the file
    QString detail;   // what the database engine found, for Damaged and Unfinished
};

FileCheck CheckDatabaseFile(const QString& path);

}  // namespace database
