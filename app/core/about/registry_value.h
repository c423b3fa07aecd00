#pragma once
// String values of the machine's registry, as the About window reads them. On this system
// the registry is kept by QSettings as INI files: HKEY_LOCAL_MACHINE in the system scope,
// HKEY_CURRENT_USER in the user's, under the organisation "Brantisol", one file per root
// key; a key path's "\" separators become groups.

#include <QString>
#include <cstdint>

namespace about {

enum RootKey : uint32_t {
    HKEY_CLASSES_ROOT = 0x80000000,
    HKEY_CURRENT_USER = 0x80000001,
    HKEY_LOCAL_MACHINE = 0x80000002,
};

// Reads a string value: true with the text (cut before a closing character of code 0)
// when the key and value exist; false with "" otherwise, and for values that are no text.
bool GetKeyValue(uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal);

}  // namespace about
