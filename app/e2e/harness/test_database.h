#pragma once
// The program's database file as the suite sees it: filled with rows before the program
// starts, read afterwards to check what the program wrote.

#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace e2e {

class TestDatabase {
  public:
    explicit TestDatabase(const QString& path);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QString path() const { return path_; }
    void exec(const QString& sql);
    // Every row of the result, each field as text (NULL as an empty text).
    QList<QStringList> rows(const QString& sql);
    // The first field of the first row; empty when there is none.
    QString value(const QString& sql);

  private:
    QString path_;
    sqlite3* db_ = nullptr;
};

}  // namespace e2e
