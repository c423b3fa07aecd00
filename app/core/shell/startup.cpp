#include "core/shell/startup.h"

#include <QCoreApplication>
#include <QDir>

#include "core/mod_db.h"
#include "core/records/mod_functions.h"
#include "forms/form.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"

namespace shell {
namespace {

void quitEventLoop() {
    QCoreApplication::quit();
}

std::function<void()>& programEnd() {
    static std::function<void()> end = quitEventLoop;
    return end;
}

}  // namespace

QString DatabasePathBelow(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("database/RuviviveVedoridirozu.mdb"));
}

void Main() {
    modDB::DataSource = DatabasePathBelow(QCoreApplication::applicationDirPath());
    modDB::OpenConnection();
    ShowStartupForms();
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
    modFunctioins::AlertForm = nullptr;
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
