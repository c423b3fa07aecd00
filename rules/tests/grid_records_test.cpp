// Outside the grid model no code casts the constness off what the model hands out: the column
// totals it keeps hold only while its members are the records' only writers.

#include <gtest/gtest.h>

#include "rules/grid_records.h"

namespace rules {

TEST(GridRecords, NoCodeOutsideTheModelMakesItsRecordsWritable) {
    QStringList found;
    int gridFiles = 0;
    for (const SourceFile& source : treeSources()) {
        if (isGridModelCode(source.path)) continue;
        if (source.path.startsWith(QLatin1String("controls/grid/"))) ++gridFiles;
        found << writableGridRecords(source);
    }
    ASSERT_GT(gridFiles, 0);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(GridRecords, TheCheckFindsCastsToRecordsAndOfWhatTheModelAnswers) {
    const SourceFile sample{QStringLiteral("sample.cpp"), QStringLiteral(R"(
        auto& row = const_cast<GridRow&>(model.rowAt(3));
        const_cast<QString&>(m_.rowAt(p).Cells[0].Text) = text;
        auto& g = const_cast<LedgerGrid&>(grid);
        const_cast<grid::GridColumn&>(column).Left = 4;
        Record* r = const_cast<Record*>(find(hwnd));
        const_cast<GridModel*>(this)->measure(row);
        const_cast<QString&>(shown.Cells[col].Text) = text;
        const_cast<QString&>(m.cellAt(r, c).Text).clear();
        )")};
    EXPECT_EQ(writableGridRecords(sample),
              QStringList({QStringLiteral("sample.cpp:2: a grid record made writable outside "
                                          "the model"),
                           QStringLiteral("sample.cpp:3: a grid record made writable outside "
                                          "the model"),
                           QStringLiteral("sample.cpp:5: a grid record made writable outside "
                                          "the model"),
                           QStringLiteral("sample.cpp:8: a grid record made writable outside "
                                          "the model"),
                           QStringLiteral("sample.cpp:9: a grid record made writable outside "
                                          "the model")}));
}

// A reference or pointer bound to a record first, and cast afterwards, reaches the record as
// surely as a cast of the accessor's answer; so does one bound to another such alias.
TEST(GridRecords, TheCheckFindsCastsOfAliasesBoundToRecords) {
    const SourceFile sample{QStringLiteral("sample.cpp"), QStringLiteral(R"(
        const auto& cell = m_.rowAt(r).Cells[c];
        const_cast<QString&>(cell.Text) = text;
        const auto* shown = &model.rowAt(row).Cells.at(size_t(col));
        const_cast<QString&>(shown->Text).clear();
        const QString& words = shown->Text;
        const_cast<QString&>(words) = text;
        for (const auto& each : row.Cells) const_cast<int16_t&>(each.Flags) = 0;
        void paint(const GridCell& painted) { const_cast<int16_t&>(painted.Flags) = 0; }
        const auto& g = grid;
        const_cast<LedgerGrid&>(g).Refresh();
        const QString& caption = look.Caption;
        const_cast<QString&>(caption) = text;
        )")};
    EXPECT_EQ(writableGridRecords(sample).join(QLatin1Char('\n')).toStdString(),
              "sample.cpp:3: a grid record made writable outside the model\n"
              "sample.cpp:5: a grid record made writable outside the model\n"
              "sample.cpp:7: a grid record made writable outside the model\n"
              "sample.cpp:8: a grid record made writable outside the model\n"
              "sample.cpp:9: a grid record made writable outside the model");
}

}  // namespace rules
