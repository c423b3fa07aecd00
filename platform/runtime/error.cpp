/*
 * Builds the exception that carries a runtime error's number, text and source. raise throws a
 * RuntimeError, whose constructor asks standardDescription for the text when the caller gives
 * none.
 */
#include "runtime/error.h"

#include <QHash>

namespace rt {

QString standardDescription(int32_t number) {
    // Built once, on the first call, and only read after that.
    static const QHash<int32_t, QString> descriptions = {
        {err::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument")},
        {err::Overflow, QStringLiteral("Overflow")},
        {err::OutOfMemory, QStringLiteral("Out of memory")},
        {err::SubscriptOutOfRange, QStringLiteral("Subscript out of range")},
        {err::DivisionByZero, QStringLiteral("Division by zero")},
        {err::TypeMismatch, QStringLiteral("Type mismatch")},
        {err::FileNotFound, QStringLiteral("File not found")},
        {err::FileAlreadyOpen, QStringLiteral("File already open")},
        {err::FileAlreadyExists, QStringLiteral("File already exists")},
        {err::PermissionDenied, QStringLiteral("Permission denied")},
        {err::PathFileAccessError, QStringLiteral("Path/File access error")},
        {err::PathNotFound, QStringLiteral("Path not found")},
        {err::ObjectVariableNotSet,
         QStringLiteral("Object variable or With block variable not set")},
        {err::InvalidPropertyValue, QStringLiteral("Invalid property value")},
        {err::ObjectRequired, QStringLiteral("Object required")},
        {err::CantCreateObject, QStringLiteral("ActiveX component can't create object")},
        {err::ObjectDoesNotSupportProperty,
         QStringLiteral("Object doesn't support this property or method")},
    };
    // An unlisted number yields a default QString, so an error raised with such a number and no
    // description has an empty text.
    return descriptions.value(number);
}

// The base class is initialised before the members, so what() takes its copy of the text before
// description is moved into description_; a move before that would cost what() the caller's text.
// raise(6) gives "Overflow" in both.
RuntimeError::RuntimeError(int32_t number, QString description, QString source)
    : std::runtime_error(
          (description.isEmpty() ? standardDescription(number) : description).toStdString()),
      number_(number),
      description_(description.isEmpty() ? standardDescription(number) : std::move(description)),
      source_(std::move(source)) {}

void raise(int32_t number, const QString& description, const QString& source) {
    throw RuntimeError(number, description, source);
}

}  // namespace rt
