#pragma once
// What the SMS tests run in: a fresh database connected through modDB, the program's
// settings in a temporary file with the gateway and the provider pointing at a loopback
// web server, and scripted message boxes.

#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>

#include "forms/form.h"

#include "testsupport/fake_http_server.h"
#include "testsupport/scripted_message_boxes.h"
#include "testsupport/temp_database.h"

namespace smstest {

class SmsTestEnvironment {
  public:
    SmsTestEnvironment();
    ~SmsTestEnvironment();

    void setSetting(const QString& key, const QVariant& value);
    // Runs a statement on a connection of its own (arranging rows, checking them).
    void exec(const QString& sql);
    // The first column of the first row, null when there is none.
    QVariant value(const QString& sql);

    testsupport::TempDatabase database;
    testsupport::FakeHttpServer server;
    testsupport::ScriptedMessageBoxes boxes;

  private:
    QTemporaryDir settingsFolder_;
};

// A real press on a button and its release, the release only when the press left the
// button alive (buttons that close their window); then, to its end, what the press left to
// run once it was handled (the SMS windows' requests).
void press(QWidget* button);

// Runs `act` once the window of that name is shown, from inside the modal wait that
// shows it (the test's own call returns when the window closes).
void whenShown(const QString& name, std::function<void(forms::Form*)> act);

}  // namespace smstest
