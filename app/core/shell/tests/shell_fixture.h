#pragma once
// A program run in a test: a fresh database with a staff member of limited privileges, the
// start-up and main windows registered, boxes answered by the script, window timers on a
// stepped clock, and the program's end counted instead of done.

#include <gtest/gtest.h>

#include <QString>

#include "forms/form.h"
#include "testsupport/events.h"
#include "testsupport/scripted_message_boxes.h"
#include "testsupport/temp_database.h"

namespace shell::test {

// Menu captions that the staff member "ann" (password "Pw-1") holds.
inline const QString kAnnPrivileges =
    QStringLiteral("File\r\nLog Out\r\nExit\r\nSetup\r\nDepartment\r\nHelp\r\nAbout\r\n");

class ShellFixture : public ::testing::Test {
  protected:
    ShellFixture();
    ~ShellFixture() override;

    void run(const QString& sql);
    QString storedPassword(const QString& userName);
    // Types the name and password into the log-in window and clicks its button.
    void logIn(const QString& userName, const QString& password);

    testsupport::TempDatabase database;
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::SteppedClock clock;
    int programEnds = 0;
};

// A window of another library, standing in for it: counts its showings and, when asked,
// closes itself as soon as it is shown (so a modal showing returns).
class StandInWindow final : public forms::Form {
    Q_OBJECT

  public:
    StandInWindow(const QString& name, bool closeWhenShown);
    static int shownCount(const QString& name);
    static void registerAs(const QString& name, bool closeWhenShown = false);

  protected:
    void Form_Activate() override;

  private:
    bool closeWhenShown_;
};

}  // namespace shell::test
