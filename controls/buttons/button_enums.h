#pragma once
// The enumerations of the button and progress-bar type library, with their values.

namespace buttons {

// Type of ButtonStyle: the look. The value 8 is accepted too and paints nothing.
enum BackStyleConstants : int {
    sb_w95 = 0,
    sb_w31 = 1,
    sb_XP = 2,
    sb_Java = 3,
    sb_Flat = 4,
    sb_hover = 5,
    sb_Netscape = 6,
    sb_Macintosh = 7,
};
constexpr int kStyleNone = 8;

// Type of ButtonShape.
enum ButtonStyleConstants : int {
    sb_Rectangular = 0,
    sb_LeftDiagonal = 1,
    sb_RightDiagonal = 2,
    sb_FullDiagonal = 3,
    sb_Round3D = 4,
    sb_Round3DFixed = 5,
    sb_RoundFlat = 6,
    sb_CustomFlat = 7,
    sb_Custom3DBorder = 8,
};

enum ButtonModeConstants : int { sb_CommandButton = 0, sb_CheckBox = 1, sb_OptionButton = 2 };

enum CaptionEffectConstants : int { sb_Default = 0, sb_Sunken = 1, sb_Raised = 2 };

enum GradientConstants : int {
    sb_NoGradient = 0,
    sb_Left2Right = 1,
    sb_Right2Left = 2,
    sb_Top2Bottom = 3,
    sb_Bottom2Top = 4,
};

enum HoverLockConstants : int {
    sb_LockTextandBackColor = 0,
    sb_LockTextColorOnly = 1,
    sb_LockBackColorOnly = 2,
    sb_NoLocks = 3,
};

enum ImagePlacementConstants : int {
    sb_LeftEdge = 0,
    sb_LeftOfCaption = 1,
    sb_RightEdge = 2,
    sb_RightOfCaption = 3,
    sb_TopCenter = 4,
    sb_BottomCenter = 5,
};

enum ImageSizeConstants : int {
    sb_16x16 = 0,
    sb_24x24 = 1,
    sb_32x32 = 2,
    sb_Fill_Stretch = 3,
    sb_Fill_ScaleUpDown = 4,
};

enum CustomCickConstants : int {
    sb_cDefault = 0,
    sb_cNorth = 1,
    sb_cNorthEast = 2,
    sb_cNorthWest = 3,
    sb_cSouthEast = 4,
    sb_cSouthWest = 5,
    sb_cEast = 6,
    sb_cSouth = 7,
    sb_cWest = 8,
};

enum FontStyles : int {
    sb_PlainStyle = 0,
    sb_Bold = 2,
    sb_Italic = 4,
    sb_Underline = 8,
    sb_BoldItalic = 6,
    sb_BoldUnderline = 10,
    sb_ItalicUnderline = 12,
    sb_BoldItalicUnderline = 14,
};

// CaptionAlign takes the platform's alignment values.
enum CaptionAlignment : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

// The progress bar's body styles and orientations.
enum cScrolling : int { ccScrollingStandard = 0, ccScrollingSmooth = 1, ccScrollingSearch = 2 };
enum cOrientation : int { ccOrientationHorizontal = 0, ccOrientationVertical = 1 };

}  // namespace buttons
