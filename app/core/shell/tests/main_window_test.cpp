#include <sqlite3.h>

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QTimer>

#include "activex/image_list_object.h"
#include "activex/label.h"
#include "ado/connection.h"
#include "ado/session.h"
#include "core/due_rules/due_list_range.h"
#include "core/mod_db.h"
#include "core/shell/frm_main.h"
#include "core/shell/session.h"
#include "core/shell/startup.h"
#include "explorerbar/explorer_bar.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"
#include "forms/status_bar.h"
#include "ribbon/ribbon_bar.h"
#include "shell_fixture.h"
#include "testsupport/output_dir.h"

namespace shell::test {
namespace {

frmMain* mainWindow() {
    return static_cast<frmMain*>(forms::Forms::loaded(QStringLiteral("frmMain")));
}

// The explorer bar's groups and items as "Group: item, item".
QStringList explorerMenu(explorerbar::ExplorerBar* bar) {
    QStringList groups;
    for (int16_t g = 0; g < bar->GetGroupCount(); ++g) {
        QStringList items;
        // Items are indexed by Integer, so no group holds more than an int16_t counts.
        for (int16_t i = 0, n = int16_t(bar->GetItemCount(g)); i < n; ++i)
            items << bar->GetItemCaption(g, i);
        groups << bar->GetGroupTitle(g) + QStringLiteral(": ") + items.join(QStringLiteral(", "));
    }
    return groups;
}

QStringList ribbonTabs(ribbon::RibbonBar* ribbon) {
    QStringList tabs;
    for (int i = 0; i < ribbon->model().Tabs.count(); ++i)
        tabs << ribbon->model().Tabs[i].Caption;
    return tabs;
}

// Clicks the explorer bar's item of that caption.
void clickExplorerItem(explorerbar::ExplorerBar* bar, const QString& caption) {
    for (int16_t g = 0; g < bar->GetGroupCount(); ++g)
        for (int16_t i = 0, n = int16_t(bar->GetItemCount(g)); i < n; ++i)
            if (bar->GetItemCaption(g, i) == caption) {
                const gdi::RECT r = bar->group(g).Items[size_t(i)].HitRect;
                testsupport::mouseClick(bar->picItems(g), {r.left + 2, (r.top + r.bottom) / 2});
                return;
            }
    ADD_FAILURE() << "no item " << caption.toStdString();
}

// Clicks the ribbon's button of that caption on the current tab.
void clickRibbonButton(ribbon::RibbonBar* ribbon, const QString& caption) {
    for (ax::Label* area : ribbon->buttons().ButMouse.elements())
        if (area->isVisible() &&
            ribbon->buttons().Button_Caption(area->Index())->Caption() == caption) {
            testsupport::mouseClick(area, area->rect().center());
            return;
        }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

using MainWindow = ShellFixture;

TEST_F(MainWindow, ShowsOnlyThePermittedMenuAndLogsOutAndExits) {
    logIn(QStringLiteral("ann"), QStringLiteral("Pw-1"));
    frmMain* main = mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(ribbonTabs(main->RibbonBar1), QStringList({"&File", "&Setup", "&Help"}));
    EXPECT_EQ(explorerMenu(main->Ebar),
              QStringList({"&File: Log Out, Exit", "&Setup: Department", "&Help: About"}));
    // Pictures count every item, shown or not: Department is the sixth picture.
    const auto& buttons = main->RibbonBar1->model().Buttons;
    ASSERT_EQ(buttons.count(), 4);
    EXPECT_EQ(buttons[2].Caption, QLatin1String("Department"));
    EXPECT_EQ(buttons[2].Picture.image(),
              main->ImageList1->ListImages()->Item(6)->Picture().image());
    EXPECT_EQ(main->sBar->shownText(6), QLatin1String("ann"));
    EXPECT_EQ(main->sBar->shownText(10), session().SessionId);
    EXPECT_EQ(session().SessionId.size() >= 13, true);
    main->grab().save(testsupport::outputPath(QStringLiteral("frmMain.png")));

    // A denied caption does nothing, whoever asks.
    main->OpenMenuItem(QStringLiteral("Staff"));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(forms::Forms::loaded(QStringLiteral("frmStaff")), nullptr);

    // A permitted window that this build lacks is named in a box.
    clickExplorerItem(main->Ebar, QStringLiteral("About"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].prompt.contains(QLatin1String("frmAbout")));

    // A permitted window opens owned by the main window.
    StandInWindow::registerAs(QStringLiteral("frmDepartment"));
    clickExplorerItem(main->Ebar, QStringLiteral("Department"));
    forms::Form* department = forms::Forms::loaded(QStringLiteral("frmDepartment"));
    ASSERT_NE(department, nullptr);
    EXPECT_TRUE(department->isVisible());
    EXPECT_EQ(department->parentWidget(), main);

    // Log out: every window closes without the exit question; the log-in window returns.
    boxes.clear();
    boxes.answer(forms::vbYes);
    clickRibbonButton(main->RibbonBar1, QStringLiteral("Log Out"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, QLatin1String("Sure to log out?"));
    EXPECT_EQ(forms::Forms::loaded(QStringLiteral("frmMain")), nullptr);
    EXPECT_EQ(forms::Forms::loaded(QStringLiteral("frmDepartment")), nullptr);
    ASSERT_NE(forms::Forms::loaded(QStringLiteral("frmLogin")), nullptr);
    EXPECT_TRUE(forms::Forms::loaded(QStringLiteral("frmLogin"))->isVisible());
    EXPECT_EQ(programEnds, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // root sees every entry of the rebuilt menu.
    logIn(QStringLiteral("ROOT"), testsupport::TempDatabase::rootPassword());
    main = mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(ribbonTabs(main->RibbonBar1).size(), 5);
    EXPECT_EQ(main->Ebar->GetGroupCount(), 5);
    EXPECT_EQ(main->Ebar->GetItemCount(1), 6);  // Setup: six items, the separator left out

    // Closing asks first; No keeps everything as it was.
    boxes.clear();
    boxes.answer(forms::vbNo);
    main->close();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, QLatin1String("Sure To Exit Brantisol?"));
    EXPECT_EQ(boxes.shown()[0].title, QLatin1String("SHUT DOWN"));
    EXPECT_EQ(boxes.shown()[0].style, forms::vbExclamation + forms::vbYesNo);
    EXPECT_EQ(mainWindow(), main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(programEnds, 0);

    boxes.answer(forms::vbYes);
    clickExplorerItem(main->Ebar, QStringLiteral("Exit"));
    EXPECT_EQ(mainWindow(), nullptr);
    EXPECT_EQ(programEnds, 1);
}

// Where root's entries lie out of reach: explorer-bar items below the bar's visible part,
// ribbon categories and buttons past the ribbon's right edge, tab by tab.
QStringList entriesOutOfReach(frmMain* main) {
    QStringList out;
    const QWidget* sideArea = main->Ebar->parentWidget();
    const QRect side(sideArea->mapTo(main, QPoint(0, 0)), sideArea->size());
    for (int16_t g = 0; g < main->Ebar->GetGroupCount(); ++g) {
        QWidget* items = main->Ebar->picItems(g);
        const QRect area(items->mapTo(main, QPoint(0, 0)), items->size());
        if (!side.contains(area)) out << main->Ebar->GetGroupTitle(g);
    }
    ribbon::RibbonBar* ribbon = main->RibbonBar1;
    for (ax::Label* tab : ribbon->tabs().TabMouse.elements()) {
        if (tab->isHidden()) continue;
        testsupport::mouseClick(tab, tab->rect().center());
        for (const auto* areas : {&ribbon->categories().CatMouse, &ribbon->buttons().ButMouse})
            for (ax::Label* area : areas->elements())
                if (!area->isHidden() && area->geometry().right() >= ribbon->width())
                    out << ribbon->tabs().Tab_caption(tab->Index())->Caption() +
                               QStringLiteral(": ") + area->objectName() +
                               QString::number(area->Index());
    }
    return out;
}

TEST_F(MainWindow, OpensLargeEnoughForEveryEntryOfRootOrFillsTheScreen) {
    logIn(QStringLiteral("root"), testsupport::TempDatabase::rootPassword());
    frmMain* main = mainWindow();
    ASSERT_NE(main, nullptr);
    const QRect screen = main->screen()->availableGeometry();
    const QSize needed = main->sizeForEveryEntry();
    EXPECT_EQ(main->size(), needed.boundedTo(screen.size()));
    EXPECT_TRUE(screen.contains(main->geometry())) << "opened on the screen";
    EXPECT_EQ(main->windowState(), Qt::WindowNoState);  // its maximise button still maximises
    // At that size every group and item of root is in reach, in the explorer bar and the ribbon.
    main->resize(needed);
    QCoreApplication::processEvents();
    main->grab().save(testsupport::outputPath(QStringLiteral("frmMain_root.png")));
    EXPECT_TRUE(entriesOutOfReach(main).isEmpty())
        << entriesOutOfReach(main).join(QLatin1Char(' ')).toStdString();
    EXPECT_GE(needed.width(), 900);
    EXPECT_GE(needed.height(), 600);
}

// A main window smaller than every entry needs (a small screen) scrolls its explorer bar: the
// wheel over the bar brings each group's header into view in turn.
TEST_F(MainWindow, ASmallMainWindowScrollsItsExplorerBarToEveryGroup) {
    logIn(QStringLiteral("root"), testsupport::TempDatabase::rootPassword());
    frmMain* main = mainWindow();
    ASSERT_NE(main, nullptr);
    main->resize(1000, 640);
    QCoreApplication::processEvents();
    explorerbar::ExplorerBar* bar = main->Ebar;
    ASSERT_FALSE(bar->tsbVertical()->isHidden()) << "every group fits in 640 pixels";
    const QWidget* sideArea = bar->parentWidget();
    const QRect side(sideArea->mapTo(main, QPoint(0, 0)), sideArea->size());
    QStringList unseen;
    for (int16_t g = 0; g < bar->GetGroupCount(); ++g)
        unseen << bar->GetGroupTitle(g);
    for (int turn = 0; turn < 100 && !unseen.isEmpty(); ++turn) {
        for (int16_t g = 0; g < bar->GetGroupCount(); ++g) {
            QWidget* header = bar->picGroup(g);
            const QRect face =
                QRect(header->mapTo(main, QPoint(0, 0)), header->size()).adjusted(0, 6, 0, 0);
            if (side.contains(face)) unseen.removeAll(bar->GetGroupTitle(g));
        }
        const int before = bar->picGroup(0)->y();
        testsupport::turnWheel(bar, {60, 20}, -1);
        if (bar->picGroup(0)->y() == before) break;
    }
    EXPECT_TRUE(unseen.isEmpty()) << "out of reach: "
                                  << unseen.join(QLatin1Char(' ')).toStdString();
}

// The window loads its explorer bar from the values it keeps for it (in run mode that installs
// the bar's hooks and pointer tracking): an item and a header under the pointer turn hot and
// show the hand.
TEST_F(MainWindow, TheExplorerBarIsLoadedFromItsValuesAndFollowsThePointer) {
    logIn(QStringLiteral("ROOT"), testsupport::TempDatabase::rootPassword());
    frmMain* main = mainWindow();
    ASSERT_NE(main, nullptr);
    explorerbar::ExplorerBar* bar = main->Ebar;
    EXPECT_FALSE(bar->UseWindowTheme());
    EXPECT_EQ(bar->Font()->Name(), QLatin1String("MS Sans Serif"));
    EXPECT_EQ(bar->Font()->Size(), 8.25);

    const explorerbar::ExplorerItem& item = bar->group(1).Items[0];
    const QPoint over(item.HitRect.left + 2, (item.HitRect.top + item.HitRect.bottom) / 2);
    testsupport::mouseMove(bar->picItems(1), {1, 1});
    testsupport::mouseMove(bar->picItems(1), over);
    EXPECT_EQ(bar->group(1).Items[0].ItemState, explorerbar::ItemHot);
    EXPECT_EQ(bar->picItems(1)->MousePointer(), 99);
    testsupport::mouseMove(bar->picGroup(0), {20, 16});
    EXPECT_EQ(bar->group(0).HeaderState, explorerbar::HeaderHot);
    EXPECT_EQ(bar->picGroup(0)->MousePointer(), 99);
}

// File > Exit with the program's own end, inside its running event loop: one question; Yes
// ends the loop with status 0, No keeps the window and the connection.
TEST_F(MainWindow, ExitAsksOnceAndYesEndsTheProgramWithStatusZero) {
    logIn(QStringLiteral("ROOT"), testsupport::TempDatabase::rootPassword());
    frmMain* main = mainWindow();
    ASSERT_NE(main, nullptr);
    setProgramEnd({});
    QTimer end, guard;  // the test ends a program that goes on; the guard one that hangs
    for (QTimer* t : {&end, &guard})
        t->setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });

    struct Case {
        const char* name;
        int answer;
        int status;  // of the event loop; 7 when the test ended it
    };
    for (Case c : {Case{"no", forms::vbNo, 7}, Case{"yes", forms::vbYes, 0}}) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        boxes.answer(c.answer);
        QTimer::singleShot(0, main, [&] {
            clickExplorerItem(main->Ebar, QStringLiteral("Exit"));
            end.start(0);
        });
        guard.start(5000);
        EXPECT_EQ(QApplication::exec(), c.status);
        end.stop();
        guard.stop();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].prompt, QLatin1String("Sure To Exit Brantisol?"));
        const bool stays = c.answer == forms::vbNo;
        EXPECT_EQ(mainWindow() == main, stays);
        if (stays) {
            EXPECT_TRUE(main->isVisible());
        }
        EXPECT_EQ(modDB::DbConnection().State() == ado::adStateOpen, stays);
    }
}

