// A list's cell whose text its column cuts shows the whole text in a tip once the pointer
// rests on it, under the suite's window manager: the tip appearing under the pointer is not
// the pointer leaving the list.

#include <gtest/gtest.h>

#include <QJsonArray>

#include "harness/group_fixture.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

// Wider than the 500 pixels past which a column is sized to 300: the column cuts it.
const QString kLongName = QString(50, QLatin1Char('W'));

struct LongDepartment {
    static void seed(TestDatabase& db) {
        db.exec(
            QStringLiteral("insert into tblDepartment (Department) values ('%1');").arg(kLongName));
    }
    static void prepare(Session& s) { s.logIn(); }
};

class GridToolTip : public GroupFixture<LongDepartment> {};

TEST_F(GridToolTip, ACutCellShowsItsWholeTextWhileThePointerRestsOnIt) {
    s().openFromExplorer(QStringLiteral("Department"), kDepartments);
    QJsonObject row;
    int column = -1;
    s().waitUntil(
        [&] {
            for (const QJsonValue r : s().grid(kDepartments)["shown"].toArray()) {
                const QJsonArray cells = r["cells"].toArray();
                for (int c = 0; c < cells.size(); ++c)
                    if (cells[c].toString() == kLongName) {
                        row = r.toObject();
                        column = c;
                        return true;
                    }
            }
            return false;
        },
        QStringLiteral("the long department in the list"));
    const QJsonObject edges = s().grid(kDepartments)["columns"].toArray().at(column).toObject();
    const int y = (row["top"].toInt() + row["bottom"].toInt()) / 2;
    const int right = edges["right"].toInt();
    ASSERT_GT(right - edges["left"].toInt(), 40) << "the column shows";
    // The tip is wider than the column it shows the text of: past its right edge, over the
    // row, its background shows between the letters.
    const QRect pastTheColumn(right + 4, row["top"].toInt(), 40,
                              row["bottom"].toInt() - row["top"].toInt() + 1);
    const auto tipShown = [&] {
        const QImage area = s().screen(pastTheColumn);
        int tip = 0;
        for (int line = 0; line < area.height(); ++line)
            for (int x = 0; x < area.width(); ++x)
                if (area.pixelColor(x, line) == QColor(255, 255, 225)) ++tip;
        return tip * 3 > area.width() * area.height();
    };
    ASSERT_FALSE(tipShown()) << "no tip before the pointer comes";
    s().input().move({edges["left"].toInt() + 12, y});
    EXPECT_TRUE(s().poll(tipShown, 6000)) << "the tip shows the cut text";
    // It stays while the pointer rests there.
    s().settle(600);
    EXPECT_TRUE(tipShown());
    s().shot(QStringLiteral("grid-tool-tip"));
    s().input().move(s().blankPoint(kDepartments));
    s().clickWidget(kDepartments, QStringLiteral("vbExit"));
    s().waitForWindowGone(kDepartments);
}

}  // namespace
}  // namespace e2e
