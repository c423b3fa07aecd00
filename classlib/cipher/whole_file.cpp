#include "classlib/cipher/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "runtime/error.h"

namespace kestrova {
namespace {

[[noreturn]] void raiseFileError(int32_t number, const QString& path) {
    rt::raise(number, QStringLiteral("%1: %2").arg(rt::standardDescription(number), path));
}

}  // namespace

bool fileExists(const QString& path) {
    const QFileInfo info(path);
    return info.isFile();
}

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(path);
        if (!info.exists()) raiseFileError(rt::err::FileNotFound, path);
        raiseFileError(info.isReadable() ? rt::err::PathFileAccessError : rt::err::PermissionDenied,
                       path);
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) raiseFileError(rt::err::PathFileAccessError, path);
    return bytes;
}

void replaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows in write()'s count: a buffered
    // one is flushed by commit(), which then renames a truncated file into place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QFileInfo folder(QFileInfo(path).absolutePath());
        if (!folder.isDir()) raiseFileError(rt::err::PathNotFound, path);
        raiseFileError(
            folder.isWritable() ? rt::err::PathFileAccessError : rt::err::PermissionDenied, path);
    }
    if (file.write(bytes) != bytes.size() || !file.commit())
        raiseFileError(rt::err::PathFileAccessError, path);
}

}  // namespace kestrova
