// Deleting staff accounts as a user with the Staff privilege meets it: he deletes only an
// account he may change, judged on the rows as they stand when the deletion is written.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

constexpr int kKeyBox = 11;
const QString kConfirmation = QStringLiteral(
    "Records deleted cannot be recovered, sure to delete this and all it related records?");

struct ClerkGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        seedUsers(db);
    }
    static void prepare(Session& s) { s.logIn(QStringLiteral("clerk")); }
};

class AccountDeletion : public GroupFixture<ClerkGroup> {
  protected:
    void open(const QString& key) {
        s().openFromExplorer(QStringLiteral("Staff"), kStaff);
        s().chooseRow(kStaff, key, kKeyBox);
    }
    QString accounts(const QString& key) {
        return s().database()->value(
            QStringLiteral("select count(*) from tblStaff where Staff_Id = '%1'").arg(key));
    }
    // Answers every further box with its first button (OK), so that a deletion that should have
    // been refused reaches the database for the case to see; the texts shown.
    QStringList answerTheRest() {
        QStringList shown;
        while (s().poll([&] { return !s().boxes().isEmpty(); }, 2000)) {
            const QJsonObject box = s().waitForBox();
            shown << box["text"].toString();
            s().answerBox(box["buttons"].toArray().first()["text"].toString().remove(u'&'));
        }
        return shown;
    }
    void close() {
        s().clickWidget(kStaff, QStringLiteral("vbExit"));
        s().waitForWindowGone(kStaff);
    }
};

// The manager holds Administration and more, which the clerk lacks.
TEST_F(AccountDeletion, AFullerAccountIsNotDeleted) {
    const QString manager = QStringLiteral("M1/01/24");
    open(manager);
    s().clickWidget(kStaff, QStringLiteral("vbDelete"));
    s().shot(QStringLiteral("delete-pressed"));
    const QStringList shown = answerTheRest();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.first().startsWith(
        QLatin1String("You cannot delete a user who holds privileges you do not hold:\r\n")))
        << shown.first().toStdString();
    EXPECT_TRUE(shown.first().contains(QLatin1String("Administration")));
    EXPECT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
    EXPECT_EQ(accounts(manager), QStringLiteral("1"));
    close();
}

// An account the clerk may change, granted Administration by another program while the clerk
// is asked to confirm: the deletion judges the rows as they stand then.
TEST_F(AccountDeletion, AnAccountGrantedMoreWhileConfirmingIsNotDeleted) {
    const QString amaka = QStringLiteral("S1/01/24");
    open(amaka);
    s().clickWidget(kStaff, QStringLiteral("vbDelete"));
    EXPECT_EQ(s().waitForBox()["text"].toString(), kConfirmation);
    s().database()->exec(
        QStringLiteral("update tblStaff set Priviledges = 'Administration' || char(13, 10)"
                       " where Staff_Id = 'S1/01/24'"));
    s().answerBox(QStringLiteral("OK"));
    const QStringList shown = answerTheRest();
    s().shot(QStringLiteral("answered"));
    EXPECT_EQ(shown, QStringList{QStringLiteral("You cannot delete a user who holds privileges you "
                                                "do not hold:\r\nAdministration")});
    EXPECT_EQ(accounts(amaka), QStringLiteral("1"));
    close();
}

}  // namespace
}  // namespace e2e
