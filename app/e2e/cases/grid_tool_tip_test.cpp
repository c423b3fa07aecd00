// A list's cell whose text its column cuts shows the whole text in a tip once the pointer
// rests on it, under the suite's window manager: the tip appearing under the pointer is not
// the pointer leaving the list. The pointer leaving the list's window in one jump hides the
// tip, wherever it lands. A click or the wheel on the cut name while the tip shows over it
// reaches the list: the tip is a window that input passes through, and no window manager's
// frame around it takes the input instead.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <algorithm>
#include <optional>
#include <ostream>

#include "harness/group_fixture.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

// Wider than the 500 pixels past which a column is sized to 300: the column cuts it. It comes
// second whether a list is in the order of its keys or of its names, so that it is neither
// the row a list opens on nor scrolled out of sight by the rows that follow.
const QString kLongName = QStringLiteral("B") + QString(49, QLatin1Char('W'));

// A register whose list shows the long name among more names than it shows at once.
struct Register {
    const char* name;
    QString caption;  // of its item in the explorer bar
    QString window;
    QString table;  // whose one text field holds the name
};

const Register kDepartmentRegister{"Department", QStringLiteral("Department"), kDepartments,
                                   QStringLiteral("Department")};
const Register kLocationRegister{"Locations", QStringLiteral("Locations"), kLocations,
                                 QStringLiteral("Location")};

void PrintTo(const Register& r, std::ostream* os) {
    *os << r.name;
}

struct LongNames {
    static void seed(TestDatabase& db) {
        for (const Register& r : {kDepartmentRegister, kLocationRegister})
            db.exec(QStringLiteral(
                        "insert into tbl%1 (%1) values ('Annex'), ('%2');"
                        "with recursive n(i) as (select 1 union all select i + 1 from n where "
                        "i < 30) insert into tbl%1 (%1) select 'Block ' || i from n;")
                        .arg(r.table, kLongName));
    }
    static void prepare(Session& s) { s.logIn(); }
};

// The picture box that shows a grid's tip, a window of its own once shown.
const QString kTipWindow = QStringLiteral("picToolTip");

class TipOverACutName : public GroupFixture<LongNames> {
  protected:
    // Opens the register's list and finds the cell of the long name.
    void open(const Register& r) {
        window_ = r.window;
        s().openFromExplorer(r.caption, window_);
        QJsonObject row;
        int column = -1;
        s().waitUntil(
            [&] {
                for (const QJsonValue shown : s().grid(window_)["shown"].toArray()) {
                    const QJsonArray cells = shown["cells"].toArray();
                    for (int c = 0; c < cells.size(); ++c)
                        if (cells[c].toString() == kLongName) {
                            row = shown.toObject();
                            column = c;
                            return true;
                        }
                }
                return false;
            },
            QStringLiteral("the long name in the list"));
        longRow_ = row["row"].toInt();
        const QJsonObject edges = s().grid(window_)["columns"].toArray().at(column).toObject();
        const int right = edges["right"].toInt();
        ASSERT_GT(right - edges["left"].toInt(), 40) << "the column shows";
        cell_ = {edges["left"].toInt() + 12, (row["top"].toInt() + row["bottom"].toInt()) / 2};
        // The tip is wider than the column it shows the text of: past its right edge, over the
        // row, its background shows between the letters.
        pastTheColumn_ = QRect(right + 4, row["top"].toInt(), 40,
                               row["bottom"].toInt() - row["top"].toInt() + 1);
    }

    void TearDown() override {
        if (!HasFatalFailure() && !window_.isEmpty()) {
            s().input().move(s().blankPoint(window_));
            s().clickWidget(window_, QStringLiteral("vbExit"));
            s().waitForWindowGone(window_);
        }
        GroupFixture::TearDown();
    }

    // The tip as the program has it and as the screen shows it.
    bool tipWindowShown() { return !s().window(kTipWindow).isEmpty(); }
    bool tipPainted() {
        const QImage area = s().screen(pastTheColumn_);
        int tip = 0;
        for (int line = 0; line < area.height(); ++line)
            for (int x = 0; x < area.width(); ++x)
                if (area.pixelColor(x, line) == QColor(255, 255, 225)) ++tip;
        return tip * 3 > area.width() * area.height();
    }
    bool tipShown() { return tipWindowShown() && tipPainted(); }
    bool tipHidden() { return !tipWindowShown() && !tipPainted(); }

    void showTip() {
        ASSERT_TRUE(tipHidden()) << "no tip before the pointer comes";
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

    int firstShownRow() { return s().grid(window_)["shown"].toArray().at(0)["row"].toInt(); }

    QString window_;
    int longRow_ = -1;
    QPoint cell_;
    QRect pastTheColumn_;
};

class GridToolTip : public TipOverACutName {
  protected:
    void SetUp() override {
        TipOverACutName::SetUp();
        open(kDepartmentRegister);
    }
};

TEST_F(GridToolTip, ACutCellShowsItsWholeTextWhileThePointerRestsOnIt) {
    showTip();
    // It stays while the pointer rests there, and takes neither the activation nor the focus.
    s().settle(600);
    EXPECT_TRUE(tipShown());
    EXPECT_TRUE(s().window(window_)["active"].toBool());
    EXPECT_EQ(s().focus()["window"].toString(), window_);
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
    EXPECT_TRUE(s().poll([&] { return tipHidden(); }, 3000)) << "the tip hides";
    s().shot(QStringLiteral("after-the-jump"));
    // It does not come back while the pointer rests there.
    s().settle(1800);
    EXPECT_FALSE(tipPainted());
}

void PrintTo(const Landing& l, std::ostream* os) {
    *os << l.name;
}

const Landing kLandings[] = {{"OntoTheDesktop", {}}, {"OntoTheMainWindow", kMain}};

INSTANTIATE_TEST_SUITE_P(Jump, GridToolTipJump, ::testing::ValuesIn(kLandings),
                         [](const auto& test) { return std::string(test.param.name); });

class GridToolTipInput : public TipOverACutName, public ::testing::WithParamInterface<Register> {
  protected:
    void SetUp() override {
        TipOverACutName::SetUp();
        open(GetParam());
    }
};

TEST_P(GridToolTipInput, AClickOnTheCutNameUnderItsTipSelectsTheRow) {
    ASSERT_NE(s().grid(window_)["row"].toInt(), longRow_) << "the list opens on another row";
    showTip();
    s().input().slowClick(cell_);
    EXPECT_TRUE(s().poll([&] { return s().grid(window_)["row"].toInt() == longRow_; }))
        << "the click selects the long name's row";
    EXPECT_TRUE(s().poll([&] { return tipHidden(); })) << "the press hides the tip";
    s().shot(QStringLiteral("clicked-under-the-tip"));
}

TEST_P(GridToolTipInput, TheWheelOverTheCutNameUnderItsTipScrollsTheList) {
    ASSERT_EQ(firstShownRow(), 0) << "the list opens at its top";
    showTip();
    s().input().wheel(1);
    EXPECT_TRUE(s().poll([&] { return firstShownRow() > 0; })) << "the wheel scrolls the list";
    EXPECT_TRUE(s().poll([&] { return tipHidden(); })) << "scrolling hides the tip";
    s().shot(QStringLiteral("wheel-under-the-tip"));
}

INSTANTIATE_TEST_SUITE_P(Lists, GridToolTipInput,
                         ::testing::Values(kLocationRegister, kDepartmentRegister),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace e2e
