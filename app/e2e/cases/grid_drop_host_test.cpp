// Text dropped on a list by real drag and drop while an edit is open on another row: the drop
// commits the edit first, and the commit's AfterEdit changes the rows or the columns. The text
// goes into the record and the column it was dropped on, wherever they went, and nowhere when
// the record is gone.

#include <gtest/gtest.h>

#include <QJsonArray>

#include "harness/group_fixture.h"

namespace e2e {
namespace {

const QString kDropHost = QStringLiteral("GridDropHost");

struct DroppingGridHost {
    static QString hostProgram() { return QStringLiteral(BRANTISOL_E2E_DROPPING_GRID_HOST); }
    static void prepare(Session& s) { s.waitForWindow(kDropHost); }
};

class GridDropHost : public GroupFixture<DroppingGridHost> {};

// The cells that hold `text`, each as "<id in K> <column index>", from the rows shown.
QStringList cellsHolding(const QJsonObject& grid, const QString& text) {
    QStringList found;
    for (const QJsonValue row : grid["shown"].toArray()) {
        const QJsonArray cells = row["cells"].toArray();
        for (qsizetype c = 0; c < cells.size(); ++c)
            if (cells.at(c).toString() == text)
                found << QStringLiteral("%1 %2").arg(cells.at(1).toString()).arg(c);
    }
    return found;
}

// The point of column A on the row whose K holds the id.
QPoint cellOf(const QJsonObject& grid, const QString& id) {
    const QJsonObject a = grid["columns"].toArray().at(0).toObject();
    for (const QJsonValue row : grid["shown"].toArray())
        if (row["cells"].toArray().at(1).toString() == id)
            return {a["left"].toInt() + 8, (row["top"].toInt() + row["bottom"].toInt()) / 2};
    return {};
}

struct DropCase {
    const char* key;  // the host's key that refills the list with the change
    const char* change;
    const char* sevenIn;  // the cell that holds the 7 afterwards, empty for none
    const char* fiveIn;   // the cell that holds the 5
};

TEST_F(GridDropHost, TextDroppedAfterACommitThatChangedTheRowsGoesWhereItWasDropped) {
    const DropCase cases[] = {
        {"F5", "a row inserted first", "id6 0", "id3 0"},
        {"F6", "the first row removed", "id6 0", "id3 0"},
        {"F7", "the edited record removed", "id6 0", ""},
        {"F8", "sorted", "id6 0", "id3 0"},
        {"F9", "column A moved after K", "id6 0", "id3 0"},
        {"F10", "the record dropped on removed", "", "id3 0"},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.change);
        s().input().key(QString::fromLatin1(c.key));
        QJsonObject grid;
        s().waitUntil(
            [&] {
                grid = s().grid(kDropHost);
                return grid["rows"].toInt() == 8 && grid["row"].toInt() == 3 &&
                       !grid["editing"].toBool() &&
                       s().focus()["name"].toString() == QLatin1String("LedgerGrid1");
            },
            QStringLiteral("a fresh list focused on its fourth row"));
        s().input().key(QStringLiteral("5"));
        s().waitUntil(
            [&] {
                grid = s().grid(kDropHost);
                return grid["editing"].toBool();
            },
            QStringLiteral("the edit the 5 opened"));
        const QPoint target = cellOf(grid, QStringLiteral("id6"));
        ASSERT_FALSE(target.isNull());
        s().input().drag(centreOf(s().widget(kDropHost, QStringLiteral("DragSource"))), target);
        // The drop commits the edit and stores the 7 in one step.
        s().waitUntil(
            [&] {
                grid = s().grid(kDropHost);
                return !grid["editing"].toBool() &&
                       (*c.sevenIn == '\0' || !cellsHolding(grid, QStringLiteral("7")).isEmpty());
            },
            QStringLiteral("the drop done"));
        EXPECT_EQ(cellsHolding(grid, QStringLiteral("7")).join(", ").toStdString(), c.sevenIn);
        EXPECT_EQ(cellsHolding(grid, QStringLiteral("5")).join(", ").toStdString(), c.fiveIn);
    }
    s().shot(QStringLiteral("grid-drop-host"));
}

}  // namespace
}  // namespace e2e
