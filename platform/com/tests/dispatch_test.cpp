/*
 * Drives the late-bound access functions against a small QObject, checking name matching, argument
 * conversion and the error numbers raised for misuse.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "com/dispatch.h"
#include "runtime/error.h"
#include "testsupport/runtime_errors.h"

using testsupport::errorOf;

namespace {

// Value goes through accessor functions and Caption straight to its field, so both kinds of
// Q_PROPERTY are covered.
class Counter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Value READ value WRITE setValue)
    Q_PROPERTY(QString Caption MEMBER caption)
  public:
    int value() const { return value_; }
    void setValue(int v) { value_ = v; }
    // Adds to the running total and returns it, so the result depends on the Value held before the
    // call.
    Q_INVOKABLE int Add(int a, int b) { return value_ += a + b; }
    Q_INVOKABLE void Reset() { value_ = 0; }
    QString caption;

  private:
    int value_ = 0;
};

}  // namespace

TEST(Dispatch, PropertiesAndMethodsByNameInAnyCase) {
    Counter c;
    com::SetProperty(&c, "value", 5);
    com::SetProperty(&c, "CAPTION", QStringLiteral("Save"));
    EXPECT_EQ(com::GetProperty(&c, "Value").toInt(), 5);
    EXPECT_EQ(c.caption, "Save");
    // Value is 5 at this point, so the result is 5 + 2 + 3 = 10.
    EXPECT_EQ(com::Invoke(&c, "add", {QStringLiteral("2"), 3}).toInt(), 10);  // text converted
    // A void method yields an invalid QVariant.
    EXPECT_FALSE(com::Invoke(&c, "Reset").isValid());
    EXPECT_EQ(c.value(), 0);
}

TEST(Dispatch, UnknownMembersAndBadValuesRaise) {
    Counter c;
    EXPECT_EQ(errorOf([&] { com::GetProperty(&c, "Nope"); }),
              rt::err::ObjectDoesNotSupportProperty);
    // Add exists but takes two arguments; a count that fits no overload gives the same error as an
    // unknown name.
    EXPECT_EQ(errorOf([&] { com::Invoke(&c, "Add", {1}); }), rt::err::ObjectDoesNotSupportProperty);
    EXPECT_EQ(errorOf([&] { com::SetProperty(&c, "Value", QStringLiteral("abc")); }),
              rt::err::TypeMismatch);
    EXPECT_EQ(errorOf([&] { com::GetProperty(nullptr, "Value"); }), rt::err::ObjectVariableNotSet);
}

#include "dispatch_test.moc"
