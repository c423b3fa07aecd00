// The export file byte by byte, and the messages that tell the user how it went.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fake_view.h"
#include "forms/msgbox.h"
#include "grid/model/csv_export.h"
#include "testsupport/scripted_message_boxes.h"

namespace grid {
namespace {

using testing::GridFixture;

// Each test gets a fresh temporary directory in the role of the desktop and a script of
// message-box answers, so ExportGrid runs to the end with no real user, desktop or file viewer.
class CsvExportTest : public ::testing::Test {
  protected:
    QTemporaryDir desktop;
    testsupport::ScriptedMessageBoxes boxes;
    // Paths handed to the opener, in call order; it stays empty when the user declines to open the
    // file.
    QStringList opened;
    bool openWorks = true;
    GridFixture f;

    // Both callables capture this, so the returned place must not outlive the fixture. They read
    // desktop and openWorks when called, which lets a test flip openWorks between two exports.
    ExportPlace place() {
        return {[this] { return desktop.path(); },
                [this](const QString& path) {
                    opened << path;
                    return openWorks;
                }};
    }
    // Runs one export that is expected to succeed and returns its bytes after the mark. The No has
    // to be queued before ExportGrid, because the question whether to open the file is asked
    // inside that call.
    QByteArray exported(const QString& name, bool visibleCols = true, bool visibleRows = false,
                        bool booleanAsText = true) {
        boxes.answer(forms::vbNo);
        ExportGrid(f.model, name, visibleCols, visibleRows, booleanAsText, place());
        return withoutMark(fileBytes(name));
    }
    QByteArray fileBytes(const QString& name) const {
        QFile file(QDir(desktop.path()).filePath(name + QStringLiteral(".csv")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // Every file begins with the UTF-8 byte-order mark.
    static QByteArray withoutMark(const QByteArray& bytes) {
        // An ASSERT macro needs a function returning void, so this records a failure and carries
        // on; the three bytes are cut off either way.
        EXPECT_TRUE(bytes.startsWith(kMark));
        return bytes.mid(kMark.size());
    }
    static inline const QByteArray kMark = QByteArrayLiteral("\xEF\xBB\xBF");
    QString lastBox() const {
        // Calling back() on an empty list is undefined, so no box at all reads as an empty prompt.
        return boxes.shown().empty() ? QString() : boxes.shown().back().prompt;
    }
};

TEST_F(CsvExportTest, PlainGridGivesOneLinePerRowEachFieldFollowedByAComma) {
    f.fill({{"A", lgNumeric}, {"B", lgString}}, {"1\tx", "2\ty"});
    // The comma ends a field rather than separating two, so the last field has one as well, and
    // each line ends in CR LF.
    EXPECT_EQ(exported(QStringLiteral("stock")), QByteArray("A,B,\r\n1,x,\r\n2,y,\r\n"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(
        lastBox(),
        QStringLiteral("File stock.csv was saved to your desktop.\r\nDo you want to open it?"));
    EXPECT_EQ(boxes.shown().back().style, forms::vbYesNo + forms::vbQuestion);
    EXPECT_EQ(boxes.shown().back().title, QStringLiteral("Kestrova Common Controls"));
    // The scripted No must keep the opener from being called.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(CsvExportTest, CaptionHiddenColumnsAndHiddenRows) {
    f.fill({{"A", lgString}, {"B", lgString}}, {"1\tx", "2\ty"});
    f.model.setSetting(&GridSettings::Caption, QStringLiteral("Stock"));
    EXPECT_TRUE(f.model.LetColVisible(1, false).asItWas());
    EXPECT_TRUE(f.model.LetRowVisible(0, false).asItWas());
    // With visibleCols on, hidden column B is left out, heading included. With visibleRows off,
    // hidden row 0 is still written, so its "1," is there.
    EXPECT_EQ(exported(QStringLiteral("g")), QByteArray("Stock\r\nA,\r\n1,\r\n2,\r\n"));
    EXPECT_EQ(exported(QStringLiteral("g"), false),
              QByteArray("Stock\r\nA,B,\r\n1,x,\r\n2,y,\r\n"));
    // With visibleRows on, the hidden row loses its fields but not its line end: an empty line
    // stands between "A," and "2,".
    EXPECT_EQ(exported(QStringLiteral("g"), true, true), QByteArray("Stock\r\nA,\r\n\r\n2,\r\n"));
}

TEST_F(CsvExportTest, ColumnAndRowOrderFollowTheScreen) {
    f.fill({{"A", lgNumeric}, {"B", lgString}}, {"2\tx", "1\ty"});
    // lgSTDescending puts the smallest value first here: rows 2/x, 1/y become 1/y, 2/x.
    EXPECT_TRUE(f.model.Sort(0, lgSTDescending).asItWas());
    // The list holds column indexes by screen position, so {1, 0} shows B first and the first data
    // line reads "y,1,".
    ASSERT_TRUE(f.model.setColumnOrder({1, 0}));
    EXPECT_EQ(exported(QStringLiteral("g")), QByteArray("B,A,\r\ny,1,\r\nx,2,\r\n"));
}

TEST_F(CsvExportTest, TotalsLineEndsTheFileWithoutALineEnd) {
    f.fill({{"N", lgNumeric}, {"T", lgString}}, {"4\ta", "6\tb"});
    f.model.setSetting(&GridSettings::TotalsLineShow, true);
    // The numeric column gives its sum, 4 + 6 = 10; the text column gives an empty field that
    // still has its comma. No CR LF follows, unlike after the data lines.
    EXPECT_EQ(exported(QStringLiteral("g")), QByteArray("N,T,\r\n4,a,\r\n6,b,\r\n10,,"));
    EXPECT_TRUE(f.model.LetTotalsLineColAvg(0, true).asItWas());
    EXPECT_TRUE(f.model.LetTotalsLineCaption(0, QStringLiteral("Avg")).asItWas());
    EXPECT_TRUE(f.model.LetTotalsLineCaption(1, QStringLiteral("-")).asItWas());
    // The average (4 + 6) / 2 = 5 replaces the sum, with the caption and a space before it. The
    // text column has no figure, so its caption stands alone.
    EXPECT_EQ(exported(QStringLiteral("g")), QByteArray("N,T,\r\n4,a,\r\n6,b,\r\nAvg 5,-,"));
}

TEST_F(CsvExportTest, FieldsWithCommasQuotesOrLineBreaksAreQuoted) {
    f.fill({{"Name, full", lgString}, {"Note", lgString}}, {});
    // The second cell holds both a quote and a bare line feed. Inside the quoted field the quotes
    // are doubled, and the line feed stays as it is rather than becoming CR LF.
    f.model.AddRowCells({QStringLiteral("Smith, J"), QStringLiteral("say \"hi\"\nbye")}, {});
    EXPECT_EQ(exported(QStringLiteral("g")),
              QByteArray("\"Name, full\",Note,\r\n\"Smith, J\",\"say \"\"hi\"\"\nbye\",\r\n"));
}

// With booleanAsText off, True is written as -1 and False as 0, but that takes visibleCols too:
// the second export turns it off and gets the words again.
TEST_F(CsvExportTest, BooleansAsNumbersOnlyWithVisibleColumns) {
    f.fill({{"B", lgBoolean}}, {"True", "False"});
    EXPECT_EQ(exported(QStringLiteral("g"), true, false, false), QByteArray("B,\r\n-1,\r\n0,\r\n"));
    EXPECT_EQ(exported(QStringLiteral("g"), false, false, false),
              QByteArray("B,\r\nTrue,\r\nFalse,\r\n"));
}

TEST_F(CsvExportTest, BooleanCellWithoutABooleanFailsAndKeepsTheEarlierFile) {
    f.fill({{"B", lgBoolean}}, {"True"});
    EXPECT_EQ(exported(QStringLiteral("g")), QByteArray("B,\r\nTrue,\r\n"));
    // "perhaps" cannot be turned into a number, and it comes after a good row, so the failure
    // arises when part of the output could already have been produced.
    f.model.AddRow({QStringLiteral("perhaps")});
    // The first export left its own question in the list; without this the count of one below
    // would fail.
    boxes.clear();
    ExportGrid(f.model, QStringLiteral("g"), true, false, false, place());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(lastBox(), QStringLiteral("Error# 13\r\nType mismatch"));
    EXPECT_EQ(boxes.shown().back().title, QStringLiteral("LedgerGrid.Export"));
    EXPECT_EQ(boxes.shown().back().style, forms::vbCritical);
    // The file from the first export must be intact: neither emptied nor cut short by the failed
    // one.
    EXPECT_EQ(withoutMark(fileBytes(QStringLiteral("g"))), QByteArray("B,\r\nTrue,\r\n"));
}

TEST_F(CsvExportTest, NamesWithPathsAreRefused) {
    f.fill({{"A", lgString}}, {"x"});
    // Covers both slash directions, an empty name and a bare parent reference. The backslash is
    // refused even on platforms where it does not separate directories.
    for (const QString& name : {QStringLiteral("../outside"), QStringLiteral("sub/file"),
                                QStringLiteral("..\\x"), QString(), QStringLiteral("..")}) {
        boxes.clear();
        ExportGrid(f.model, name, true, false, true, place());
        ASSERT_EQ(boxes.shown().size(), 1u) << name.toStdString();
        EXPECT_TRUE(lastBox().startsWith(QStringLiteral("Error# 52\r\n"))) << name.toStdString();
    }
    QDir parent(desktop.path());
    parent.cdUp();
    // "../outside" would have landed beside the temporary directory, so the parent is checked as
    // well as the desktop itself.
    EXPECT_FALSE(parent.exists(QStringLiteral("outside.csv")));
    EXPECT_TRUE(QDir(desktop.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(CsvExportTest, MissingDesktopIsReportedAndNothingIsWritten) {
    f.fill({{"A", lgString}}, {"x"});
    ExportGrid(f.model, QStringLiteral("g"), true, false, true,
               {[] { return QString(); }, [](const QString&) { return true; }});
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(lastBox().startsWith(QStringLiteral("Error# 76\r\n")));
}

TEST_F(CsvExportTest, EmptyGridOnlySaysSo) {
    f.fill({{"A", lgString}}, {});
    // A grid with columns but no rows does not produce a file of headings: one information box is
    // shown and the export ends there.
    ExportGrid(f.model, QStringLiteral("g"), true, false, true, place());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(lastBox(), QStringLiteral("No grid rows to export."));
    EXPECT_EQ(boxes.shown().back().style, forms::vbInformation);
    EXPECT_TRUE(QDir(desktop.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(CsvExportTest, YesOpensTheFileAndAFailedOpenIsTold) {
    f.fill({{"A", lgString}}, {"x"});
    boxes.answer(forms::vbYes);
    ExportGrid(f.model, QStringLiteral("g"), true, false, true, place());
    ASSERT_EQ(opened.size(), 1);
    // The opener receives the full path with the extension added, not the bare name.
    EXPECT_EQ(opened[0], QDir(desktop.path()).filePath(QStringLiteral("g.csv")));
    // The file is written again, but now the opener reports failure, which must replace the silent
    // ending with a message.
    openWorks = false;
    boxes.answer(forms::vbYes);
    ExportGrid(f.model, QStringLiteral("g"), true, false, true, place());
    EXPECT_EQ(lastBox(), QStringLiteral("Unable to open target file."));
}

TEST_F(CsvExportTest, EveryCharacterIsKeptInUtf8) {
    const QString heading = QStringLiteral("Caf\u00e9 \u20ac");
    const QString cell = QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442 \u65e5\u672c");
    f.fill({{heading, lgString}}, {cell});
    // Called to write the file and check its mark; the returned bytes are ignored because the
    // comparison below covers the whole file, mark included.
    exported(QStringLiteral("g"));
    EXPECT_EQ(
        fileBytes(QStringLiteral("g")),
        kMark + (heading + QStringLiteral(",\r\n") + cell + QStringLiteral(",\r\n")).toUtf8());
}

}  // namespace
}  // namespace grid
