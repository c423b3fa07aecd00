// Resource pictures and the temporary files they pass through.

#include "ribbon/resource_picture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>

#include "activex/value.h"
#include "runtime/error.h"

namespace ribbon {

const QString kExeName = QStringLiteral("KestrovaCommonControls");

namespace {

// The code's bits are merged into 10000, not added: 13 gives 10013, but 17 gives 10001, because
// 10000 already has the bit worth 16 set.
[[noreturn]] void raiseTempFileError(int32_t code) {
    rt::raise(code | 10000, ApiErrorText(code), kExeName + QStringLiteral(".cAniCursor"));
}

// Builds the resource path from both values: format "theme" with id 12 opens
// ":/ribbon/THEME/12.png". Upper-casing the format is what makes its case irrelevant to the
// caller.
QByteArray resourceBytes(const QVariant& id, const QVariant& format) {
    const int32_t number = ax::toLong(id);
    QFile resource(
        QStringLiteral(":/ribbon/%1/%2.png").arg(ax::toText(format).toUpper()).arg(number));
    if (!resource.open(QIODevice::ReadOnly))
        rt::raise(kResourceNotFound,
                  QStringLiteral("Resource with identifier '%1' not found").arg(number));
    return resource.readAll();
}

// Flushing is part of the check because QFile buffers its writes: a full disk may show only when
// the buffer goes out.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        rt::raise(rt::err::PathFileAccessError);
}

}  // namespace

QString ApiErrorText(int32_t code) {
    if (code == 0) return {};
    return QString::fromLocal8Bit(std::strerror(code)) + QStringLiteral("\r\n");
}

QString GetTempDir() {
    const QString folder = QDir::tempPath();
    if (folder.isEmpty()) raiseTempFileError(ENOENT);
    return QDir::toNativeSeparators(folder.endsWith(QLatin1Char('/')) ? folder
                                                                      : folder + QLatin1Char('/'));
}

QString CreateTempFile(const QString& prefix, const QString& folder) {
    // The prefix is joined straight on, so a folder passed by the caller needs its closing
    // separator; GetTempDir supplies its own.
    const QString where = folder.isEmpty() ? GetTempDir() : folder;
    QTemporaryFile file(where + prefix + QStringLiteral("XXXXXX.TMP"));
    // The file must outlive this QTemporaryFile, which closes it on return; from then on the
    // caller has to delete it.
    file.setAutoRemove(false);
    // Cleared first so that a code left by an earlier call is not reported; EACCES stands in when
    // open() fails without setting one.
    errno = 0;
    if (!file.open()) raiseTempFileError(errno != 0 ? errno : EACCES);
    return file.fileName();
}

void DeleteTempFile(const QString& path) {
    if (!path.isEmpty()) QFile::remove(path);
}

gdi::Picture LoadResPicture(const QVariant& id, const QVariant& format) {
    // Declared outside the try so that the handler can reach it. It stays empty until a file
    // exists, and DeleteTempFile skips an empty path.
    QString path;
    try {
        const QByteArray bytes = resourceBytes(id, format);
        path = CreateTempFile(QStringLiteral("LRP"), QString());
        writeFile(path, bytes);
        gdi::Picture picture = gdi::Picture::load(path);
        DeleteTempFile(path);
        return picture;
    } catch (const rt::RuntimeError& error) {
        DeleteTempFile(path);
        rt::raise(error.number(), error.description(),
                  kExeName + QStringLiteral(".cLoadResPicture"));
    }
}

}  // namespace ribbon
