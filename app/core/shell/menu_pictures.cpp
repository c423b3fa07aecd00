/*
 * Paints the main window's logo, background and menu badges in memory. The logo and the menu items
 * share one badge routine and differ in colour and letters, while the background is a gradient
 * with two lines of text.
 */
#include "core/shell/menu_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

namespace shell {
namespace {

constexpr int kBadge = 32;

QImage transparentImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without the fill the corners around the badge would
    // show garbage.
    image.fill(Qt::transparent);
    return image;
}

// Up to two letters: the first letters of the first two words that start with a letter.
QString initials(const QString& caption) {
    // "Facilities / Equipments" gives FE, since the slash is not a letter, and "Facility Life
    // Span" stops at FL.
    QString letters;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word.front().isLetter() && letters.size() < 2) letters += word.front().toUpper();
    return letters;
}

void drawBadge(QImage& image, const QColor& colour, const QString& text) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free on each side so that the 1.2 pixel border is not cut off at the
    // image's edge.
    const QRectF box(1, 1, kBadge - 2, kBadge - 2);
    QRadialGradient fill(box.center() - QPointF(5, 6), kBadge * 0.75);
    fill.setColorAt(0, colour.lighter(160));
    fill.setColorAt(1, colour.darker(120));
    p.setBrush(fill);
    p.setPen(QPen(colour.darker(160), 1.2));
    p.drawRoundedRect(box, 7, 7);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Two letters need the smaller size to fit the 30 pixel box.
    font.setPixelSize(text.size() > 1 ? 12 : 16);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

gdi::Picture LogoPicture() {
    QImage image = transparentImage(kBadge, kBadge);
    drawBadge(image, QColor(31, 73, 125), QStringLiteral("B"));
    return gdi::Picture::fromImage(image, gdi::PICTYPE_ICON);
}

gdi::Picture BackgroundPicture() {
    QImage image(640, 400, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(219, 232, 247));
    sky.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(image.rect(), sky);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(56);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(31, 73, 125, 60));
    // Both texts are anchored to the bottom right; this one ends 60 pixels above the edge, the
    // smaller line below it 30.
    p.drawText(image.rect().adjusted(0, 0, -24, -60), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Brantisol"));
    font.setPixelSize(18);
    font.setBold(false);
    p.setFont(font);
    p.drawText(image.rect().adjusted(0, 0, -26, -30), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("A Facility Maintainance Software"));
    // The painter must let go of the image before the picture is made from it.
    p.end();
    return gdi::Picture::fromImage(image);
}

gdi::Picture ItemPicture(const QString& caption, int number) {
    QImage image = transparentImage(kBadge, kBadge);
    // Hues walk the colour wheel by the golden angle so that neighbours differ.
    drawBadge(image, QColor::fromHsv((number * 137) % 360, 150, 190), initials(caption));
    return gdi::Picture::fromImage(image, gdi::PICTYPE_ICON);
}

}  // namespace shell
