#pragma once
// The shared font object that controls, their properties and property bags hand around by
// reference: changing it through one holder changes it for all, and holders hear of it.

#include <QFont>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <memory>

#include "gdi/font.h"

namespace ax {

class Font;
using FontRef = std::shared_ptr<Font>;

class Font final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(double Size READ Size WRITE setSize)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)
    Q_PROPERTY(bool Italic READ Italic WRITE setItalic)
    Q_PROPERTY(bool Underline READ Underline WRITE setUnderline)
    Q_PROPERTY(bool Strikethrough READ Strikethrough WRITE setStrikethrough)
    Q_PROPERTY(int Weight READ Weight WRITE setWeight)
    Q_PROPERTY(int Charset READ Charset WRITE setCharset)

  public:
    explicit Font(QString name = QStringLiteral("MS Sans Serif"), double size = 8.25,
                  bool bold = false, bool italic = false);

    static FontRef create(const QString& name, double size, bool bold = false, bool italic = false);
    // The font a window starts with (MS Sans Serif, 8.25 points).
    static FontRef createDefault() { return create(QStringLiteral("MS Sans Serif"), 8.25); }
    FontRef clone() const;

    QString Name() const { return name_; }
    double Size() const { return size_; }
    bool Bold() const { return weight_ >= 600; }
    bool Italic() const { return italic_; }
    bool Underline() const { return underline_; }
    bool Strikethrough() const { return strikethrough_; }
    int Weight() const { return weight_; }
    int Charset() const { return charset_; }

    void setName(const QString& name);
    // Sizes are kept to four decimals (points); zero or less is refused with error 380.
    void setSize(double points);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setStrikethrough(bool strikethrough);
    void setWeight(int weight);
    void setCharset(int charset);

    // Same face, size and style.
    bool sameAs(const Font& other) const;
    // The device-context font that draws it, and the Qt font that measures like it.
    gdi::Font toGdiFont() const;
    QFont toQFont() const;

  signals:
    void FontChanged(const QString& PropertyName);

  private:
    QString name_;
    double size_;
    int weight_;
    bool italic_;
    bool underline_ = false;
    bool strikethrough_ = false;
    int charset_ = 0;
};

}  // namespace ax

Q_DECLARE_METATYPE(ax::FontRef)
