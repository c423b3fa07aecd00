// A facility's Maintainance Log printed from its tab: the preview shows that facility's log
// alone, its entries in date order over as many pages as they fill, page after page as the
// user steps through them, and the PDF it saves holds the same pages. A long log's first page
// comes back as it first showed after the user went to its last. A report printed after
// another, from a window opened since, shows its own pages alone and gives the focus back.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/test_database.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

constexpr int kPumpEntries = 24;
constexpr int kLiftEntries = 300;  // many more pages than the preview keeps composed

struct ReportGroup {
    // The Water Pump's entries are written latest first: the log shows them by date, entry 01
    // first. The Goods Lift's, many, must not show in the pump's log.
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        seedActivity(db);
        db.exec(QStringLiteral(
                    "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1)"
                    " insert into tblMaintainanceLog (facility_id, maintainance_id, maintained_by,"
                    " date_maintained, maintainance_report) select 1, 1, 'Amaka Obi',"
                    " date('2026-01-01', '+' || (%1 - i) || ' days') || ' 08:00:00',"
                    " printf('Pump entry %02d', %1 + 1 - i) from n")
                    .arg(kPumpEntries));
        db.exec(QStringLiteral(
                    "insert into tblMaintainance (\"Check\", Frequency_Id, Facility_Id) values"
                    " ('Check the ropes', 2, 2);"
                    "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1)"
                    " insert into tblMaintainanceLog (facility_id, maintainance_id, maintained_by,"
                    " date_maintained, maintainance_report) select 2, Maintainance_Id,"
                    " 'Bello Sani', date('2025-01-01', '+' || i || ' days') || ' 08:00:00',"
                    " 'Lift entry ' || i from n, tblMaintainance where Facility_Id = 2")
                    .arg(kLiftEntries));
    }
    static void prepare(Session& s) { s.logIn(); }
};

class ReportPreview : public GroupFixture<ReportGroup> {
  protected:
    QString pageNumber() {
        return s().widget(kPreview, QStringLiteral("lblPageNumber"))["text"].toString();
    }
    void waitForPageNumber(const QString& text) {
        s().waitUntil([&] { return pageNumber() == text; }, text);
    }
    // The facility's log printed from its tab; the deck's strip.
    QRect printLogOf(const QString& facility) {
        s().openFromExplorer(QStringLiteral("Facilities / Equipments"), kFacilities);
        s().chooseRow(kFacilities, facility, 0);
        // The log's tab: the third of the deck's strip.
        const QRect deck = rectOf(s().widget(kFacilities, QStringLiteral("TabDeck1")));
        s().click({deck.left() + deck.width() * 5 / 6, deck.top() + 10});
        s().waitUntil(
            [&] { return s().widget(kFacilities, QStringLiteral("vbPrintX"))["inView"].toBool(); },
            QStringLiteral("the log's tab"));
        s().clickWidget(kFacilities, QStringLiteral("vbPrintX"));
        s().waitForWindow(kPreview);
        return deck;
    }
    // Page 1 shows at once; the count grows to the whole report's while the user looks.
    int wholeCount() {
        s().waitUntil([&] { return pageNumber().startsWith(QStringLiteral("Page 1 of ")); },
                      QStringLiteral("page 1"));
        const QString count = pageNumber().section(QLatin1Char(' '), 3);
        s().settle();
        EXPECT_EQ(pageNumber(), QStringLiteral("Page 1 of ") + count);
        return count.toInt();
    }
    void closePreview() {
        s().input().keyThatCloses(QStringLiteral("Escape"));
        s().waitForWindowGone(kPreview);
        EXPECT_FALSE(s().window(kFacilities).isEmpty());
    }
    void closeFacilities(const QRect& deck) {
        s().click({deck.left() + deck.width() / 6, deck.top() + 10});  // Exit is on the first tab
        s().clickWidget(kFacilities, QStringLiteral("vbExit"));
        s().waitForWindowGone(kFacilities);
    }
    void closeAll(const QRect& deck) {
        closePreview();
        closeFacilities(deck);
    }
};

