#pragma once
// A temp database opened as the program's connection, a recorder in place of the preview
// window, and scripted message boxes.

#include <gtest/gtest.h>

#include "ado/recordset.h"
#include "core/mod_db.h"
#include "report/preview.h"
#include "testsupport/scripted_message_boxes.h"
#include "testsupport/temp_database.h"

namespace reporttest {

struct PreviewRecorder : report::PreviewService {
    std::vector<report::Document> shown;
    void show(report::PageComposer& pages, QWidget*) override { shown.push_back(pages.finish()); }
    // Every text of the last document shown.
    QStringList texts() const {
        QStringList all;
        if (!shown.empty())
            for (const auto& page : shown.back().pages)
                all += page.texts();
        return all;
    }
};

class ReportFixture : public ::testing::Test {
  protected:
    ReportFixture() {
        modDB::DataSource = database.path();
        modDB::OpenConnection();
    }
    ~ReportFixture() override { modDB::CloseConnection(); }
    void run(const QString& sql) {
        ado::Recordset action;
        action.Open(sql, &modDB::DbConnection());
    }

    testsupport::TempDatabase database;
    testsupport::ScriptedMessageBoxes boxes;
    PreviewRecorder previews;
    report::ScopedPreviewService previewScope{previews};
};

}  // namespace reporttest
