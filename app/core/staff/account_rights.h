#pragma once
// Who may write what into a user account. A user grants only privileges he holds himself; he
// changes another user's user name, password or privileges only while he holds every
// privilege that user holds; the root account only root changes and nobody deletes. A user
// deletes an account only when he may change it. Holding is the menu's privilege test, so the
// privilege tree offers what may be granted.

#include <QString>
#include <optional>

namespace staff {

struct Account {
    QString userName;
    QString password;    // as stored
    QString privileges;  // the privileges text: captions, each followed by CR LF
};

struct Editor {
    QString userName;    // as logged in
    QString privileges;  // as stored now, not as at log-in
};

// The message that refuses to write `wanted` over `stored` (none: a new account), or an empty
// text when the editor may write it.
QString AccountWriteRefusal(const Editor& editor, const std::optional<Account>& stored,
                            const Account& wanted);
// The message that refuses to delete `stored`, or an empty text when the editor may.
QString AccountDeletionRefusal(const Editor& editor, const Account& stored);

}  // namespace staff
