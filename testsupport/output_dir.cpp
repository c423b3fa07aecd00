/*
 * Takes the folder from the environment, falling back when the variable is unset or empty alike.
 */
#include "output_dir.h"

#include <QDir>

namespace testsupport {

QString outputPath(const QString& fileName) {
    QString dir = qEnvironmentVariable("BRANTISOL_TEST_OUTPUT");
    if (dir.isEmpty()) dir = QDir::currentPath();
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

}  // namespace testsupport
