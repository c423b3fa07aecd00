#pragma once
// The explorer bar's group and item records and the enumerations of its interface.

#include <QString>
#include <cstdint>
#include <vector>

#include "gdi/picture.h"
#include "gdi/types.h"

namespace explorerbar {

enum WindowStates : int32_t { Expanded = 0, Collapsed = 1, Fixed = 2 };
enum class Animations : int32_t { None = 0, Slow = 1, Medium = 2, Fast = 3 };
enum class ButtonHeights : int32_t { Low = 0, High = 1 };

enum GroupTypes : int32_t { BlankGroup = 0, NormalGroup = 1, SpecialGroup = 2, DetailGroup = 3 };
enum HeaderStates : int32_t { HeaderNormal = 1, HeaderHot = 2, HeaderPressed = 3 };
enum ItemStates : int32_t { BlankItem = 0, ItemNormal = 1, ItemHot = 2 };

struct ExplorerItem {
    int32_t ItemState = BlankItem;
    gdi::RECT HitRect;  // pixels of the item panel
    QString Caption;    // a TAB splits it into a left and a right part
    bool CaptionFits = false;
    QString Tag;
    QString ToolTipText;
    bool IsHyperlink = false;
    bool Active = false;
    gdi::Picture SmallIcon;
};

struct ExplorerGroup {
    uint64_t Id = 0;  // the record's identity while its index moves; 0 for the blank record
    int32_t GroupType = BlankGroup;
    int32_t HeaderState = 0;
    gdi::Picture BigIcon;
    QString Title;
    bool TitleFits = false;
    QString ToolTipText;
    std::vector<ExplorerItem> Items = std::vector<ExplorerItem>(1);  // never empty
    gdi::Picture ItemsBackground;
    int16_t ItemCount = 0;
    gdi::Picture DetailPicture;
    QString DetailTitle;
    QString DetailCaption;
    int32_t WindowState = Expanded;
};

}  // namespace explorerbar
