#pragma once
// Twips and pixels: 1440 twips to the inch, 15 twips per pixel at 96 dots per inch. Tests
// may pin another resolution.

namespace rt {

int twipsPerPixelX();
int twipsPerPixelY();
// Sets both (15 at 96 dpi, 12 at 120 dpi); 0 restores 15.
void setTwipsPerPixel(int twips);

int TwipsToPixelsX(double twips);  // rounded halves to even
int TwipsToPixelsY(double twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);

}  // namespace rt
