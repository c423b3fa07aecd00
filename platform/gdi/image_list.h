#pragma once
// An image list: images of one size, reached by a 1-based index or a key (keys compare
// without regard to case), drawn into a device context in the list's drawing styles.

#include <QString>
#include <vector>

#include "gdi/dc.h"
#include "gdi/picture.h"

namespace gdi {

enum ImageDrawStyle : int {
    imlNormal = 0,       // as it is (an icon through its transparency)
    imlTransparent = 1,  // pixels of the mask colour left out (while UseMaskColor)
    imlSelected = 2,     // transparent, dithered with the highlight colour
    imlFocus = 3,        // transparent, striped with the highlight colour
};

// Runtime errors of the list.
namespace imlerr {
constexpr int IndexOutOfBounds = 35600;
constexpr int ElementNotFound = 35601;
constexpr int KeyNotUnique = 35602;
constexpr int ImageSizeFixed = 35611;  // the size cannot change while the list has images
}  // namespace imlerr

class ImageList {
  public:
    struct ListImage {
        int Index = 0;
        QString Key;
        Picture picture;  // at the list's size
    };

    int ImageWidth() const { return width_; }
    int ImageHeight() const { return height_; }
    // Only while the list is empty (error 35611 otherwise); 0 lets the first image decide.
    void setImageSize(int width, int height);
    COLORREF MaskColor() const { return maskColor_; }
    void setMaskColor(COLORREF color) { maskColor_ = color; }
    bool UseMaskColor() const { return useMaskColor_; }
    void setUseMaskColor(bool use) { useMaskColor_ = use; }

    int Count() const { return int(images_.size()); }
    // Adds the picture scaled to the list's size and returns its index. A key already in use
    // raises 35602; no picture raises 380 (invalid property value).
    int Add(const Picture& picture, const QString& key = {});
    // Removes one image; the ones after it move down by one index.
    void Remove(int index);
    void Clear() { images_.clear(); }

    // Bad indexes raise 35600 and unknown keys 35601.
    const ListImage& item(int index) const;
    const ListImage& item(const QString& key) const;

    // Draws the image with its top-left corner at (x, y) pixels.
    void Draw(DC& dc, int index, int x, int y, int style = imlNormal) const;

  private:
    int width_ = 0;
    int height_ = 0;
    COLORREF maskColor_ = RGB(192, 192, 192);
    bool useMaskColor_ = true;
    std::vector<ListImage> images_;
};

}  // namespace gdi
