// A record window with its Search Engine left open over it: a chosen row fills every box of
// the record window, Update with nothing typed writes nothing new, and Delete judges the record
// the boxes show. The search window's own boxes are its own.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

template <class Group>
class SearchOpenFixture : public GroupFixture<Group> {
  protected:
    using GroupFixture<Group>::s;

    void open(const QString& menu, const QString& window) {
        s().openFromExplorer(menu, window);
        s().waitUntil([&] { return s().grid(window)["rows"].toInt() >= 3; },
                      QStringLiteral("the grid's rows"));
    }
    // The Search Engine opened from the window and left open, nothing searched.
    void openSearch(const QString& window) {
        s().clickWidget(window, QStringLiteral("vbSearch"));
        s().waitForWindow(kSearch);
        s().shot(QStringLiteral("search-open"));
    }
    // Presses the row whose first cell shows `key` at its right end, beside the Search Engine
    // that covers its left part; the row becomes current and its key shows in `keyBox`.
    void chooseRow(const QString& window, const QString& key, int keyBox) {
        const QJsonObject g = s().grid(window);
        for (const QJsonValue& r : g["shown"].toArray()) {
            if (r["cells"].toArray().first().toString() != key) continue;
            const int row = r["row"].toInt();
            s().pressUntil(
                {g["x"].toInt() + g["w"].toInt() - 40,
                 (r["top"].toInt() + r["bottom"].toInt()) / 2},
                [&] { return s().grid(window)["row"].toInt() == row; },
                QStringLiteral("the row of ") + key);
            EXPECT_TRUE(s().poll([&] { return text(window, keyBox) == key; }))
                << "the key box shows " << text(window, keyBox).toStdString();
            return;
        }
        throw StepFailure("no row shows " + key.toStdString());
    }
    QString text(const QString& window, int index) {
        return s().widget(window, QStringLiteral("txtObject"), index)["text"].toString();
    }
    QString caption(const QString& window, const QString& button) {
        return s().widget(window, button)["text"].toString();
    }
    // The search window first, then the record window.
    void close(const QString& window) {
        if (!s().window(kSearch).isEmpty()) {
            s().clickWidget(kSearch, QStringLiteral("vbExit"));
            s().waitForWindowGone(kSearch);
        }
        if (caption(window, QStringLiteral("vbExit")) == QLatin1String("Cancel"))
            s().clickWidget(window, QStringLiteral("vbExit"));
        s().clickWidget(window, QStringLiteral("vbExit"));
        s().waitForWindowGone(window);
    }
    QList<QStringList> rows(const QString& sql) { return s().database()->rows(sql); }
};

struct RootGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        seedUsers(db);
        // The daily rule as the frequency-type window writes it.
        db.exec(QStringLiteral(
            "update tblFreqDetail set Detail = 'Every  1 Day(s)' where frequency_id = 1;"));
    }
    static void prepare(Session& s) { s.logIn(); }
};

// A row chosen, the Search Engine opened, another row chosen: its record in the boxes, and
// Edit, Update with nothing typed.
struct UpdateCase {
    const char* name;
    const char* menu;
    const char* window;
    int keyBox;
    const char* first;
    const char* second;
    int fieldBox;
    const char* secondField;  // what the field box shows for the second row
    // The stored rows the update must leave as they were (a staff member's privileges are
    // written back in the order of the privilege tree).
    const char* stored;
};

void PrintTo(const UpdateCase& c, std::ostream* os) {
    *os << c.name;
}

const UpdateCase kUpdateCases[] = {
    {"Facilities", "Facilities / Equipments", "frmEquipment", 0, "1", "2", 1, "Goods Lift",
     "select * from tblFacility order by Facility_Id"},
    {"Locations", "Locations", "frmLocation", 0, "1", "2", 1, "South Wing",
     "select * from tblLocation order by Location_Id"},
    {"FrequencyType", "Frequency Type", "frmFrequencyType", 0, "3", "1", 1, "Every Day",
     "select * from tblFrequency order by Frequency_Id"},
    {"Staff", "Staff", "frmStaff", 11, "C1/01/24", "M1/01/24", 0, "Mary",
     "select Staff_Id, First_Name, Last_Name, Sex, Department, User_Name, Password, Title "
     "from tblStaff order by Staff_Id"},
};

