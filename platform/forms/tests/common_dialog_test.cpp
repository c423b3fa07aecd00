// The Qt file dialogues as a user answers them, each in its own loop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "forms/common_dialog.h"
#include "testsupport/events.h"

namespace {

// A name typed without the suffix is the name with it, in the question whether to replace the
// file as in the answer: No leaves the file box up, Yes gives the file asked about.
TEST(SaveFileDialog, ANameTypedWithoutItsSuffixIsAskedAboutWithIt) {
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("report.pdf"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QWidget owner;
    owner.show();
    struct Case {
        QMessageBox::StandardButton answer;
        std::optional<QString> chosen;
    } cases[] = {{QMessageBox::No, std::nullopt}, {QMessageBox::Yes, existing}};
    for (const Case& c : cases) {
        QString asked;
        bool boxStayed = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->selectAll();
            testsupport::typeText(name, QStringLiteral("report"));
            // The question runs its own loop inside the Enter that asks it.
            QTimer::singleShot(0, [&] {
                auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(question, nullptr);
                asked = question->text();
                question->button(c.answer)->click();
            });
            testsupport::keyClick(name, Qt::Key_Return);
            boxStayed = dialog->isVisible();
            if (boxStayed) dialog->reject();
        });
        const std::optional<QString> chosen =
            forms::GetSaveFileName({&owner,
                                    QStringLiteral("Save As PDF"),
                                    folder.path(),
                                    {{QStringLiteral("PDF files"), QStringLiteral("*.pdf")}},
                                    QStringLiteral("pdf")});
        EXPECT_TRUE(asked.startsWith(QStringLiteral("report.pdf already exists")))
            << asked.toStdString();
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(boxStayed, c.answer == QMessageBox::No);
    }
}

}  // namespace
