#pragma once
// Pictures carried as resources of the control library (the ribbon's themes), turned into
// picture objects by way of a temporary file that lives only for the call.
//
// Resources live under ":/ribbon/<type>/<id>.png"; types are matched without regard to case.

#include <QString>
#include <QVariant>

#include "gdi/picture.h"

namespace ribbon {

// The library's executable name, the first part of the source of its errors.
extern const QString kExeName;
// The error of a resource that does not exist.
constexpr int32_t kResourceNotFound = 326;

// Errors keep their number and description and take the source "<library>.cLoadResPicture";
// no temporary file remains, whatever failed.
gdi::Picture LoadResPicture(const QVariant& id, const QVariant& format);

// The system's temporary folder, ending with a separator.
QString GetTempDir();
// A new empty file with a unique name made of the prefix in the folder (the temporary folder
// when empty). Failures raise (system code | 10000) with source "<library>.cAniCursor".
QString CreateTempFile(const QString& prefix, const QString& folder);
// The system's text of an error code, ending with CR LF; empty for code 0.
QString ApiErrorText(int32_t code);
// Deletes the file, ignoring every error.
void DeleteTempFile(const QString& path);

}  // namespace ribbon
