#pragma once
// Late-bound access to an object's members by name, as a client that holds only the
// object's dispatch interface reaches it. Names match without case; an unknown name
// raises error 438.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace com {

class Dispatch {
  public:
    virtual ~Dispatch() = default;
    virtual QVariant getProperty(const QString& name) const = 0;
    virtual void setProperty(const QString& name, const QVariant& value) = 0;
    virtual QVariant invoke(const QString& name, const QVariantList& args = {}) = 0;
};

// Dispatch over Qt's meta-object system: Q_PROPERTY members and Q_INVOKABLE methods or
// slots (overloads chosen by argument count).
class MetaObjectDispatch final : public Dispatch {
  public:
    explicit MetaObjectDispatch(QObject* object) : object_(object) {}

    QVariant getProperty(const QString& name) const override;
    void setProperty(const QString& name, const QVariant& value) override;
    QVariant invoke(const QString& name, const QVariantList& args = {}) override;

  private:
    QPointer<QObject> object_;
};

// The object's own dispatch when it has one (a control), else one over its meta-object.
// Error 91 for a null object.
QVariant GetProperty(QObject* object, const QString& name);
void SetProperty(QObject* object, const QString& name, const QVariant& value);
QVariant Invoke(QObject* object, const QString& name, const QVariantList& args = {});

}  // namespace com
