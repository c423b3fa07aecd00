// What a user may write into an account, judged against the account as stored and his own
// privileges as stored.
#include <gtest/gtest.h>

#include "staff/account_rights.h"
#include "testsupport/case_name.h"

namespace staff {
namespace {

// The two texts differ by the line "Administration" alone, so a refusal between their holders
// turns on that one privilege.
const QString kClerk = QStringLiteral("Setup\r\nSMS\r\nStaff\r\n");
const QString kFuller = QStringLiteral("Administration\r\nSetup\r\nSMS\r\nStaff\r\n");

// One attempted write: who writes, the account as stored (nullopt for a new one) and the account
// as it would become.
struct RightsCase {
    const char* what;
    const char* editor;
    QString editorPrivileges;
    std::optional<Account> stored;
    Account wanted;
    const char* refusalStart;  // empty: the write is allowed
};

// GoogleTest finds this overload through the argument's namespace and prints the description in
// place of the object's raw bytes.
void PrintTo(const RightsCase& c, std::ostream* os) {
    *os << c.what;
}

// kim holds what the clerk holds and boss one privilege more. root holds none, so a refusal about
// that account has to come from its name and not from its privileges. These constants are
// initialised from top to bottom and have to stay above the tables that copy them.
const Account kim{QStringLiteral("kim"), QStringLiteral("hash-1"), kClerk};
const Account boss{QStringLiteral("boss"), QStringLiteral("hash-2"), kFuller};
const Account root{QStringLiteral("root"), QStringLiteral("hash-0"), QString()};
const char* const kGrant = "You cannot grant privileges you do not hold yourself:";
const char* const kFullerAccount =
    "You cannot change the user name, password or privileges of a user who holds";
const char* const kRootOnly = "Only root can change the root account!";

// Takes the account by value, so the shared constants stay as they are. Calls can be nested to
// change two fields, as the case of the root name with blanks does.
Account with(Account account, QString Account::*field, const QString& value) {
    account.*field = value;
    return account;
}

// Several rows differ in one point from a neighbour. An untouched boss may be written while an
// untouched root may not. The same three privileges in another order count as no change. The rows
// with root as the editor carry an empty privileges text and one spells the name "ROOT", so the
// permission rests on the name in either case.
const RightsCase kCases[] = {
    {"a new account with what the editor holds", "clerk", kClerk, std::nullopt, kim, ""},
    {"a new account with more", "clerk", kClerk, std::nullopt,
     with(kim, &Account::privileges, kFuller), kGrant},
    {"a privilege granted to oneself", "clerk", kClerk, kim,
     with(kim, &Account::privileges, kClerk + QStringLiteral("SMS Settings\r\n")), kGrant},
    {"a privilege taken from an equal", "clerk", kClerk, kim,
     with(kim, &Account::privileges, QStringLiteral("Setup\r\nStaff\r\n")), ""},
    {"the same privileges in another order", "clerk", kClerk, kim,
     with(kim, &Account::privileges, QStringLiteral("Staff\r\nSetup\r\nSMS\r\n")), ""},
    {"the password of an equal", "clerk", kClerk, kim, with(kim, &Account::password, "new"), ""},
    {"the password of a fuller account", "clerk", kClerk, boss,
     with(boss, &Account::password, "new"), kFullerAccount},
    {"the user name of a fuller account", "clerk", kClerk, boss,
     with(boss, &Account::userName, "bossy"), kFullerAccount},
    {"a privilege the editor holds taken from a fuller account", "clerk", kClerk, boss,
     with(boss, &Account::privileges, QStringLiteral("Administration\r\nSetup\r\nSMS\r\n")),
     kFullerAccount},
    {"a fuller account with its access untouched", "clerk", kClerk, boss, boss, ""},
    {"the root account", "clerk", kFuller, root, with(root, &Account::password, "new"), kRootOnly},
    {"the root account, unchanged", "clerk", kFuller, root, root, kRootOnly},
    {"the root account stored with blanks around its name", "clerk", kFuller,
     with(root, &Account::userName, " root "),
     with(with(root, &Account::userName, " root "), &Account::password, "new"), kRootOnly},
    {"root grants anything", "ROOT", QString(), kim, with(kim, &Account::privileges, kFuller), ""},
    {"root takes over anything", "root", QString(), boss, with(boss, &Account::password, "new"),
     ""},
};

class AccountRights : public ::testing::TestWithParam<RightsCase> {};

TEST_P(AccountRights, RefusesWhatTheEditorDoesNotHold) {
    const RightsCase& c = GetParam();
    const QString refusal =
        AccountWriteRefusal({QLatin1String(c.editor), c.editorPrivileges}, c.stored, c.wanted);
    // An empty expected start stands for an allowed write and needs its own branch, because every
    // text starts with the empty string. For a refusal the start is enough, as the list of missing
    // privileges follows it.
    if (*c.refusalStart == 0)
        EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    else
        EXPECT_TRUE(refusal.startsWith(QLatin1String(c.refusalStart))) << refusal.toStdString();
}

// The suite needs unique test names, so two rows must not share a description that caseName turns
// into the same name.
INSTANTIATE_TEST_SUITE_P(Writes, AccountRights, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return testsupport::caseName(test.param.what); });

// Checks the whole message, including the list after the heading. The clerk holds "SMS" but not
// "SMS Settings", and the latter is reported missing: privileges are compared as whole lines, not
// as parts of one another. The missing ones come in the order of the wanted text, joined by a
// comma and a blank.
TEST(AccountRightsMessage, NamesThePrivilegesMissing) {
    EXPECT_EQ(
        AccountWriteRefusal({QStringLiteral("clerk"), kClerk}, kim,
                            with(kim, &Account::privileges,
                                 kClerk + QStringLiteral("SMS Settings\r\nAdministration\r\n"))),
        QStringLiteral("You cannot grant privileges you do not hold yourself:\r\n"
                       "SMS Settings, Administration"));
    EXPECT_EQ(AccountWriteRefusal({QStringLiteral("clerk"), kClerk}, boss,
                                  with(boss, &Account::password, QStringLiteral("new"))),
              QStringLiteral("You cannot change the user name, password or privileges of a user "
                             "who holds privileges you do not hold:\r\nAdministration"));
}

// A user deletes only an account he may change; the root account nobody deletes.
struct DeletionCase {
    const char* what;
    const char* editor;
    QString editorPrivileges;
    Account stored;
    const char* refusal;  // empty: the deletion is allowed
};

void PrintTo(const DeletionCase& c, std::ostream* os) {
    *os << c.what;
}

// The clerk with the fuller privileges is still refused the root account, and so is root himself,
// which shows that this rule comes before any comparison of privileges. "Root" with an empty text
// may delete boss, so the editor's name is matched without regard to case here too.
const DeletionCase kDeletions[] = {
    {"an equal", "clerk", kClerk, kim, ""},
    {"an account with fewer privileges", "clerk", kClerk,
     with(kim, &Account::privileges, QStringLiteral("SMS\r\n")), ""},
    {"a fuller account", "clerk", kClerk, boss,
     "You cannot delete a user who holds privileges you do not hold:\r\nAdministration"},
    {"the root account", "clerk", kFuller, root, "This user cannot be deleted!"},
    {"the root account, by root", "root", QString(), root, "This user cannot be deleted!"},
    {"a fuller account, by root", "Root", QString(), boss, ""},
};

class AccountDeletion : public ::testing::TestWithParam<DeletionCase> {};

TEST_P(AccountDeletion, RefusesAnAccountTheEditorMayNotChange) {
    const DeletionCase& c = GetParam();
    // Compares the full text. A null and an empty QString are equal, so either one passes for an
    // allowed deletion.
    EXPECT_EQ(AccountDeletionRefusal({QLatin1String(c.editor), c.editorPrivileges}, c.stored),
              QString::fromLatin1(c.refusal));
}

INSTANTIATE_TEST_SUITE_P(Deletions, AccountDeletion, ::testing::ValuesIn(kDeletions),
                         [](const auto& test) { return testsupport::caseName(test.param.what); });

}  // namespace
}  // namespace staff
