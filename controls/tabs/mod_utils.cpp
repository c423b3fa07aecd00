/*
 * Turns OLE colours into RGB values, paints bitmaps with one colour left out, and lets the user
 * choose a file to open. The functions share no state and each call stands alone.
 */
#include "tabs/mod_utils.h"

#include "forms/common_dialog.h"
#include "gdi/blit.h"
#include "runtime/convert.h"

namespace tabs {

gdi::COLORREF TranslateColor(uint32_t oleColor) {
    gdi::COLORREF rgb = 0;
    return gdi::OleTranslateColor(oleColor, &rgb) ? rgb : 0;
}

void DrawTransparentBitmap(gdi::DC& target, const gdi::Picture& bitmap, gdi::COLORREF transparent,
                           int16_t x, int16_t y, int16_t width, int16_t height) {
    if (bitmap.isNull()) return;
    // The drawing works on a converted copy, so the caller's picture stays unchanged, and 32-bit
    // RGB gives the colour comparison one known pixel format.
    QImage image = bitmap.image().convertToFormat(QImage::Format_RGB32);
    gdi::DC memory(image);
    gdi::TransparentBlt(target, x, y, width, height, memory, 0, 0, image.width(), image.height(),
                        transparent);
}

}  // namespace tabs

namespace tabs {

QString ShowOpenDialog(QWidget* owner, const QString& initialFolder, const QString& filter) {
    forms::OpenFileRequest request;
    request.owner = owner;
    request.title = QStringLiteral("Open File");
    request.initialFolder = initialFolder;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are read two at a time. "Images|*.bmp|" splits into three, the last one empty; it has
    // no partner, so the loop ends before it.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) continue;
        request.filters.append({parts[i], parts[i + 1]});
    }
    // Without a usable pair the dialog still gets one filter, which shows all files.
    if (request.filters.isEmpty())
        request.filters.append({QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")});
    const std::optional<QString> path = forms::GetOpenFileName(request);
    return path ? rt::Trim(*path) : QString();
}

}  // namespace tabs
