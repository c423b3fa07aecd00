#pragma once
// Picture objects: an image with its type (bitmap or icon) and its size in HIMETRIC units
// (hundredths of a millimetre, 2540 to the inch at 96 pixels to the inch), and drawing one
// into a device context.

#include <QImage>
#include <QString>
#include <cstdint>

#include "gdi/dc.h"

namespace gdi {

enum PictureType : int {
    PICTYPE_NONE = 0,
    PICTYPE_BITMAP = 1,
    PICTYPE_METAFILE = 2,
    PICTYPE_ICON = 3,
};

int32_t pixelsToHimetric(int pixels);
int himetricToPixels(int32_t himetric);

class Picture {
  public:
    Picture() = default;  // no picture: type PICTYPE_NONE, size 0
    // An image as a bitmap or an icon; a null image gives no picture.
    static Picture fromImage(QImage image, int type = PICTYPE_BITMAP);
    // A picture file: .ico and .cur files are icons, every other readable image a bitmap.
    // An empty path gives no picture; a missing file raises runtime error 53, a file that
    // is not a picture 481 ("Invalid picture").
    static Picture load(const QString& path);

    int Type() const { return type_; }
    int32_t Width() const { return pixelsToHimetric(image_.width()); }
    int32_t Height() const { return pixelsToHimetric(image_.height()); }
    int pixelWidth() const { return image_.width(); }
    int pixelHeight() const { return image_.height(); }
    bool isNull() const { return type_ == PICTYPE_NONE; }
    bool isIcon() const { return type_ == PICTYPE_ICON; }
    // ARGB32 (icons keep their transparency; bitmaps are opaque).
    const QImage& image() const { return image_; }

  private:
    QImage image_;
    int type_ = PICTYPE_NONE;
};

// Draws the picture stretched to (x, y, width, height): a bitmap replaces what is there, an
// icon is laid over it through its transparency. No picture draws nothing.
void DrawPicture(DC& dc, const Picture& picture, int x, int y, int width, int height);

}  // namespace gdi
