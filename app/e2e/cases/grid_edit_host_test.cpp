// A list whose BeforeEdit changes its rows, by real keys: a data-entry list that keeps one
// empty row at its end appends it when the user starts typing in a filled list. The key the
// user typed opens the edit all the same and is stored in the row it was typed on.

#include <gtest/gtest.h>

#include <QJsonArray>

#include "cases/appending_grid_host.h"

namespace e2e {
namespace {

class GridEditHost : public GroupFixture<AppendingGridHost> {};

// The Name cells of the rows shown, from the first.
QStringList names(const QJsonObject& grid) {
    QStringList shown;
    for (const QJsonValue row : grid["shown"].toArray())
        shown << row["cells"].toArray().at(0).toString();
    return shown;
}

TEST_F(GridEditHost, TheKeyThatOpensAnEditWhoseBeforeEditAppendsARowIsStored) {
    s().waitUntil(
        [&] {
            return s().grid(kAppendingGridHostWindow)["row"].toInt() == 3 &&
                   s().focus()["name"].toString() == QLatin1String("LedgerGrid1");
        },
        QStringLiteral("the list focused on its fourth row"));
    s().input().key(QStringLiteral("7"));
    s().waitUntil([&] { return s().grid(kAppendingGridHostWindow)["editing"].toBool(); },
                  QStringLiteral("the edit the 7 opened"));
    s().input().key(QStringLiteral("Return"));
    QJsonObject grid;
    s().waitUntil(
        [&] {
            grid = s().grid(kAppendingGridHostWindow);
            return !grid["editing"].toBool() && names(grid).value(3) == QLatin1String("7");
        },
        QStringLiteral("the 7 stored in the fourth row"));
    s().shot(QStringLiteral("grid-edit-host"));
    EXPECT_EQ(grid["rows"].toInt(), 9);
    EXPECT_EQ(
        names(grid),
        (QStringList{QStringLiteral("item 0"), QStringLiteral("item 1"), QStringLiteral("item 2"),
                     QStringLiteral("7"), QStringLiteral("item 4"), QStringLiteral("item 5"),
                     QStringLiteral("item 6"), QStringLiteral("item 7"), QString()}));
}

}  // namespace
}  // namespace e2e