class SearchLeftOpen : public SearchOpenFixture<RootGroup>,
                       public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(SearchLeftOpen, TheChosenRowFillsEveryBoxAndAnEmptyUpdateChangesNothing) {
    const UpdateCase& c = GetParam();
    const QString window = QLatin1String(c.window);
    open(QLatin1String(c.menu), window);
    chooseRow(window, QLatin1String(c.first), c.keyBox);
    openSearch(window);
    chooseRow(window, QLatin1String(c.second), c.keyBox);
    const bool shown = s().poll([&] { return text(window, c.fieldBox) == c.secondField; });
    s().shot(QStringLiteral("second-row"));
    EXPECT_TRUE(shown) << "the boxes show " << text(window, c.fieldBox).toStdString();
    const QList<QStringList> before = rows(QLatin1String(c.stored));

    s().clickWidget(window, QStringLiteral("vbEdit"));
    s().waitUntil([&] { return caption(window, QStringLiteral("vbEdit")) == "Update"; },
                  QStringLiteral("Edit to become Update"));
    s().clickWidget(window, QStringLiteral("vbEdit"));
    const QString answer = s().waitForBox()["text"].toString();
    s().shot(QStringLiteral("updated"));
    s().answerBox(QStringLiteral("OK"));
    EXPECT_EQ(answer, QStringLiteral("Database Was Successfully Updated!"));
    s().waitUntil([&] { return caption(window, QStringLiteral("vbEdit")) == "Edit"; },
                  QStringLiteral("Update to become Edit"));
    EXPECT_EQ(rows(QLatin1String(c.stored)), before);
    close(window);
}

INSTANTIATE_TEST_SUITE_P(Boundary, SearchLeftOpen, ::testing::ValuesIn(kUpdateCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct ClerkGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        seedUsers(db);
    }
    static void prepare(Session& s) { s.logIn(QStringLiteral("clerk")); }
};

class SearchLeftOpenAsClerk : public SearchOpenFixture<ClerkGroup> {};

// The clerk's own row, then the root account's: Delete is refused and root stays.
TEST_F(SearchLeftOpenAsClerk, TheRootAccountChosenIsNotDeleted) {
    const QString window = QStringLiteral("frmStaff");
    open(QStringLiteral("Staff"), window);
    chooseRow(window, QStringLiteral("C1/01/24"), 11);
    openSearch(window);
    chooseRow(window, QStringLiteral("ROOTUSER"), 11);
    s().poll([&] { return text(window, 8) == QLatin1String("root"); });
    s().shot(QStringLiteral("root-chosen"));
    EXPECT_EQ(text(window, 8), QStringLiteral("root"));

    s().clickWidget(window, QStringLiteral("vbDelete"));
    const QJsonObject box = s().waitForBox();
    s().shot(QStringLiteral("delete-answered"));
    // Should the refusal be missing, the confirmation is answered so that the deletion shows.
    const QString shown = box["text"].toString();
    s().answerBox(box["buttons"].toArray().first()["text"].toString().remove(u'&'));
    if (s().poll([&] { return !s().boxes().isEmpty(); }, 2000)) s().answerBox(QStringLiteral("OK"));
    EXPECT_EQ(shown, QStringLiteral("This user cannot be deleted!"));
    EXPECT_EQ(s().database()->value(
                  QStringLiteral("select count(*) from tblStaff where Staff_Id = 'ROOTUSER'")),
              QStringLiteral("1"));
    close(window);
}

}  // namespace
}  // namespace e2e