TEST_F(MainWindow, CaptionsNoKeyKnowsDoNothing) {
    logIn(QStringLiteral("root"), testsupport::TempDatabase::rootPassword());
    for (const char* caption : {"&Setup", "Setup", "-", "Reports"}) {
        mainWindow()->OpenMenuItem(QLatin1String(caption));
        EXPECT_TRUE(boxes.shown().empty()) << caption;
        EXPECT_EQ(forms::Forms::all().size(), 1) << caption;
    }
}

TEST_F(MainWindow, TheDueCheckRunsOnceOneSecondAfterLoad) {
    StandInWindow::registerAs(QStringLiteral("frmMaintainanceDue"), true);
    run("insert into tblFrequency values (1, 'Daily checks', 'Daily')");
    run("insert into tblFacility (Facility_Id) values (1)");
    run("insert into tblMaintainance (Maintainance_Id, Frequency_Id, Facility_Id, Percentage) "
        "values (1, 1, 1, 50)");
    run("insert into tblFreqDetail (frequency_id, Detail, nextdue_date) "
        "values (1, 'Every  1 Day(s)', '2001-01-01 00:00:00')");
    logIn(QStringLiteral("ann"), QStringLiteral("Pw-1"));
    clock.advance(999);
    EXPECT_EQ(StandInWindow::shownCount(QStringLiteral("frmMaintainanceDue")), 0);
    clock.advance(1);
    EXPECT_EQ(StandInWindow::shownCount(QStringLiteral("frmMaintainanceDue")), 1);
    clock.advance(3000);
    EXPECT_EQ(StandInWindow::shownCount(QStringLiteral("frmMaintainanceDue")), 1);
}

