#pragma once
// Log-in passwords as the staff table keeps them: an Argon2id hash. A text in the cipher's
// stored-password format (written by earlier versions) is still recognised, so that its
// owner can log in once and have it replaced by a hash.

#include <QString>

namespace shell {

enum class PasswordMatch {
    No,
    Hash,    // the typed password matches the stored hash
    Legacy,  // it matches a stored cipher text, which should now be replaced by a hash
};

// The hash to store for a typed password.
QString HashPassword(const QString& typed);
bool IsPasswordHash(const QString& stored);
// Case-sensitive, character for character. An empty typed or stored text never matches.
PasswordMatch MatchPassword(const QString& stored, const QString& typed);

}  // namespace shell
