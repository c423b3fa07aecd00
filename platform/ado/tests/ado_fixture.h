#pragma once
// A connection to a fresh temporary database, with helpers to run statements and open
// recordsets on it.

#include <gtest/gtest.h>

#include <memory>

#include "ado/connection.h"
#include "ado/enums.h"
#include "ado/errors.h"
#include "ado/recordset.h"
#include "testsupport/temp_database.h"

class AdoFixture : public ::testing::Test {
  public:
    AdoFixture() {
        connection.setConnectionString(database.connectionString());
        connection.Open();
    }

    void run(const QString& sql) {
        ado::Recordset action;
        action.Open(sql, &connection);
        EXPECT_EQ(action.State(), ado::adStateClosed);
    }

    std::unique_ptr<ado::Recordset> open(const QString& sql, int lockType = ado::adLockOptimistic) {
        auto rs = std::make_unique<ado::Recordset>();
        rs->Open(sql, &connection, ado::adOpenKeyset, lockType);
        return rs;
    }

    testsupport::TempDatabase database;
    ado::Connection connection;
};

// The number of the runtime error a statement raises, 0 when it raises none.
template <typename F>
int errorOf(F&& f) {
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}
