/*
 * Checks the data-bound combo and grid against a real temporary database, from what they show to
 * what they write. The fixture opens the connection and adds two titles before each test; the
 * tests then hand a recordset to a control, act on the control, and read the table again through a
 * separate recordset. Message boxes are captured, so a test can tell whether the grid reported an
 * error itself.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "ado/connection.h"
#include "ado/recordset.h"
#include "forms/data_combo.h"
#include "forms/data_grid.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "testsupport/scripted_message_boxes.h"
#include "testsupport/temp_database.h"

namespace {

class DataControls : public ::testing::Test {
  protected:
    // The titles go in as Mr, Dr, the reverse of their sorted order, so a result of Dr, Mr shows
    // that the query's order is kept.
    DataControls() {
        connection.setConnectionString(database.connectionString());
        connection.Open();
        for (const char* title : {"Mr", "Dr"})
            run(QStringLiteral("insert into tblTitle (Title) values ('%1')")
                    .arg(QLatin1String(title)));
    }
    void run(const QString& sql) {
        ado::Recordset rs;
        rs.Open(sql, &connection);
    }
    // Cursor and lock type are set before Open. The recordset is shared because the controls are
    // handed it as their source while the test keeps no pointer of its own.
    std::shared_ptr<ado::Recordset> open(const QString& sql) {
        auto rs = std::make_shared<ado::Recordset>();
        rs->setCursorType(1);
        rs->setLockType(3);
        rs->Open(sql, &connection);
        return rs;
    }
    // Reads through a new recordset, so the answer is what the table holds and not what a grid
    // displays.
    QStringList titles() {
        QStringList all;
        auto rs = open(QStringLiteral("select Title from tblTitle order by Title"));
        for (; !rs->EOF_(); rs->MoveNext())
            all << rs->Fields().Item(0).Value().toString();
        return all;
    }
    // Members are destroyed in reverse order, so the host window goes before the connection, and
    // the connection before the database it is open on.
    testsupport::TempDatabase database;
    ado::Connection connection;
    testsupport::HostWindow host;
    testsupport::ScriptedMessageBoxes boxes;
};

TEST_F(DataControls, DataComboListsItsFieldAndKeepsTheTypedText) {
    auto* combo =
        host.add<forms::DataCombo>({0, 0, 200, 24}, host.widget(), QStringLiteral("dcbObject"));
    combo->setText(QStringLiteral("typed"));
    combo->setRowSource(open(QStringLiteral("select Title as T from tblTitle order by Title")));
    EXPECT_TRUE(combo->listTexts().isEmpty());  // no list field yet
    // The list fills only once both source and field are set. The query names the column T, and
    // "t" finds it, so case does not matter.
    combo->setListField(QStringLiteral("t"));
    EXPECT_EQ(combo->listTexts(), (QStringList{QStringLiteral("Dr"), QStringLiteral("Mr")}));
    EXPECT_EQ(combo->BoundText(), QStringLiteral("typed"));
}

TEST_F(DataControls, DataComboOffersEveryTypedKeyToKeyPressWhereverTheFocusIs) {
    auto* combo =
        host.add<forms::DataCombo>({0, 0, 200, 24}, host.widget(), QStringLiteral("dcbObject"));
    // The handler changes the key through its reference: 0 drops it, another code replaces it. So
    // "xbax" loses both x's, keeps b and turns a into A, giving "bA".
    QObject::connect(combo, &forms::DataCombo::KeyPress, [](int& KeyAscii) {
        if (KeyAscii == 'x') KeyAscii = 0;
        if (KeyAscii == 'a') KeyAscii = 'A';
    });
    // The combo holds the focus and hands keys on to its edit field; a key may also reach the
    // field itself.
    for (QWidget* target :
         {static_cast<QWidget*>(combo), static_cast<QWidget*>(combo->lineEdit())}) {
        combo->setText(QString());
        testsupport::typeText(target, QStringLiteral("xbax"));
        EXPECT_EQ(combo->Text(), QStringLiteral("bA")) << target->metaObject()->className();
    }
}

TEST_F(DataControls, DataGridWritesEditsAndNewRowsThroughItsRecordset) {
    auto* grid =
        host.add<forms::DataGrid>({0, 0, 300, 200}, host.widget(), QStringLiteral("dgObject"));
    grid->setCaption(QStringLiteral("Add/Delete/Modify"));
    grid->setDataSource(open(QStringLiteral("select Title from tblTitle order by Title")));
    ASSERT_EQ(grid->rowCount(), 3);  // two titles and the new row
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("Dr"));
    // Row 1 holds "Mr" and is changed in place; row 2 is the blank new row, so editing it inserts
    // a record.
    grid->editCell(1, 0, QStringLiteral("Mrs"));
    grid->editCell(2, 0, QStringLiteral("Prof"));
    EXPECT_EQ(titles(),
              (QStringList{QStringLiteral("Dr"), QStringLiteral("Mrs"), QStringLiteral("Prof")}));
    EXPECT_EQ(grid->rowCount(), 4);  // a fresh new row under the added one
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DataControls, ARefusedDuplicateRaisesError6153AndLosesNothing) {
    auto* grid =
        host.add<forms::DataGrid>({0, 0, 300, 200}, host.widget(), QStringLiteral("dgObject"));
    grid->setDataSource(open(QStringLiteral("select Title from tblTitle order by Title")));
    std::vector<int> errors;
    // Leaving the response alone lets the grid show its message; setting it to 0 suppresses it.
    // Two errors therefore give one box.
    QObject::connect(grid, &forms::DataGrid::Error, [&](int code, int& response) {
        errors.push_back(code);
        if (errors.size() == 2) response = 0;  // the window answers it itself
    });
    // The rows are Dr, Mr and the new row. This edit would insert a second "Mr", and the next
    // would turn "Dr" into one; the table refuses both.
    grid->editCell(2, 0, QStringLiteral("Mr"));  // a new row with a title in use
    grid->editCell(0, 0, QStringLiteral("Mr"));  // an edit into one in use
    EXPECT_EQ(errors, (std::vector<int>{forms::kDataGridDuplicate, forms::kDataGridDuplicate}));
    ASSERT_EQ(boxes.shown().size(), 1u);  // only the first was left to the grid
    EXPECT_EQ(boxes.shown()[0].prompt,
              QStringLiteral("This value is already in the list. The change was not saved."));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Dr"), QStringLiteral("Mr")}));
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("Dr"));  // the rows read again
    EXPECT_EQ(grid->rowCount(), 3);
}

}  // namespace
