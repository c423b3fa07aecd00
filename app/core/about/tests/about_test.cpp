#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "about/frm_about.h"
#include "about/register_windows.h"
#include "about/registry_value.h"
#include "buttons/styled_button.h"
#include "forms/form_registry.h"
#include "testsupport/events.h"
#include "testsupport/output_dir.h"
#include "testsupport/scripted_message_boxes.h"

namespace about {
namespace {

const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");
const QString kInfoKey = QStringLiteral("SOFTWARE/Microsoft/Shared Tools/MSINFO/PATH");
const QString kLocationKey = QStringLiteral("SOFTWARE/Microsoft/Shared Tools Location/MSINFO");

// A registry of the test's own: the machine's and the user's settings in a temporary folder.
class About : public ::testing::Test {
  protected:
    About() {
        for (auto scope : {QSettings::SystemScope, QSettings::UserScope})
            QSettings::setPath(QSettings::IniFormat, scope, folder.path());
        registerWindows();
    }
    ~About() override { forms::Forms::unloadAll(); }

    void setMachineValue(const QString& key, const QVariant& value) {
        QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Brantisol"),
                  QStringLiteral("HKEY_LOCAL_MACHINE"))
            .setValue(key, value);
    }
    // An executable file that does nothing.
    QString program(const QString& name) {
        QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        return path;
    }
    frmAbout* window() {
        auto* about = static_cast<frmAbout*>(forms::Forms::get(QStringLiteral("frmAbout")));
        about->Show();
        return about;
    }
    // Presses System Info and answers what it showed.
    std::vector<testsupport::ScriptedMessageBoxes::Shown> pressSysInfo() {
        boxes.clear();
        testsupport::mousePress(window()->vbSysInfo, {10, 10});
        testsupport::mouseRelease(window()->vbSysInfo, {10, 10});
        return boxes.shown();
    }

    QTemporaryDir folder;
    testsupport::ScriptedMessageBoxes boxes;
};

TEST_F(About, ReadsStringValuesOnly) {
    setMachineValue(QStringLiteral("SOFTWARE/Test/Text"), QStringLiteral("C:\\x"));
    setMachineValue(QStringLiteral("SOFTWARE/Test/Closed"), QStringLiteral("abc") + QChar(0));
    setMachineValue(QStringLiteral("SOFTWARE/Test/Number"), 5);
    struct Case {
        uint32_t root;
        const char* key;
        const char* value;
        bool found;
        const char* text;
    };
    const Case cases[] = {
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Text", true, "C:\\x"},
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Closed", true, "abc"},
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Number", false, ""},
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Missing", false, ""},
        {HKEY_CURRENT_USER, "SOFTWARE\\Test", "Text", false, ""},
        {0x80000009, "SOFTWARE\\Test", "Text", false, ""},
    };
    for (const Case& c : cases) {
        QString text = QStringLiteral("before");
        EXPECT_EQ(GetKeyValue(c.root, QLatin1String(c.key), QLatin1String(c.value), text), c.found)
            << c.value;
        EXPECT_EQ(text, QLatin1String(c.text)) << c.value;
    }
}

TEST_F(About, SystemInfoNeedsAProgramThatTheRegistryNamesAndThatStarts) {
    EXPECT_EQ(pressSysInfo().size(), 1u);  // neither value
    EXPECT_EQ(boxes.shown()[0].prompt, kUnavailable);
    EXPECT_EQ(boxes.shown()[0].style, forms::vbOKOnly);

    setMachineValue(kLocationKey, folder.path());
    EXPECT_EQ(pressSysInfo().size(), 1u) << "the folder lacks MSINFO32.EXE";
    program(QStringLiteral("MSINFO32.EXE"));
    EXPECT_TRUE(pressSysInfo().empty()) << "started from the folder";

    setMachineValue(kInfoKey, folder.filePath(QStringLiteral("missing")));
    EXPECT_EQ(pressSysInfo().size(), 1u) << "the first value wins even when it cannot start";
    setMachineValue(kInfoKey, program(QStringLiteral("sysinfo")));
    EXPECT_TRUE(pressSysInfo().empty());
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(About, ShowsTheProgramAndClosesOnOk) {
    frmAbout* about = window();
    EXPECT_EQ(about->Caption(), QLatin1String("About Brantisol"));
    about->grab().save(testsupport::outputPath(QStringLiteral("frmAbout.png")));
    testsupport::mousePress(about->vbOk, {10, 10});
    EXPECT_EQ(forms::Forms::loaded(QStringLiteral("frmAbout")), nullptr);
}

}  // namespace
}  // namespace about
