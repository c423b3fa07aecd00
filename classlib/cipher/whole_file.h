#pragma once
// Whole-file reading and writing for the cipher's file members. Failures raise the
// runtime's file errors (53 file not found, 70 permission denied, 75 path/file access
// error, 76 path not found).

#include <QByteArray>
#include <QString>

namespace kestrova {

// A file exists when it is a file whose length can be read.
bool fileExists(const QString& path);

QByteArray readWholeFile(const QString& path);

// Makes `bytes` the whole content of the file. They go to a temporary file beside it, which
// replaces the file only once everything is written: on failure the file stays as it was.
void replaceFile(const QString& path, const QByteArray& bytes);

}  // namespace kestrova
