// Rights in the staff window, as a user with the Staff privilege meets them: he grants no
// privilege he does not hold, takes over no fuller account, and types into none of the boxes
// the window fills itself (the privileges text, the sex, the key).

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

const QString kClerk = QStringLiteral("C1/01/24");
const QString kManager = QStringLiteral("M1/01/24");
constexpr int kKeyBox = 11;

struct RightsGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        seedUsers(db);
    }
    static void prepare(Session& s) { s.logIn(QStringLiteral("clerk")); }
};

template <class Base = ::testing::Test>
class StaffRights : public GroupFixture<RightsGroup, Base> {
  protected:
    using GroupFixture<RightsGroup, Base>::s;

    // The staff window open, the row of `key` chosen and Edit turned into Update.
    void edit(const QString& key) {
        s().openFromExplorer(QStringLiteral("Staff"), kStaff);
        s().chooseRow(kStaff, key, kKeyBox);
        s().clickWidget(kStaff, QStringLiteral("vbEdit"));
        s().waitUntil([&] { return caption(QStringLiteral("vbEdit")) == QLatin1String("Update"); },
                      QStringLiteral("Edit to become Update"));
    }
    QString caption(const QString& button) { return s().widget(kStaff, button)["text"].toString(); }
    // Update, answering the box that must say `message`; the window then shows `after` on
    // its Edit button.
    void update(const QString& message, const QString& after) {
        s().clickWidget(kStaff, QStringLiteral("vbEdit"));
        const QString shown = s().waitForBox()["text"].toString();
        s().shot(QStringLiteral("updated"));
        s().answerBox(QStringLiteral("OK"));
        EXPECT_TRUE(shown.startsWith(message)) << shown.toStdString();
        s().waitUntil([&] { return caption(QStringLiteral("vbEdit")) == after; },
                      QStringLiteral("the Edit button to read ") + after);
    }
    void closeWindow() {
        if (caption(QStringLiteral("vbExit")) == QLatin1String("Cancel"))
            s().clickWidget(kStaff, QStringLiteral("vbExit"));
        s().clickWidget(kStaff, QStringLiteral("vbExit"));
        s().waitForWindowGone(kStaff);
    }
    QString focused() {
        QJsonObject f;
        s().waitUntil([&] { return (f = s().focus())["found"].toBool(); },
                      QStringLiteral("a control with the focus"));
        return f["name"].toString() + QLatin1Char('(') + QString::number(f["index"].toInt()) +
               QLatin1Char(')');
    }
    QString stored(const QString& field, const QString& key) {
        return s().database()->value(
            QStringLiteral("select %1 from tblStaff where Staff_Id = '%2'").arg(field, key));
    }
};

class Rights : public StaffRights<> {};

// Tab from the user name never reaches the privileges box behind the tree, and privileges
// typed wherever the focus went are not granted.
TEST_F(Rights, TabDoesNotReachThePrivilegesBoxAndTypedPrivilegesAreNotGranted) {
    edit(kClerk);
    s().clickWidget(kStaff, QStringLiteral("vbTab"), 1);
    s().clickWidget(kStaff, QStringLiteral("txtObject"), 8);
    for (int i = 0; i < 4; ++i) {
        s().input().key(QStringLiteral("Tab"));
        const QString name = focused();
        EXPECT_NE(name, QLatin1String("txtObject(10)")) << "Tab " << i + 1;
        EXPECT_NE(name, QLatin1String("txtObject(9)")) << "Tab " << i + 1;
    }
    for (const char* privilege : {"Administration", "Facilities / Equipments", "SMS Settings"}) {
        s().input().type(QLatin1String(privilege));
        s().input().key(QStringLiteral("Return"));
    }
    s().shot(QStringLiteral("typed"));
    update(QStringLiteral("Database Was Successfully Updated!"), QStringLiteral("Edit"));
    const QStringList held = {QStringLiteral("Setup"), QStringLiteral("Department"),
                              QStringLiteral("Staff"), QStringLiteral("SMS")};
    for (const QString& privilege : stored(QStringLiteral("Priviledges"), kClerk)
                                        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        EXPECT_TRUE(held.contains(privilege)) << privilege.toStdString();
    closeWindow();
}

// The sex comes from its list and the key is never typed: Tab from the last name goes to the
// list, where a letter changes nothing, and a digit typed into the key box is not written.
TEST_F(Rights, TheSexListAndTheKeyBoxRefuseTyping) {
    edit(kClerk);
    s().clickWidget(kStaff, QStringLiteral("txtObject"), 1);
    s().input().key(QStringLiteral("Tab"));
    EXPECT_EQ(focused(), QLatin1String("cmbObject(2)"));
    s().input().type(QStringLiteral("Q"));
    s().clickWidget(kStaff, QStringLiteral("txtObject"), kKeyBox);
    for (const QString& stroke : {QStringLiteral("9"), QStringLiteral("BackSpace")}) {
        if (stroke.size() == 1)
            s().input().type(stroke);
        else
            s().input().key(stroke);
        s().settle();
        EXPECT_EQ(s().widget(kStaff, QStringLiteral("txtObject"), kKeyBox)["text"].toString(),
                  kClerk)
            << stroke.toStdString();
    }
    update(QStringLiteral("Database Was Successfully Updated!"), QStringLiteral("Edit"));
    EXPECT_EQ(stored(QStringLiteral("Sex"), kClerk), QLatin1String("Male"));
    EXPECT_EQ(s().database()->value(QStringLiteral("select group_concat(Staff_Id) from tblStaff "
                                                   "where Staff_Id like 'C1/%'")),
              kClerk);
    closeWindow();
}

struct TakeOver {
    const char* what;
    const char* name;  // the box typed into
    int index;
    const char* typed;
};

void PrintTo(const TakeOver& t, std::ostream* os) {
    *os << t.what;
}

const TakeOver kTakeOvers[] = {
    {"Password", "txtObjectx", 0, "taken0ver"},
    {"UserName", "txtObject", 8, "boss"},
};

class FullerAccount : public StaffRights<::testing::TestWithParam<TakeOver>> {};

// A user with the Staff privilege changes neither the password nor the user name of an account
// that holds more than he does: a box says why and the row stays as it was.
TEST_P(FullerAccount, IsNotTakenOver) {
    const TakeOver& t = GetParam();
    const QString all =
        QStringLiteral("select * from tblStaff where Staff_Id = '%1'").arg(kManager);
    const QList<QStringList> before = s().database()->rows(all);
    edit(kManager);
    s().clickWidget(kStaff, QStringLiteral("vbTab"), 1);
    s().replaceText(kStaff, QLatin1String(t.name), QLatin1String(t.typed), t.index);
    if (t.index == 0) s().typeInto(kStaff, QStringLiteral("txtObjectx"), QLatin1String(t.typed), 1);
    update(QStringLiteral("You cannot change the user name, password or privileges of a user"),
           QStringLiteral("Update"));
    EXPECT_EQ(s().database()->rows(all), before);
    closeWindow();
    EXPECT_EQ(s().database()->rows(all), before);
}

INSTANTIATE_TEST_SUITE_P(Changes, FullerAccount, ::testing::ValuesIn(kTakeOvers),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace e2e
