// A list's cell whose text its column cuts shows the whole text in a tip once the pointer
// rests on it, under the suite's window manager: the tip appearing under the pointer is not
// the pointer leaving the list. The pointer leaving the list's window in one jump hides the
// tip, wherever it lands: the window manager frames the tip in a window of its own, so from
// over the tip the program sees no leave of its own windows.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <algorithm>
#include <optional>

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

class GridToolTip : public GroupFixture<LongDepartment> {
  protected:
    // Opens the departments and finds the cell of the long name.
    void SetUp() override {
        GroupFixture::SetUp();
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
        const int right = edges["right"].toInt();
        ASSERT_GT(right - edges["left"].toInt(), 40) << "the column shows";
        cell_ = {edges["left"].toInt() + 12, (row["top"].toInt() + row["bottom"].toInt()) / 2};
        // The tip is wider than the column it shows the text of: past its right edge, over the
        // row, its background shows between the letters.
        pastTheColumn_ = QRect(right + 4, row["top"].toInt(), 40,
                               row["bottom"].toInt() - row["top"].toInt() + 1);
    }

    void TearDown() override {
        if (!HasFatalFailure()) {
            s().input().move(s().blankPoint(kDepartments));
            s().clickWidget(kDepartments, QStringLiteral("vbExit"));
            s().waitForWindowGone(kDepartments);
        }
        GroupFixture::TearDown();
    }

    bool tipShown() {
        const QImage area = s().screen(pastTheColumn_);
        int tip = 0;
        for (int line = 0; line < area.height(); ++line)
            for (int x = 0; x < area.width(); ++x)
                if (area.pixelColor(x, line) == QColor(255, 255, 225)) ++tip;
        return tip * 3 > area.width() * area.height();
    }

    void showTip() {
        ASSERT_FALSE(tipShown()) << "no tip before the pointer comes";
        s().input().move(cell_);
        ASSERT_TRUE(s().poll([&] { return tipShown(); }, 6000)) << "the tip shows the cut text";
    }

    // A point well away from the frames of the program's windows other than `window`: in that
    // window, or on the desktop when none is named.
    std::optional<QPoint> landingPoint(const QString& window) {
        constexpr int kMargin = 24;
        QRect area(0, 0, s().display().width(), s().display().height());
        QList<QRect> taken;
        for (const QJsonValue w : s().windows()) {
            const QRect frame = rectOf(w["frame"].toObject());
            if (!window.isEmpty() && w["name"].toString() == window)
                area = rectOf(w["client"].toObject());
            else
                taken.append(frame.adjusted(-kMargin, -kMargin, kMargin, kMargin));
        }
        for (int y = area.top() + kMargin; y < area.bottom() - kMargin; y += 16)
            for (int x = area.left() + kMargin; x < area.right() - kMargin; x += 16)
                if (std::none_of(taken.begin(), taken.end(),
                                 [&](const QRect& r) { return r.contains(x, y); }))
                    return QPoint(x, y);
        return std::nullopt;
    }

    QPoint cell_;
    QRect pastTheColumn_;
};

TEST_F(GridToolTip, ACutCellShowsItsWholeTextWhileThePointerRestsOnIt) {
    showTip();
    // It stays while the pointer rests there.
    s().settle(600);
    EXPECT_TRUE(tipShown());
    s().shot(QStringLiteral("grid-tool-tip"));
}

// Where the pointer lands after one jump off the list's window from the cell: the window of
// that name, or the desktop.
struct Landing {
    const char* name;
    QString window;
};

class GridToolTipJump : public GridToolTip, public ::testing::WithParamInterface<Landing> {};

TEST_P(GridToolTipJump, OneJumpOffTheWindowHidesTheTip) {
    showTip();
    const std::optional<QPoint> landing = landingPoint(GetParam().window);
    ASSERT_TRUE(landing) << "a place to land on";
    s().input().move(*landing);
    EXPECT_TRUE(s().poll([&] { return !tipShown(); }, 3000)) << "the tip hides";
    s().shot(QStringLiteral("after-the-jump"));
    // It does not come back while the pointer rests there.
    s().settle(1800);
    EXPECT_FALSE(tipShown());
}

const Landing kLandings[] = {{"OntoTheDesktop", {}}, {"OntoTheMainWindow", kMain}};

INSTANTIATE_TEST_SUITE_P(Jump, GridToolTipJump, ::testing::ValuesIn(kLandings),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace e2e
