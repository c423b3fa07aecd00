/*
 * Decides whether an editor may write or delete a user account, answering with a message or an
 * empty text. Privileges texts become lists, and shell::Holds tells which entries the editor
 * lacks. Nothing is read from the database here, so the answer is as fresh as the accounts passed
 * in.
 */
#include "staff/account_rights.h"

#include <QStringList>

#include "core/shell/privileges.h"

namespace staff {
namespace {

// Trimming and removing duplicates keep padding and repeats from counting as changes: "File\r\n
// File \r\n" gives the one entry File.
QStringList privilegesOf(const QString& text) {
    QStringList list = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString& privilege : list)
        privilege = privilege.trimmed();
    list.removeAll(QString());
    list.removeDuplicates();
    return list;
}

QStringList notHeld(const Editor& editor, const QStringList& privileges) {
    QStringList missing;
    for (const QString& privilege : privileges)
        if (!shell::Holds(editor.userName, editor.privileges, privilege)) missing << privilege;
    return missing;
}

QString listed(const QString& message, const QStringList& privileges) {
    return message + QStringLiteral("\r\n") + privileges.join(QStringLiteral(", "));
}

}  // namespace

QString AccountWriteRefusal(const Editor& editor, const std::optional<Account>& stored,
                            const Account& wanted) {
    if (shell::IsRootUser(editor.userName)) return {};
    if (stored && shell::IsRootUser(stored->userName.trimmed()))
        return QStringLiteral("Only root can change the root account!");

    const QStringList had = stored ? privilegesOf(stored->privileges) : QStringList();
    QStringList granted;
    // Only additions are judged: with Help and Setup stored and Help and About wanted, the editor
    // must hold About.
    for (const QString& privilege : privilegesOf(wanted.privileges))
        if (!had.contains(privilege)) granted << privilege;
    if (const QStringList missing = notHeld(editor, granted); !missing.isEmpty())
        return listed(QStringLiteral("You cannot grant privileges you do not hold yourself:"),
                      missing);

    if (!stored) return {};
    const QStringList kept = privilegesOf(wanted.privileges);
    // Neither list has duplicates, so equal sizes with nothing granted mean equal lists; a removal
    // shows as a smaller size.
    const bool accessChanged = stored->userName.trimmed() != wanted.userName.trimmed() ||
                               stored->password != wanted.password || kept.size() != had.size() ||
                               !granted.isEmpty();
    if (const QStringList missing = notHeld(editor, had); accessChanged && !missing.isEmpty())
        return listed(QStringLiteral("You cannot change the user name, password or privileges "
                                     "of a user who holds privileges you do not hold:"),
                      missing);
    return {};
}

QString AccountDeletionRefusal(const Editor& editor, const Account& stored) {
    // Tested before the editor, so root cannot delete this account either.
    if (shell::IsRootUser(stored.userName.trimmed()))
        return QStringLiteral("This user cannot be deleted!");
    if (shell::IsRootUser(editor.userName)) return {};
    if (const QStringList missing = notHeld(editor, privilegesOf(stored.privileges));
        !missing.isEmpty())
        return listed(QStringLiteral("You cannot delete a user who holds privileges you do not "
                                     "hold:"),
                      missing);
    return {};
}

}  // namespace staff
