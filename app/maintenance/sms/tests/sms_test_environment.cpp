/*
 * Sets up and takes down the surroundings of one SMS test, and holds the helpers that press
 * buttons and wait for windows. The constructor redirects the settings before it writes any, then
 * connects modDB to the temporary database. The SQL helpers open a connection of their own for
 * each statement.
 */
#include "sms_test_environment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "ado/connection.h"
#include "ado/recordset.h"
#include "core/mod_db.h"
#include "forms/form_registry.h"
#include "testsupport/events.h"

namespace smstest {

SmsTestEnvironment::SmsTestEnvironment() {
    // Both calls must precede the first setSetting: QSettings takes its format and path when it is
    // constructed, so later calls would leave the user's own settings exposed to the test's
    // values.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_.path());
    setSetting("SMS/GatewayHost", server.host());
    setSetting("SMS/ProviderHost", server.host());
    modDB::setProgramEnd([] { ADD_FAILURE() << "the program was ended"; });
    modDB::DataSource = database.path();
    modDB::OpenConnection();
}

SmsTestEnvironment::~SmsTestEnvironment() {
    modDB::CloseConnection();
    modDB::setProgramEnd({});
}

void SmsTestEnvironment::setSetting(const QString& key, const QVariant& value) {
    QSettings().setValue(key, value);
}

void SmsTestEnvironment::exec(const QString& sql) {
    ado::Connection connection;
    connection.setConnectionString(database.connectionString());
    connection.Open();
    ado::Recordset rs;
    rs.Open(sql, &connection);
}

QVariant SmsTestEnvironment::value(const QString& sql) {
    ado::Connection connection;
    connection.setConnectionString(database.connectionString());
    connection.Open();
    ado::Recordset rs;
    rs.Open(sql, &connection);
    return rs.EOF_() ? QVariant() : rs.Fields().Item(0).Value();
}

void press(QWidget* button) {
    testsupport::clickThatMayClose(button, {5, 5});
    QCoreApplication::sendPostedEvents();
}

void whenShown(const QString& name, std::function<void(forms::Form*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name, act = std::move(act)] {
        forms::Form* form = forms::Forms::loaded(name);
        if (!form || !form->isVisible()) return;
        // Stopped before act runs, since act may process events and a further tick would call it
        // again.
        poll->stop();
        poll->deleteLater();
        act(form);
    });
    poll->start();
}

}  // namespace smstest
