#pragma once
// Screen metrics as the system reports them: the screen's size and the sizes of borders,
// scroll bars and icons at 96 dots per inch, and the lines one wheel notch scrolls. Tests pin
// them with ScopedMetrics.

#include <cstdint>
#include <map>
#include <optional>

namespace wnd {

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;

// The metric's value; 0 for an index the system does not know. The screen's size is the
// primary screen's, the others the classic values.
int GetSystemMetrics(int index);
// The lines one notch of the wheel scrolls (3 unless the desktop says otherwise).
uint32_t WheelScrollLines();

// Replaces metrics for as long as it lives (scopes nest; the innermost wins).
class ScopedMetrics {
  public:
    explicit ScopedMetrics(std::map<int, int> metrics, std::optional<uint32_t> wheelLines = {});
    ~ScopedMetrics();
    ScopedMetrics(const ScopedMetrics&) = delete;
    ScopedMetrics& operator=(const ScopedMetrics&) = delete;

  private:
    friend int GetSystemMetrics(int);
    friend uint32_t WheelScrollLines();
    std::map<int, int> metrics_;
    std::optional<uint32_t> wheelLines_;
    ScopedMetrics* outer_;
};

}  // namespace wnd
