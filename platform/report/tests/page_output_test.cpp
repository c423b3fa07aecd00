// Saving and printing a page at a time: each step writes one page, the file takes the pages
// only once the last is written, and an output stopped before its end leaves an earlier file
// as it was and nothing else behind. The same for a PDF file and a printer printing to a file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>

#include "report/page_output.h"
#include "report_fixture.h"

using namespace reporttest;

namespace {

struct OutputCase {
    const char* name;
    // Both kinds of output open through this one signature, so each test below runs unchanged on
    // either. A null result means the file cannot be written.
    std::function<std::unique_ptr<report::PageOutput>(report::PageSource&, const QString&)> open;
};

std::unique_ptr<report::PageOutput> printToFile(report::PageSource& pages, const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A name ending in .pdf makes QPrinter write a PDF file, so no real printer is needed. It is
    // set before the printer is handed over, as the output owns the printer from then on.
    printer->setOutputFileName(path);
    return report::printerOutput(pages, std::move(printer));
}

class PageOutputs : public testing::TestWithParam<OutputCase> {
  protected:
    std::unique_ptr<report::PageOutput> open(const QString& path) {
        return GetParam().open(pages, path);
    }
    // The file's bytes; "missing" when there is none.
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }
    // A working file left beside the target would show up here as an extra name.
    QStringList filesLeft() const { return QDir(dir.path()).entryList(QDir::Files); }
    // The file is closed on return, so its bytes are on disk before an output opens the same path.
    QString earlierFile() {
        QString path = dir.filePath(QStringLiteral("report.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the report saved before");
        return path;
    }

    report::PageComposer pages{columnsLayout(), numberedRows(600), setup()};
    // Counted from a second composition of the same rows, which leaves the composer under test
    // untouched until a test composes it.
    const int total = int(compose(columnsLayout(), numberedRows(600), setup()).pages.size());
    QTemporaryDir dir;
};

TEST_P(PageOutputs, EachStepWritesAPageAndTheFileTakesThemOnlyOnceTheLastIsWritten) {
    pages.composeAll();
    ASSERT_GT(total, 5);
    const QString path = earlierFile();
    const auto output = open(path);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->pageCount(), total);
    for (int step = 1; step <= total; ++step) {
        ASSERT_FALSE(output->allWritten());
        output->writeNextPage();
        EXPECT_EQ(output->written(), step);
        // Holds after the last page too: writing pages never touches the target, only finish()
        // puts the new file in its place.
        EXPECT_EQ(bytesOf(path), "the report saved before") << "after page " << step;
    }
    EXPECT_TRUE(output->allWritten());
    ASSERT_TRUE(output->finish());
    EXPECT_EQ(pdfPageCount(path), total);
    EXPECT_EQ(filesLeft(), QStringList{"report.pdf"});
}

TEST_P(PageOutputs, StoppedBeforeTheEndItLeavesTheEarlierFileAndNothingElse) {
    pages.composeAll();
    const QString path = earlierFile();
    auto output = open(path);
    ASSERT_NE(output, nullptr);
    for (int step = 0; step < total / 2; ++step)
        output->writeNextPage();
    // Destroying the output without finish() is how a save is stopped. It has to be gone before
    // the folder is looked at.
    output.reset();
    EXPECT_EQ(bytesOf(path), "the report saved before");
    EXPECT_EQ(filesLeft(), QStringList{"report.pdf"});

    // With no earlier file to keep, a stopped output must not leave a partial one under the new
    // name.
    const QString fresh = dir.filePath(QStringLiteral("fresh.pdf"));
    output = open(fresh);
    ASSERT_NE(output, nullptr);
    output->writeNextPage();
    output.reset();
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(filesLeft(), QStringList{"report.pdf"});
}

TEST_P(PageOutputs, AFileThatCannotBeWrittenIsReportedBeforeAnyPage) {
    // The null comes from opening, before any page is asked for, so the pages need not be composed
    // here.
    EXPECT_EQ(open(dir.filePath(QStringLiteral("no-folder/report.pdf"))), nullptr);
    EXPECT_TRUE(filesLeft().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Report, PageOutputs,
                         testing::Values(OutputCase{"Pdf", report::pdfOutput},
                                         OutputCase{"PrinterToFile", printToFile}),
                         [](const testing::TestParamInfo<OutputCase>& test) {
                             return std::string(test.param.name);
                         });

// A printer writes the pages of its range alone.
TEST(PrinterOutput, WritesThePagesOfThePrintersRange) {
    report::PageComposer pages(columnsLayout(), numberedRows(600), setup());
    pages.composeAll();
    // More than 7 pages put the range strictly inside the report, so pages on both sides of it
    // have to be left out.
    ASSERT_GT(pages.pageCount(), 7);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pages-3-to-7.pdf"));
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFileName(path);
    printer->setPrintRange(QPrinter::PageRange);
    // Both ends count, from 1: pages 3, 4, 5, 6 and 7 make the 5 expected below. The range is set
    // before the output is opened, which takes its page count from it.
    printer->setFromTo(3, 7);
    const auto output = report::printerOutput(pages, std::move(printer));
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->pageCount(), 5);
    while (!output->allWritten())
        output->writeNextPage();
    ASSERT_TRUE(output->finish());
    EXPECT_EQ(pdfPageCount(path), 5);
}

}  // namespace
