#pragma once
// The visual-style service. There are no desktop visual styles here: the service answers
// "not themed" until something switches a style on (tests do, with a colour-scheme name:
// "NormalColor" for blue, "Metallic" for silver, "HomeStead" for olive; other names draw
// as blue). While a style is on, the parts our controls ask for are drawn in our own
// flat-and-gradient rendering of that scheme:
//   "Button"      part 1 push button (states 1 normal, 2 hot, 3 pressed, 4 disabled,
//                 5 default), part 3 check box (1-4 unchecked, 5-8 checked, 9-12 mixed, each
//                 normal, hot, pressed, disabled; 0 counts as 1);
//   "Header"      part 1 header item (1 normal, 2 hot, 3 pressed);
//   "ExplorerBar" part 1 bar background, 5 and 9 normal and special group backgrounds,
//                 8 and 12 normal and special group heads, 6 and 10 collapse buttons
//                 (arrows up), 7 and 11 expand buttons (arrows down), each 1 normal, 2 hot,
//                 3 pressed.
// Any other class cannot be opened, and any other part is not drawn (E_FAIL).

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>

#include "gdi/dc.h"

namespace gdi {

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = int32_t(0x80004005);

// An open theme class; a plain value, nothing to close.
class Theme {
  public:
    const QString& className() const { return className_; }

  private:
    friend std::optional<Theme> OpenThemeData(QStringView classList);
    explicit Theme(QString className) : className_(std::move(className)) {}
    QString className_;
};

bool IsAppThemed();
bool IsThemeActive();
// The first class of a semicolon-separated list that the style draws; none while not themed.
std::optional<Theme> OpenThemeData(QStringView classList);
// Draws a part into the rectangle, clipped to it (and to `clip` when given); E_FAIL when the
// style is off or the part is not one of the style's.
HRESULT DrawThemeBackground(const Theme& theme, DC& dc, int part, int state, const RECT& rect,
                            const RECT* clip = nullptr);
// The style's file name and colour-scheme name; E_FAIL while not themed.
HRESULT GetCurrentThemeName(QString* fileName, QString* colorName);

// Switches a style on (a colour-scheme name) or off (nullopt), and tells every listener.
void SetVisualStyle(std::optional<QString> colorScheme);
std::optional<QString> currentVisualStyle();
// Called after every switch (the window layer turns it into its theme-change message).
int addVisualStyleListener(std::function<void()> listener);
void removeVisualStyleListener(int id);

// Switches a style on for as long as it lives, then back to what was before.
class ScopedVisualStyle {
  public:
    explicit ScopedVisualStyle(std::optional<QString> colorScheme);
    ~ScopedVisualStyle();
    ScopedVisualStyle(const ScopedVisualStyle&) = delete;
    ScopedVisualStyle& operator=(const ScopedVisualStyle&) = delete;

  private:
    std::optional<QString> previous_;
};

}  // namespace gdi