// The texts of each page of a PDF file.
QStringList pdfPages(const QString& path) {
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!extract.waitForFinished(20000)) return {};
    QStringList pages = QString::fromUtf8(extract.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

TEST_F(ReportPreview, AFacilitysLogPrintsItsEntriesPageAfterPage) {
    const QRect deck = printLogOf(QStringLiteral("1"));
    const int pages = wholeCount();
    ASSERT_GE(pages, 2);
    s().shot(QStringLiteral("page-1"));
    for (int page = 2; page <= pages; ++page) {
        s().clickText(kPreview, QStringLiteral("Next page"));
        waitForPageNumber(QStringLiteral("Page %1 of %2").arg(page).arg(pages));
        s().shot(QStringLiteral("page-%1").arg(page));
    }

    // Saved as a PDF through the file box, as the user types its name.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pump-log.pdf"));
    s().clickText(kPreview, QStringLiteral("Save As PDF"));
    s().answerFileBox(path);
    s().waitUntil([&] { return QFileInfo(path).size() > 0; }, QStringLiteral("the PDF file"));

    const QStringList printed = pdfPages(path);
    ASSERT_EQ(printed.size(), pages);
    QStringList entries;
    const QRegularExpression entry(QStringLiteral("(Pump|Lift) entry \\d+"));
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page + 1);
        const QString& text = printed[page];
        EXPECT_EQ(text.count(QStringLiteral("Water Pump")), page == 0 ? 1 : 0);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page %1\\s*$").arg(page + 1))))
            << text.toStdString();
        const int before = int(entries.size());
        for (const QRegularExpressionMatch& m : entry.globalMatch(text))
            entries << m.captured();
        EXPECT_GT(entries.size(), before);
    }
    QStringList expected;
    for (int i = 1; i <= kPumpEntries; ++i)
        expected << QStringLiteral("Pump entry %1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(entries, expected);
    closeAll(deck);
}

// The preview keeps only the pages near the one shown: after the last page, the first is
// composed again, and shows as it first did.
TEST_F(ReportPreview, ALongLogsFirstPageComesBackAsItFirstShowedAfterTheLast) {
    const QRect deck = printLogOf(QStringLiteral("2"));
    s().waitUntil([&] { return pageNumber().startsWith(QStringLiteral("Page 1 of ")); },
                  QStringLiteral("page 1"));
    const QRect view = rectOf(s().widget(kPreview, QStringLiteral("PageView")));
    const QImage first = s().screen(view);
    s().shot(QStringLiteral("page-1"));

    // The last page waits for every page: its number is the whole count.
    s().clickText(kPreview, QStringLiteral("Last page"));
    const QRegularExpression last(QStringLiteral("^Page (\\d+) of \\1$"));
    s().waitUntil([&] { return last.match(pageNumber()).hasMatch(); },
                  QStringLiteral("the last page"));
    const int pages = last.match(pageNumber()).captured(1).toInt();
    ASSERT_GT(pages, 20);
    s().shot(QStringLiteral("last-page"));
    EXPECT_NE(s().screen(view), first);
    s().clickText(kPreview, QStringLiteral("First page"));
    waitForPageNumber(QStringLiteral("Page 1 of %1").arg(pages));
    EXPECT_TRUE(s().poll([&] { return s().screen(view) == first; }))
        << "page 1 drawn again as it first showed";
    s().shot(QStringLiteral("page-1-again"));
    closeAll(deck);
}

// The preview's window serves one report after another: the second, printed from a window
// opened after the first's had closed, shows maximised with its own pages alone, and closing
// it gives the focus back to the window it was printed from.
TEST_F(ReportPreview, AReportAfterAnotherShowsItsOwnPagesAndGivesTheFocusBack) {
    const QRect liftDeck = printLogOf(QStringLiteral("2"));
    const int liftPages = wholeCount();
    const QRect view = rectOf(s().widget(kPreview, QStringLiteral("PageView")));
    const QImage liftPage = s().screen(view);
    const QSize maximised = rectOf(s().window(kPreview)["client"].toObject()).size();
    closeAll(liftDeck);

    const QRect pumpDeck = printLogOf(QStringLiteral("1"));
    const int pages = wholeCount();
    ASSERT_GE(pages, 2);
    EXPECT_LT(pages, liftPages) << "the pump's log alone, not the lift's pages";
    EXPECT_EQ(rectOf(s().window(kPreview)["client"].toObject()).size(), maximised);
    EXPECT_TRUE(s().poll([&] { return s().screen(view) != liftPage; }))
        << "the pump's first page, not the lift's";
    s().shot(QStringLiteral("second-report"));
    s().clickText(kPreview, QStringLiteral("Next page"));
    waitForPageNumber(QStringLiteral("Page 2 of %1").arg(pages));

    closePreview();
    s().waitUntil([&] { return s().window(kFacilities)["active"].toBool(); },
                  QStringLiteral("the Facilities window active again"));
    closeFacilities(pumpDeck);
}

}  // namespace
}  // namespace e2e
