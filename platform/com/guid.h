#pragma once
// Class and interface identifiers, written "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".

#include <QString>
#include <QUuid>

namespace com {

class Guid {
  public:
    Guid() = default;
    // Raises error 5 when the text is not a GUID.
    static Guid parse(const QString& text);
    static bool isGuid(const QString& text);

    bool isNull() const { return uuid_.isNull(); }
    // Upper case, in braces, as the registry writes it.
    QString toString() const;

    friend bool operator==(const Guid&, const Guid&) = default;
    friend size_t qHash(const Guid& g, size_t seed = 0) { return qHash(g.uuid_, seed); }

  private:
    explicit Guid(QUuid uuid) : uuid_(uuid) {}
    QUuid uuid_;
};

}  // namespace com
