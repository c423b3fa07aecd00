#pragma once
// The records of the tab control: one tab with its caption, drawn rectangle, contained
// controls, enabled flag, access key and picture, and the contained controls of a tab as an
// ordered list keyed by control key.

#include <QList>
#include <QString>
#include <cstdint>

#include "gdi/picture.h"

namespace tabs {

enum Style : int32_t { xStyleTabbedDialog = 0, xStylePropertyPages = 1 };
enum Theme : int32_t {
    xThemeWin9x = 0,
    xThemeWinXP = 1,
    xThemeVS2003 = 2,
    xThemeRTabs = 3,
    xThemeOD = 4
};
enum PictureAlign : int32_t {
    xAlignLeftEdge = 0,
    xAlignRightEdge = 1,
    xAlignLeftOfCaption = 2,
    xAlignRightOfCaption = 3
};
enum PictureSize : int32_t { xSizeSmall = 0, xSizeLarge = 1 };

// One contained control of a tab: its key and the TabStop it had while in view.
struct ControlDetails {
    QString ControlID;
    bool TabStop = false;
};

// The contained controls of one tab in the order they were added; keys match without case.
class ControlList {
  public:
    int count() const { return int(items_.size()); }
    bool isEmpty() const { return items_.isEmpty(); }
    const ControlDetails& at(int i) const { return items_[i]; }
    const ControlDetails* find(const QString& key) const;
    bool contains(const QString& key) const { return find(key) != nullptr; }
    // A key already in the list keeps its first entry.
    void add(const ControlDetails& details);
    void remove(const QString& key);
    void clear() { items_.clear(); }

  private:
    int indexOf(const QString& key) const;
    QList<ControlDetails> items_;
};

struct TabInfo {
    QString Caption;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    ControlList Controls;
    bool Enabled = true;
    int16_t AccessKey = 0;
    gdi::Picture Picture;
};

// The access character of a caption as the upper-cased character code after its last single
// "&" ("&&" is a literal ampersand); 0 when it marks none, also for a caption ending in "&".
int16_t accessKeyOf(const QString& caption);

}  // namespace tabs
