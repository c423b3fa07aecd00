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

}  // namespace rules