// The pages read to roll the rules and list what is due, from a cache emptied before log-in.
int pagesTheDueCheckReadsFromTheFile() {
    sqlite3* db = modDB::DbConnection().session()->db();
    int missed = 0, highest = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 1);
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& sql :
         {QStringLiteral("select count(*), max(frequency_id) from tblFreqDetail where "
                         "nextdue_date < '2100-01-01'"),
          QStringLiteral("select count(*), max(facility_description) from (") +
              due::dueListSql(now, now.addDays(7)) + QLatin1Char(')')})
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 0);
    return missed;
}

TEST_F(MainWindow, WhileTheDueCheckWaitsItsPagesAreReadIntoTheCache) {
    run("insert into tblFrequency values (1, 'Daily checks', 'Daily')");
    run("with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000) "
        "insert into tblFacility (Facility_Id, Facility_Description) select i, 'Pump ' || i "
        "from n");
    run("insert into tblMaintainance (Frequency_Id, Facility_Id, \"Check\", Percentage) select "
        "1, Facility_Id, printf('%.300c', 'x'), 50 from tblFacility");
    run(QStringLiteral("insert into tblFreqDetail (frequency_id, Detail, nextdue_date) values "
                       "(1, 'Every  1 Day(s)', '%1 00:00:00')")
            .arg(QDate::currentDate().addDays(2).toString(Qt::ISODate)));
    modDB::CloseConnection();  // a cache as cold as the program's at start
    modDB::OpenConnection();
    logIn(QStringLiteral("ann"), QStringLiteral("Pw-1"));
    // The stepped clock holds the due check back; the reading goes on between events.
    for (int turn = 0; turn < 200; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(pagesTheDueCheckReadsFromTheFile(), 0);
}

}  // namespace
}  // namespace shell::test
