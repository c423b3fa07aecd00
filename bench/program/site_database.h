#pragma once
// The program benchmarks' world: the generated site in a database made by the creation tool,
// the program's windows registered and its shared connection open on a working copy that
// each measurement can put back to the site as generated. Beside it, a plain SQLite
// connection for the raw reads the windows are compared with.

#include <sqlite3.h>

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>
#include <utility>

#include "forms/msgbox.h"

namespace bench {

// Answers every box with its first button and remembers the last prompt; a benchmark that
// meets a box reports it as an error.
class QuietMessageBoxes final : public forms::MessageBoxService {
  public:
    QuietMessageBoxes() { forms::setMessageBoxService(this); }
    ~QuietMessageBoxes() override { forms::setMessageBoxService(nullptr); }
    int messageBox(const forms::MessageBoxRequest& request) override;
    std::optional<QString> inputBox(const forms::InputBoxRequest&) override { return {}; }
    void beep() override {}
    // The prompt of the last box since the last call, empty when none showed.
    QString takePrompt() { return std::exchange(prompt_, QString()); }

  private:
    QString prompt_;
};

class SiteDatabase {
  public:
    // Made on first use: the tool's database, the site (the generated one, or one grown by
    // the factor), the windows and the connection.
    static SiteDatabase& instance(int scale = 1);

    // Puts the working copy back to the site as generated and reopens the connection.
    void restore();
    // Closes the connections and opens them again on the working copy as it is: their page
    // caches start empty.
    void reopen();
    // Reads every row of the query with SQLite alone, touching each value as it is stored;
    // returns the row count.
    int64_t rawRead(const QString& sql);

    // The site as generated, which restore() copies; the working copy's own connection,
    // which may also write.
    const QString& generatedPath() const { return generated_; }
    sqlite3* raw() const { return raw_; }

    static const QString& staffUser();
    static const QString& staffPassword();
    QuietMessageBoxes& boxes() { return boxes_; }

  private:
    explicit SiteDatabase(int scale);
    ~SiteDatabase();
    void close();
    void open();
    void openRaw();

    QTemporaryDir dir_;
    QString generated_;
    QString working_;
    sqlite3* raw_ = nullptr;
    QuietMessageBoxes boxes_;
};

}  // namespace bench
