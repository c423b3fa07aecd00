#include "core/shell/startup.h"

#include <QCoreApplication>
#include <QDir>

#include "core/database/file_check.h"
#include "core/database/schema_upgrade.h"
#include "core/database/schema_version.h"
#include "core/mod_db.h"
#include "core/records/mod_functions.h"
#include "forms/form.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"

namespace shell {
namespace {

// Ends the event loop with status 0 at once. Not quit(): that asks every window to close
// first, and the main window, still asking its own question, would ask it again.
void quitEventLoop() {
    QCoreApplication::exit(0);
}

std::function<void()>& programEnd() {
    static std::function<void()> end = quitEventLoop;
    return end;
}

// A file of an earlier layout is brought up to this one before any window writes to it, so
// that the rules of the layout hold for every write.
bool upgraded(const QString& path) {
    const QString failure = database::UpgradeDatabaseFile(path);
    if (failure.isEmpty()) return true;
    forms::MsgBox(QStringLiteral("The database could not be brought up to date for this version "
                                 "of %1.\n%2\nNothing was changed.\nTechnical Info: %3")
                      .arg(forms::applicationTitle(), path, failure),
                  forms::vbCritical);
    return false;
}

// Working on a file of a layout the program does not know, or a damaged one, would fail
// only later, at some save or in the middle of a query.
bool databaseFileUsable(const QString& path) {
    const database::FileCheck check = database::CheckDatabaseFile(path);
    switch (check.state) {
        case database::FileCheck::Usable:
            return check.version >= database::kSchemaVersion || upgraded(path);
        case database::FileCheck::Unopenable:
            return true;
        case database::FileCheck::Newer:
            forms::MsgBox(QStringLiteral("The database was made by a newer version of %1, which "
                                         "this version cannot work with.\n%2\n"
                                         "Its schema version is %3; this version knows up to %4.")
                              .arg(forms::applicationTitle(), path)
                              .arg(check.version)
                              .arg(database::kSchemaVersion),
                          forms::vbCritical);
            return false;
        case database::FileCheck::Foreign:
            forms::MsgBox(QStringLiteral("The file is not a database of %1 and cannot be used: "
                                         "it is empty or belongs to another program.\n%2")
                              .arg(forms::applicationTitle(), path),
                          forms::vbCritical);
            return false;
        case database::FileCheck::Unfinished:
            forms::MsgBox(QStringLiteral("The database cannot be opened: a save was interrupted, "
                                         "and finishing it needs write access to the file and "
                                         "its folder, which may only be read.\n%1\n"
                                         "The file is not damaged: start %2 again once it may be "
                                         "written.\nTechnical Info: %3")
                              .arg(path, forms::applicationTitle(), check.detail),
                          forms::vbCritical);
            return false;
        case database::FileCheck::Damaged:
            forms::MsgBox(QStringLiteral("The database is damaged and cannot be used.\n%1\n"
                                         "Please restore it from the latest backup.\n"
                                         "Technical Info: %2")
                              .arg(path, check.detail),
                          forms::vbCritical);
            return false;
    }
    return false;
}

}  // namespace

void IdentifyApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Brantisol"));
    QCoreApplication::setApplicationName(QStringLiteral("Brantisol"));
}

QString DatabasePathBelow(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("database/RuviviveVedoridirozu.mdb"));
}

bool Main() {
    return StartProgram(QCoreApplication::applicationDirPath());
}

bool StartProgram(const QString& programFolder) {
    modDB::DataSource = DatabasePathBelow(programFolder);
    if (!databaseFileUsable(modDB::DataSource)) return false;
    modDB::OpenConnection();
    ShowStartupForms();
    return true;
}

void ShowStartupForms() {
    if (forms::Form* splash = forms::Forms::get(QStringLiteral("frmSplash")))
        splash->Show(forms::vbModal);
    if (forms::Form* login = forms::Forms::get(QStringLiteral("frmLogin"))) login->Show();
}

void ExitApplication(int& Cancel) {
    Cancel = 1;
    const int answer = forms::MsgBox(
        QStringLiteral("Sure To Exit ") + forms::applicationTitle() + QStringLiteral("?"),
        forms::vbExclamation + forms::vbYesNo, QStringLiteral("SHUT DOWN"));
    if (answer != forms::vbYes) return;
    modDB::CloseRecordset(modFunctioins::HelperRecordset);
    modDB::CloseConnection();
    // The window asking is unloading already; every other one unloads now.
    bool othersGone = true;
    for (forms::Form* form : forms::Forms::all())
        if (form->Name() != QLatin1String("frmMain") && !form->Unload()) othersGone = false;
    Cancel = 0;
    if (othersGone) EndProgram();
}

void EndProgram() {
    programEnd()();
}

void setProgramEnd(std::function<void()> end) {
    programEnd() = end ? std::move(end) : quitEventLoop;
}

}  // namespace shell
