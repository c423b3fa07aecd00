// The Locations list over thirty rows, scrolled to its end, then refilled: a search or a
// deletion shows the first rows of the new content, a save shows the saved row as the current
// one, with its record in the boxes.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

struct ThirtyLocationsListed {
    static void seed(TestDatabase& db) { seedThirtyLocations(db); }
    static void prepare(Session& s) {
        s.logIn();
        s.openFromExplorer(QStringLiteral("Locations"), kLocations);
    }
};

class ListRefill : public GroupFixture<ThirtyLocationsListed> {
  protected:
    QJsonObject list() { return s().grid(kLocations); }
    // The rows the list shows, each as its key and its location.
    QStringList shown() {
        QStringList rows;
        for (const QJsonValue& r : list()["shown"].toArray()) {
            const QJsonArray cells = r["cells"].toArray();
            rows << cells.at(0).toString() + QLatin1Char(' ') + cells.at(1).toString();
        }
        return rows;
    }
    QString stored(const QString& sql) { return s().database()->value(sql); }
    QString keyOf(const QString& location) {
        return stored(QStringLiteral("select Location_Id from tblLocation where Location = '%1'")
                          .arg(location));
    }
    // The first rows of the list as stored, as many as it shows.
    QStringList firstRows(qsizetype count) {
        QStringList rows;
        for (qsizetype key = 1; rows.size() < count && key < 100; ++key) {
            const QString location = stored(
                QStringLiteral("select Location from tblLocation where Location_Id = %1").arg(key));
            if (!location.isEmpty()) rows << QString::number(key) + QLatin1Char(' ') + location;
        }
        return rows;
    }
    // Chooses a row and goes to the list's end with Ctrl+End, as a user looking for the last
    // rows does.
    void scrollToTheEnd() {
        s().chooseRow(kLocations, shown().first().section(QLatin1Char(' '), 0, 0), 0);
        s().input().key(QStringLiteral("End"), false, true);
        const int last = list()["rows"].toInt() - 1;
        s().waitUntil([&] { return list()["row"].toInt() == last; },
                      QStringLiteral("the last row current"));
        s().waitUntil([&] { return list()["shown"].toArray().last()["row"].toInt() == last; },
                      QStringLiteral("the last row shown"));
    }
    QString boxText(int index) {
        return s().widget(kLocations, QStringLiteral("txtObject"), index)["text"].toString();
    }
    void closeSearch() {
        s().clickWidget(kSearch, QStringLiteral("vbExit"));
        s().waitForWindowGone(kSearch);
    }
    // The saved row is the current one, shown whole, and its record fills the boxes.
    void expectCurrentAndShown(const QString& location) {
        const QString key = keyOf(location);
        ASSERT_FALSE(key.isEmpty()) << location.toStdString();
        const bool current = s().poll([&] { return list()["current"].toString() == key; });
        s().shot(QStringLiteral("saved"));
        EXPECT_TRUE(current) << "the current row is " << list()["current"].toString().toStdString();
        EXPECT_TRUE(shown().contains(key + QLatin1Char(' ') + location))
            << shown().join(u',').toStdString();
        EXPECT_EQ(boxText(0), key);
        EXPECT_EQ(boxText(1), location);
    }
};

TEST_F(ListRefill, ASearchShowsTheFirstRowsFound) {
    scrollToTheEnd();
    s().clickWidget(kLocations, QStringLiteral("vbSearch"));
    s().waitForWindow(kSearch);
    s().chooseSearchField(QStringLiteral("Location"));
    s().clickWidget(kSearch, QStringLiteral("txtObject"), 1);
    s().input().type(QStringLiteral("Block 1"));
    s().waitUntil([&] { return list()["rows"].toInt() == 11; },
                  QStringLiteral("the eleven locations found"));
    s().settle();
    s().shot(QStringLiteral("found"));
    const QStringList rows = shown();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first(), QStringLiteral("1 Block 1")) << rows.join(u',').toStdString();
    EXPECT_EQ(rows.mid(1, 3),
              (QStringList{QStringLiteral("10 Block 10"), QStringLiteral("11 Block 11"),
                           QStringLiteral("12 Block 12")}));
    closeSearch();
}

TEST_F(ListRefill, ADeletionShowsTheFirstRows) {
    scrollToTheEnd();
    const QString last = shown().last().section(QLatin1Char(' '), 0, 0);
    s().chooseRow(kLocations, last, 0);
    s().clickWidget(kLocations, QStringLiteral("vbDelete"));
    s().answerBox(QStringLiteral("OK"));
    s().waitForBox();
    s().answerBox(QStringLiteral("OK"));  // "Record Was Successfully Deleted!"
    EXPECT_TRUE(
        stored(QStringLiteral("select count(*) from tblLocation where Location_Id = ") + last)
            .startsWith(u'0'));
    s().settle();
    s().shot(QStringLiteral("deleted"));
    const QStringList rows = shown();
    EXPECT_EQ(rows, firstRows(rows.size()));
    EXPECT_EQ(list()["row"].toInt(), -1);
}

TEST_F(ListRefill, ANewRowSavedIsCurrentAndInView) {
    s().clickWidget(kLocations, QStringLiteral("vbNew"));
    s().typeInto(kLocations, QStringLiteral("txtObject"), QStringLiteral("Zeta Hall"), 1);
    s().clickWidget(kLocations, QStringLiteral("vbNew"));  // Save
    s().waitForBox();
    s().answerBox(QStringLiteral("OK"));  // "Database Was Successfully Updated!"
    expectCurrentAndShown(QStringLiteral("Zeta Hall"));
}

TEST_F(ListRefill, AnUpdatedRowIsCurrentAndInView) {
    scrollToTheEnd();
    const QString last = shown().last().section(QLatin1Char(' '), 0, 0);
    s().chooseRow(kLocations, last, 0);
    s().clickWidget(kLocations, QStringLiteral("vbEdit"));
    s().replaceText(kLocations, QStringLiteral("txtObject"), QStringLiteral("Omega Hall"), 1);
    s().clickWidget(kLocations, QStringLiteral("vbEdit"));  // Update
    s().waitForBox();
    s().answerBox(QStringLiteral("OK"));
    EXPECT_EQ(keyOf(QStringLiteral("Omega Hall")), last);
    expectCurrentAndShown(QStringLiteral("Omega Hall"));
}

}  // namespace
}  // namespace e2e
