#include <gtest/gtest.h>

#include "activex/text_box.h"
#include "ado/recordset.h"
#include "buttons/styled_button.h"
#include "core/data/view_fillers.h"
#include "core/records/mod_functions.h"
#include "core/records/tests/bare_record_window.h"
#include "core/tests/program_database.h"
#include "forms/data_combo.h"
#include "forms/flex_grid.h"
#include "forms/form.h"
#include "forms/form_registry.h"
#include "forms/list_view.h"
#include "testsupport/scripted_message_boxes.h"

namespace {

class ViewFillers : public ::testing::Test {
  protected:
    ViewFillers() {
        for (const char* row :
             {"(1, 'Kitchen', 'Cook')", "(2, 'Stores', NULL)", "(3, 'Laundry', 'Ann')"})
            db.run(QStringLiteral(
                       "insert into tblServices (Service_Id, Service, Managed_By) values ") +
                   QLatin1String(row));
        window.setClientSize(6000, 4000);
    }
    forms::ListView* listView() {
        auto* list = window.add<forms::ListView>(QStringLiteral("lvwObject"), {0, 0, 4500, 3000});
        window.controls.lvwObject = list;
        list->ColumnHeaders().Add(QStringLiteral("Service"), QStringLiteral("Service"));
        list->ColumnHeaders().Add(QStringLiteral("Managed_By"), QStringLiteral("Managed By"));
        return list;
    }

    coretest::ProgramDatabase db;
    testsupport::ScriptedMessageBoxes boxes;
    recordtest::BareRecordWindow window{QStringLiteral("frmServices")};
};

TEST_F(ViewFillers, ListFillTakesFieldsByColumnKeyAndShowsNullAsABlank) {
    forms::ListView* list = listView();
    // The query runs as written: a "where" inside a value is no part of the query's shape.
    modDB::PopulateView(&window,
                        QStringLiteral("select * from tblServices where Service_Id > 0 "
                                       "and Service <> 'where where' order by Service_Id"));
    ASSERT_EQ(list->ListItems().Count(), 3);
    EXPECT_EQ(list->ListItems().Item(1).Text(), QStringLiteral("Kitchen"));
    EXPECT_EQ(list->ListItems().Item(1).SubItems(1), QStringLiteral("Cook"));
    EXPECT_EQ(list->ListItems().Item(2).SubItems(1), QStringLiteral(" "));
    EXPECT_EQ(modDB::SharedRecordset->State(), 1);  // a list fill leaves it open
}

TEST_F(ViewFillers, AnEmptyListReturnsToIdle) {
    forms::ListView* list = listView();
    list->ListItems().Add(-1, {}, QStringLiteral("stale"));
    auto* box = window.add<ax::TextBox>(QStringLiteral("txtObject"), {0, 3100, 1500, 300}, 0);
    box->setText(QStringLiteral("left over"));
    auto* edit =
        window.add<buttons::StyledButton>(QStringLiteral("vbEdit"), {1600, 3100, 900, 300});
    window.controls.vbEdit = edit;
    edit->setCaption(QStringLiteral("Update"));
    modDB::PopulateView(&window, QStringLiteral("select * from tblServices where Service_Id = 0"),
                        list);
    EXPECT_EQ(list->ListItems().Count(), 0);
    EXPECT_EQ(box->Text(), QString());
    EXPECT_EQ(edit->Caption(), QStringLiteral("Edit"));
    EXPECT_FALSE(edit->isEnabled());
}

TEST_F(ViewFillers, FlexGridFillsSpreadsAndReportsEmptiness) {
    auto* grid = window.add<forms::FlexGrid>(QStringLiteral("mshfgObject"), {0, 0, 4500, 2000});
    window.controls.mshfgObject = grid;
    grid->setFixedCols(0);
    bool empty = true;
    modDB::FillFlexGrid(QStringLiteral("select Service from tblServices"), nullptr, &window,
                        &empty);
    EXPECT_FALSE(empty);
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_DOUBLE_EQ(grid->ColWidth(0), grid->Width());  // one field: as wide as the grid

    modDB::FillFlexGrid(QStringLiteral("select Service_Id, Service, Managed_By from tblServices "
                                       "where Service_Id > 5"),
                        grid, nullptr, &empty);
    EXPECT_TRUE(empty);
    for (int c = 0; c < 3; ++c)
        EXPECT_DOUBLE_EQ(grid->ColWidth(c), 1500);  // narrow columns share the width
    EXPECT_EQ(grid->FocusRect(), 0);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ViewFillers, FlexGridWithoutGridOrWindowOnlyExplains) {
    const modDB::RecordsetPtr before = modDB::SharedRecordset;
    modDB::FillFlexGrid(QStringLiteral("select 1"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt,
              QStringLiteral("Technical Exception: you must specify at least one of the optional "
                             "arguments"));
    EXPECT_EQ(boxes.shown()[0].style, forms::vbInformation);
    EXPECT_EQ(modDB::SharedRecordset, before);  // nothing opened
}

TEST_F(ViewFillers, SizeListColumnsSpreadsFewColumnsOnly) {
    forms::ListView* list = listView();
    modDB::SizeListColumns(&window);
    EXPECT_DOUBLE_EQ(list->ColumnHeaders().Item(1).Width(), 2250);
    for (int i = 0; i < 3; ++i)
        list->ColumnHeaders().Add(QString::number(i), QString::number(i), 600);
    modDB::SizeListColumns(&window);
    EXPECT_DOUBLE_EQ(list->ColumnHeaders().Item(5).Width(), 600);  // five columns: untouched
}

TEST_F(ViewFillers, DataComboListsTheField) {
    auto* combo = window.add<forms::DataCombo>(QStringLiteral("dcbObject"), {0, 0, 2000, 300});
    modDB::BindDataCombo(combo, QStringLiteral("Service"),
                         QStringLiteral("select Service from tblServices order by Service"));
    EXPECT_EQ(combo->listTexts(), (QStringList{QStringLiteral("Kitchen"), QStringLiteral("Laundry"),
                                               QStringLiteral("Stores")}));
    EXPECT_EQ(combo->RowSource(), modDB::SharedRecordset);
}

}  // namespace
