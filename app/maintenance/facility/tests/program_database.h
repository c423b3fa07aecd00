#pragma once
// The program's shared connection on a fresh database for one test, with statements to seed
// rows and read them back, and the message boxes answered by a script.

#include <gtest/gtest.h>

#include <QList>
#include <QVariant>

#include "core/mod_db.h"
#include "testsupport/scripted_message_boxes.h"
#include "testsupport/temp_database.h"

namespace maintenance::test {

class ProgramDatabase {
  public:
    ProgramDatabase() {
        modDB::setProgramEnd([] { ADD_FAILURE() << "the program was ended"; });
        modDB::DataSource = database_.path();
        modDB::OpenConnection();
    }
    ~ProgramDatabase() {
        modDB::CloseConnection();
        modDB::setProgramEnd({});
    }
    ProgramDatabase(const ProgramDatabase&) = delete;
    ProgramDatabase& operator=(const ProgramDatabase&) = delete;

    // Runs a statement that the test relies on.
    void exec(const QString& sql) {
        modDB::RecordsetPtr rs;
        ASSERT_TRUE(modDB::OpenRecordset(sql, rs)) << sql.toStdString();
    }

    // Every row of the query, its fields in order.
    QList<QVariantList> rows(const QString& sql) {
        QList<QVariantList> out;
        modDB::RecordsetPtr rs;
        if (!modDB::OpenRecordset(sql, rs)) {
            ADD_FAILURE() << "refused: " << sql.toStdString();
            return out;
        }
        for (; !rs->EOF_(); rs->MoveNext()) {
            QVariantList row;
            for (int i = 0; i < rs->Fields().Count(); ++i)
                row.append(rs->Fields().Item(i).Value());
            out.append(row);
        }
        return out;
    }

    // The first field of the first row; invalid without a row.
    QVariant value(const QString& sql) {
        const QList<QVariantList> all = rows(sql);
        return all.isEmpty() ? QVariant() : all.front().value(0);
    }

    testsupport::ScriptedMessageBoxes boxes;

  private:
    testsupport::TempDatabase database_;
};

}  // namespace maintenance::test
