// Left and Right typed into a list's open editor by real keys: at the edge of the text of an
// edit the user started by typing, the key stores what was typed; in an edit F2 opened, the
// keys move the caret and the edit stays open.

#include <gtest/gtest.h>

#include <QJsonArray>

#include "cases/appending_grid_host.h"

namespace e2e {
namespace {

class GridEdgeKeys : public GroupFixture<AppendingGridHost> {
  protected:
    // The Name cell of a shown row.
    static QString nameAt(const QJsonObject& grid, int row) {
        for (const QJsonValue shown : grid["shown"].toArray())
            if (shown["row"].toInt() == row) return shown["cells"].toArray().at(0).toString();
        return {};
    }
    // Clicks the Name cell of the first row that still holds its own item, which a click does
    // not open for editing, and answers the row.
    int chooseUntouchedRow() {
        const QJsonObject grid = s().grid(kAppendingGridHostWindow);
        for (const QJsonValue shown : grid["shown"].toArray()) {
            if (!shown["cells"].toArray().at(0).toString().startsWith(QLatin1String("item ")))
                continue;
            const int row = shown["row"].toInt();
            const QJsonObject name = grid["columns"].toArray().at(0).toObject();
            s().click(QPoint((name["left"].toInt() + name["right"].toInt()) / 2,
                             (shown["top"].toInt() + shown["bottom"].toInt()) / 2));
            s().waitUntil(
                [&] {
                    const QJsonObject now = s().grid(kAppendingGridHostWindow);
                    return now["row"].toInt() == row && !now["editing"].toBool() &&
                           s().focus()["name"].toString() == QLatin1String("LedgerGrid1");
                },
                QStringLiteral("row %1 current, the list focused").arg(row));
            return row;
        }
        ADD_FAILURE() << "no row holds its own item";
        return -1;
    }
    // The text of the open editor, waited for.
    void waitForEditorText(const QString& text) {
        s().waitUntil(
            [&] {
                return s().grid(kAppendingGridHostWindow)["editing"].toBool() &&
                       s().focus()["text"].toString() == text;
            },
            QStringLiteral("the editor holding \"%1\"").arg(text));
    }
    void waitUntilStored(int row, const QString& text) {
        s().waitUntil(
            [&] {
                const QJsonObject grid = s().grid(kAppendingGridHostWindow);
                return !grid["editing"].toBool() && nameAt(grid, row) == text;
            },
            QStringLiteral("\"%1\" stored in row %2").arg(text).arg(row));
    }
};

TEST_F(GridEdgeKeys, RightAtTheEndOfATypedSevenStoresIt) {
    const int row = chooseUntouchedRow();
    ASSERT_GE(row, 0);
    s().input().key(QStringLiteral("7"));
    waitForEditorText(QStringLiteral("7"));
    s().input().key(QStringLiteral("Right"));
    waitUntilStored(row, QStringLiteral("7"));
    EXPECT_EQ(s().focus()["name"].toString(), QStringLiteral("LedgerGrid1"));
    s().shot(QStringLiteral("right-stored"));
}

TEST_F(GridEdgeKeys, LeftAtTheStartOfATypedSevenStoresIt) {
    const int row = chooseUntouchedRow();
    ASSERT_GE(row, 0);
    s().input().key(QStringLiteral("7"));
    waitForEditorText(QStringLiteral("7"));
    // The first Left moves the caret before the 7, the second leaves the cell.
    s().input().key(QStringLiteral("Left"));
    s().input().key(QStringLiteral("Left"));
    waitUntilStored(row, QStringLiteral("7"));
    EXPECT_EQ(s().focus()["name"].toString(), QStringLiteral("LedgerGrid1"));
    s().shot(QStringLiteral("left-stored"));
}

TEST_F(GridEdgeKeys, AfterF2LeftAndRightMoveTheCaret) {
    const int row = chooseUntouchedRow();
    ASSERT_GE(row, 0);
    const QString item = nameAt(s().grid(kAppendingGridHostWindow), row);
    s().input().key(QStringLiteral("F2"));
    waitForEditorText(item);
    // Right ends the selection at the end, then stays there; Left goes back over two.
    s().input().key(QStringLiteral("Right"));
    s().input().key(QStringLiteral("Right"));
    s().input().key(QStringLiteral("x"));
    waitForEditorText(item + QLatin1Char('x'));
    s().input().key(QStringLiteral("Left"));
    s().input().key(QStringLiteral("Left"));
    s().input().key(QStringLiteral("y"));
    const QString edited =
        item.left(item.size() - 1) + QLatin1Char('y') + item.back() + QLatin1Char('x');
    waitForEditorText(edited);
    s().shot(QStringLiteral("f2-caret"));
    s().input().key(QStringLiteral("Return"));
    waitUntilStored(row, edited);
}

}  // namespace
}  // namespace e2e
