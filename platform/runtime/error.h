#pragma once
// Numbered runtime errors, thrown as exceptions and caught by number.

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace rt {

// Error numbers our code raises or tests for.
namespace err {
constexpr int32_t InvalidProcedureCall = 5;
constexpr int32_t Overflow = 6;
constexpr int32_t OutOfMemory = 7;
constexpr int32_t SubscriptOutOfRange = 9;
constexpr int32_t DivisionByZero = 11;
constexpr int32_t TypeMismatch = 13;
constexpr int32_t FileNotFound = 53;
constexpr int32_t FileAlreadyOpen = 55;
constexpr int32_t FileAlreadyExists = 58;
constexpr int32_t PermissionDenied = 70;
constexpr int32_t PathFileAccessError = 75;
constexpr int32_t PathNotFound = 76;
constexpr int32_t ObjectVariableNotSet = 91;
constexpr int32_t InvalidPropertyValue = 380;
constexpr int32_t ObjectRequired = 424;
constexpr int32_t CantCreateObject = 429;
constexpr int32_t ObjectDoesNotSupportProperty = 438;
constexpr int32_t ObjectDefined = int32_t(0x80040000);  // first object-defined code
}  // namespace err

// The standard description of an error number ("Overflow" for 6); empty when unknown.
QString standardDescription(int32_t number);

class RuntimeError : public std::runtime_error {
  public:
    explicit RuntimeError(int32_t number, QString description = {}, QString source = {});

    int32_t number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }

  private:
    int32_t number_;
    QString description_;
    QString source_;
};

// Throws RuntimeError; an empty description takes the standard one.
[[noreturn]] void raise(int32_t number, const QString& description = {},
                        const QString& source = {});

}  // namespace rt
