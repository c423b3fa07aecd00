// A host's own call on the grid whose repaints run the host's code, which loads more rows (as a
// host does in RequestRowData): the call completes on the records and columns it named, as with
// a host that loads nothing.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "ado/connection.h"
#include "ado/recordset.h"
#include "fake_view.h"
#include "grid/layout/layout_store.h"
#include "grid/model/recordset_loader.h"
#include "testsupport/scripted_message_boxes.h"

namespace grid {
namespace {

using testing::GridFixture;

// Rows "r0" to "r4" under three columns, drawn, and a host that puts a row "loaded" at the top
// in each of its first repaints: every record the call named moves down one row.
struct LoadingHost {
    GridFixture f;
    int loadsLeft = 0;
    bool loading = false;

    explicit LoadingHost(int loads, bool rows = true) {
        f.fill(
            {{"a", lgString}, {"b", lgString}, {"c", lgString}},
            rows ? QStringList{"r0\t\t", "r1\t\t", "r2\t\t", "r3\t\t", "r4\t\t"} : QStringList{});
        EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
        loadsLeft = loads;
        f.view.onRepaint = [this] {
            if (loading || loadsLeft == 0) return;
            loading = true;
            --loadsLeft;
            RowSpec top{QStringLiteral("loaded\t\t")};
            top.Row = 0;
            f.model.AddRow(top);
            loading = false;
        };
        f.events.raised.clear();
    }
    QStringList names() const { return f.column(0); }
};

struct FormatCall {
    const char* name;
    // Formats the records at positions 1 to 3, or the one at position 2 for a row's member.
    std::function<ax::AfterHost(GridModel&)> call;
    std::function<bool(const GridModel&, int32_t row, int32_t col)> formatted;
    QStringList records;  // the records the call formats
};

TEST(HostCallWhileRowsLoad, EveryCellOfTheNamedRecordsIsFormatted) {
    const auto backColor = [](const GridModel& m, int32_t r, int32_t c) {
        return m.CellBackColor(r, c) == 0xFF;
    };
    const FormatCall calls[] = {
        {"RowBackColor",
         [](GridModel& m) { return m.LetRowBackColor(2, 0xFF); },
         backColor,
         {"r2"}},
        {"RowForeColor",
         [](GridModel& m) { return m.LetRowForeColor(2, 0xFF); },
         [](const GridModel& m, int32_t r, int32_t c) { return m.CellForeColor(r, c) == 0xFF; },
         {"r2"}},
        {"RowFontBold",
         [](GridModel& m) { return m.LetRowFontBold(2, true); },
         [](const GridModel& m, int32_t r, int32_t c) { return m.CellFontBold(r, c); },
         {"r2"}},
        {"FormatCells",
         [](GridModel& m) {
             return m.FormatCells(1, 3, 0, -1, lgCFBackColor, QStringLiteral("255"));
         },
         backColor,
         {"r1", "r2", "r3"}},
    };
    for (const FormatCall& c : calls) {
        SCOPED_TRACE(c.name);
        LoadingHost h(2);
        EXPECT_FALSE(c.call(h.f.model).gone());
        EXPECT_EQ(h.f.model.Rows(), 7);
        for (int32_t p = 0; p <= h.f.model.lastRow(); ++p)
            for (int32_t col = 0; col < 3; ++col)
                EXPECT_EQ(c.formatted(h.f.model, p, col), c.records.contains(h.names()[p]))
                    << h.names()[p].toStdString() << " column " << col;
    }
}

// Removing the last row clears the grid, and the emptied grid's repaint asks the host for rows:
// the removal still ends as when the host has none, its count reported after the host's row's.
TEST(HostCallWhileRowsLoad, RemovingTheLastRowEndsAsWithAHostThatLoadsNothing) {
    struct After {
        bool redraw;
        int counted;
    };
    const auto removeOnlyRow = [](int loads) {
        LoadingHost h(0);
        while (h.f.model.Rows() > 1)
            EXPECT_TRUE(h.f.model.RemoveRow(0).asItWas());
        h.loadsLeft = loads;
        h.f.events.raised.clear();
        EXPECT_FALSE(h.f.model.RemoveRow(0).gone());
        return std::make_pair(After{h.f.model.redrawSetting(), h.f.events.count("RowCountChanged")},
                              h.names());
    };
    const auto [alone, none] = removeOnlyRow(0);
    const auto [loaded, rows] = removeOnlyRow(1);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(rows, (QStringList{"loaded"}));
    EXPECT_EQ(loaded.redraw, alone.redraw);
    EXPECT_EQ(loaded.counted, alone.counted + 1);
}

// A host's AddRow on a grid with no columns first adds one; that column's repaint loads a row.
TEST(HostCallWhileRowsLoad, TheHostsRowGoesInAfterTheFirstColumnsRepaint) {
    GridFixture f;
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
    bool loaded = false;
    f.view.onRepaint = [&] {
        if (loaded) return;
        loaded = true;
        f.model.AddRow(RowSpec{QStringLiteral("loaded")});
    };
    const int32_t position = f.model.AddRow(RowSpec{QStringLiteral("mine")});
    ASSERT_TRUE(loaded);
    ASSERT_GE(position, 0);
    EXPECT_EQ(f.model.CellText(position, 0), QStringLiteral("mine"));
    EXPECT_EQ(f.model.Rows(), 2);
}

// The new column's repaint loads rows: AddColumn still answers where the column went, appended
// or placed at the index asked for.
TEST(HostCallWhileRowsLoad, AddColumnAnswersTheNewColumnsPosition) {
    for (const int32_t index : {0, 1}) {
        SCOPED_TRACE(index);
        LoadingHost h(1);
        ColumnSpec wanted;
        wanted.Index = index;
        const int32_t position = h.f.model.AddColumn(wanted);
        EXPECT_EQ(h.f.model.Rows(), 6);
        EXPECT_EQ(position, index == 0 ? 3 : 1);
        EXPECT_EQ(h.f.model.columnAtOrNone(position), 3);
    }
}

TEST(HostCallWhileRowsLoad, EveryStoredWidthIsLoaded) {
    QTemporaryDir dir;
    setLayoutStorePath(QDir(dir.path()).filePath(QStringLiteral("layouts.ini")));
    LoadingHost h(3);
    {
        QSettings store(layoutStorePath(), QSettings::IniFormat);
        for (int i = 0; i < 3; ++i)
            store.setValue(QStringLiteral("Assets/W%1").arg(i), 1500 * (i + 1));
    }
    EXPECT_FALSE(ColWidthsLoad(h.f.model, "Assets").gone());
    setLayoutStorePath({});
    EXPECT_EQ(h.f.model.Rows(), 8);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(h.f.model.ColWidth(i), 1500.0f * float(i + 1)) << "column " << i;
}

// Filling from a recordset clears the grid first; the emptied grid's repaint asks the host for
// rows. The fill goes on with every record after the host's rows; a host that clears the grid
// while the fill shows its rows took those rows away, and the fill ends there.
class FillWhileRowsLoad : public ::testing::Test {
  protected:
    FillWhileRowsLoad() {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("fixture.mdb"));
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        EXPECT_EQ(sqlite3_exec(db,
                               "create table stock (name TEXT, b TEXT, c TEXT);"
                               "insert into stock values ('bolt', '', ''), ('nut', '', ''),"
                               "  ('washer', '', '');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        connection.setConnectionString(QStringLiteral("Data Source=") + path);
        connection.Open();
        recordset.Open(QStringLiteral("select * from stock order by rowid"), &connection,
                       ado::adOpenKeyset, ado::adLockReadOnly);
    }

    QTemporaryDir dir;
    ado::Connection connection;
    ado::Recordset recordset;
    testsupport::ScriptedMessageBoxes boxes;
};

TEST_F(FillWhileRowsLoad, EveryRecordFollowsTheRowsTheHostLoaded) {
    LoadingHost h(1);
    EXPECT_FALSE(FillGridFromQuery(h.f.model, &recordset, false).gone());
    EXPECT_EQ(h.names(), (QStringList{"loaded", "bolt", "nut", "washer"}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(FillWhileRowsLoad, AHostThatClearsTheFillsRowsEndsTheFill) {
    LoadingHost h(0);
    bool cleared = false;
    h.f.view.onRepaint = [&] {
        // Drawing goes on in the emptied grid's repaint, so each row the fill adds repaints;
        // the one that shows "nut" clears the grid.
        if (!h.f.model.redrawSetting()) static_cast<void>(h.f.model.LetRedraw(true));
        if (cleared || !h.names().contains(QStringLiteral("nut"))) return;
        cleared = true;
        static_cast<void>(h.f.model.Clear());
    };
    EXPECT_FALSE(FillGridFromQuery(h.f.model, &recordset, false).gone());
    EXPECT_TRUE(cleared);
    EXPECT_EQ(h.f.model.Rows(), 0);
}

}  // namespace
}  // namespace grid
