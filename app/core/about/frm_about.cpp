#include "about/frm_about.h"

#include <QFileInfo>
#include <QProcess>

#include "about/registry_value.h"
#include "activex/image.h"
#include "activex/label.h"
#include "buttons/styled_button.h"
#include "core/records/mod_functions.h"
#include "core/shell/form_label.h"
#include "core/shell/menu_pictures.h"
#include "forms/msgbox.h"

namespace about {
namespace {

constexpr uint32_t kWindowBack = 0xFDE6E3;
const QString kWarning = QStringLiteral(
    "Warning: this program is protected by copyright law.\n"
    "Copying or distributing it, or any part of it, without\n"
    "permission may result in civil and criminal penalties\n"
    "and will be prosecuted to the full extent of the law.");

// The system-information program the registry names, or "" when it names none.
QString systemInformationProgram() {
    QString path;
    if (GetKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), path))
        return path;
    QString folder;
    if (GetKeyValue(HKEY_LOCAL_MACHINE,
                    QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                    QStringLiteral("MSINFO"), folder)) {
        QString program = folder + QStringLiteral("/MSINFO32.EXE");
        if (QFileInfo::exists(program)) return program;
    }
    return {};
}

}  // namespace

frmAbout::frmAbout() : Form(QStringLiteral("frmAbout")) {
    setClientSize(6000, 4200);
    setBackColor(kWindowBack);
    auto* heading = shell::AddLabel(*this, QStringLiteral("lblDesc"), QStringLiteral("About"),
                                    {240, 120, 5500, 420});
    heading->Font()->setSize(14);
    heading->Font()->setBold(true);

    auto* logo = add<ax::Image>(QStringLiteral("imgLogo"), {240, 720, 480, 480});
    logo->setPicture(shell::LogoPicture());
    auto* product = shell::AddLabel(*this, QStringLiteral("lblProduct"),
                                    QStringLiteral("Brantisol"), {960, 660, 4800, 420});
    product->Font()->setSize(16);
    product->Font()->setBold(true);
    shell::AddLabel(*this, QStringLiteral("lblTitle"),
                    QStringLiteral("A Facility Maintainance Software"), {960, 1110, 4800, 300});
    lblDisclaimer =
        shell::AddLabel(*this, QStringLiteral("lblDisclaimer"), {}, {240, 1740, 5520, 1440});

    vbOk = add<buttons::StyledButton>(QStringLiteral("vbOk"), {4320, 3480, 1440, 450});
    vbOk->setCaption(QStringLiteral("OK"));
    vbSysInfo = add<buttons::StyledButton>(QStringLiteral("vbSysInfo"), {2640, 3480, 1560, 450});
    vbSysInfo->setCaption(QStringLiteral("System Info..."));
    connect(vbOk, &buttons::StyledButton::MouseDown, this,
            [this](int16_t&, int16_t&, float&, float&) { Unload(); });
    connect(vbSysInfo, &buttons::StyledButton::MouseDown, this,
            [this](int16_t&, int16_t&, float&, float&) { StartSysInfo(); });
}

void frmAbout::Form_Load() {
    setCaption(QStringLiteral("About ") + forms::applicationTitle());
    lblDisclaimer->setCaption(kWarning);
    modFunctioins::CenterForm(this);
}

void frmAbout::StartSysInfo() {
    const QString program = systemInformationProgram();
    if (program.isEmpty() || !QProcess::startDetached(program, {}))
        forms::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"),
                      forms::vbOKOnly);
}

}  // namespace about
