/*
 * Converts between Qt keys and virtual-key codes and packs the lParam of key messages. Digits,
 * letters, keypad digits and function keys are converted by arithmetic on contiguous ranges; other
 * keys are looked up in constant tables scanned from the top, so the order of entries decides
 * which one answers when a code appears twice. The virtual-key code drives the rest:
 * typedCharacters classifies a key by it, and the lParam functions derive the scan code from it.
 */
#include "window/keys.h"

#include <array>

namespace wnd {
namespace {

// One row serves three lookups: Qt key to code, code to Qt key, and code to scan code. The
// extended mark is bit 8 of scanCode, so 0x14B for the left arrow means scan code 0x4B with the
// extended flag.
struct KeyEntry {
    int qtKey;
    uint32_t virtualKey;
    uint32_t scanCode;  // with 0x100 for an extended key
};

// Keys whose virtual-key code is not their character's code; the first entry for a code is
// the Qt key it maps back to.
constexpr std::array kKeys{
    KeyEntry{Qt::Key_Backspace, 0x08, 0x0E},    KeyEntry{Qt::Key_Tab, 0x09, 0x0F},
    KeyEntry{Qt::Key_Backtab, 0x09, 0x0F},      KeyEntry{Qt::Key_Clear, 0x0C, 0x4C},
    KeyEntry{Qt::Key_Return, 0x0D, 0x1C},       KeyEntry{Qt::Key_Enter, 0x0D, 0x11C},
    KeyEntry{Qt::Key_Shift, 0x10, 0x2A},        KeyEntry{Qt::Key_Control, 0x11, 0x1D},
    KeyEntry{Qt::Key_Alt, 0x12, 0x38},          KeyEntry{Qt::Key_Pause, 0x13, 0x45},
    KeyEntry{Qt::Key_CapsLock, 0x14, 0x3A},     KeyEntry{Qt::Key_Escape, 0x1B, 0x01},
    KeyEntry{Qt::Key_Space, 0x20, 0x39},        KeyEntry{Qt::Key_PageUp, 0x21, 0x149},
    KeyEntry{Qt::Key_PageDown, 0x22, 0x151},    KeyEntry{Qt::Key_End, 0x23, 0x14F},
    KeyEntry{Qt::Key_Home, 0x24, 0x147},        KeyEntry{Qt::Key_Left, 0x25, 0x14B},
    KeyEntry{Qt::Key_Up, 0x26, 0x148},          KeyEntry{Qt::Key_Right, 0x27, 0x14D},
    KeyEntry{Qt::Key_Down, 0x28, 0x150},        KeyEntry{Qt::Key_Print, 0x2C, 0x137},
    KeyEntry{Qt::Key_Insert, 0x2D, 0x152},      KeyEntry{Qt::Key_Delete, 0x2E, 0x153},
    KeyEntry{Qt::Key_Meta, 0x5B, 0x15B},        KeyEntry{Qt::Key_Menu, 0x5D, 0x15D},
    KeyEntry{Qt::Key_NumLock, 0x90, 0x145},     KeyEntry{Qt::Key_ScrollLock, 0x91, 0x46},
    KeyEntry{Qt::Key_Semicolon, 0xBA, 0x27},    KeyEntry{Qt::Key_Colon, 0xBA, 0x27},
    KeyEntry{Qt::Key_Equal, 0xBB, 0x0D},        KeyEntry{Qt::Key_Plus, 0xBB, 0x0D},
    KeyEntry{Qt::Key_Comma, 0xBC, 0x33},        KeyEntry{Qt::Key_Less, 0xBC, 0x33},
    KeyEntry{Qt::Key_Minus, 0xBD, 0x0C},        KeyEntry{Qt::Key_Underscore, 0xBD, 0x0C},
    KeyEntry{Qt::Key_Period, 0xBE, 0x34},       KeyEntry{Qt::Key_Greater, 0xBE, 0x34},
    KeyEntry{Qt::Key_Slash, 0xBF, 0x35},        KeyEntry{Qt::Key_Question, 0xBF, 0x35},
    KeyEntry{Qt::Key_QuoteLeft, 0xC0, 0x29},    KeyEntry{Qt::Key_AsciiTilde, 0xC0, 0x29},
    KeyEntry{Qt::Key_BracketLeft, 0xDB, 0x1A},  KeyEntry{Qt::Key_BraceLeft, 0xDB, 0x1A},
    KeyEntry{Qt::Key_Backslash, 0xDC, 0x2B},    KeyEntry{Qt::Key_Bar, 0xDC, 0x2B},
    KeyEntry{Qt::Key_BracketRight, 0xDD, 0x1B}, KeyEntry{Qt::Key_BraceRight, 0xDD, 0x1B},
    KeyEntry{Qt::Key_Apostrophe, 0xDE, 0x28},   KeyEntry{Qt::Key_QuoteDbl, 0xDE, 0x28},
};

// Scan codes of the digit row '1'..'9','0', the letters 'A'..'Z' and the keypad's digits.
constexpr std::array<uint32_t, 10> kDigitScan{0x0B, 0x02, 0x03, 0x04, 0x05,
                                              0x06, 0x07, 0x08, 0x09, 0x0A};
constexpr std::array<uint32_t, 26> kLetterScan{0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                               0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                               0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
constexpr std::array<uint32_t, 10> kKeypadScan{0x52, 0x4F, 0x50, 0x51, 0x4B,
                                               0x4C, 0x4D, 0x47, 0x48, 0x49};
constexpr uint32_t kNumpad0 = 0x60;
constexpr uint32_t kF1 = 0x70;
// Keypad operators * + - . / and their scan codes.
constexpr std::array kKeypadOperators{
    KeyEntry{Qt::Key_Asterisk, 0x6A, 0x37}, KeyEntry{Qt::Key_Plus, 0x6B, 0x4E},
    KeyEntry{Qt::Key_Minus, 0x6D, 0x4A},    KeyEntry{Qt::Key_Period, 0x6E, 0x53},
    KeyEntry{Qt::Key_Slash, 0x6F, 0x135},
};

uint32_t scanCode(uint32_t vk) {
    // The digit tables are indexed by the digit's value, so '0' gives 0x0B and '1' gives 0x02.
    if (vk >= '0' && vk <= '9') return kDigitScan[vk - '0'];
    if (vk >= 'A' && vk <= 'Z') return kLetterScan[vk - 'A'];
    if (vk >= kNumpad0 && vk <= kNumpad0 + 9) return kKeypadScan[vk - kNumpad0];
    // F1 to F10 run from 0x3B to 0x44, while F11 and F12 are 0x57 and 0x58. F13 to F24 match no
    // range or table entry and end with scan code 0.
    if (vk >= kF1 && vk <= kF1 + 9) return 0x3B + (vk - kF1);
    if (vk == kF1 + 10 || vk == kF1 + 11) return 0x57 + (vk - kF1 - 10);
    for (const auto& e : kKeypadOperators)
        if (e.virtualKey == vk) return e.scanCode;
    for (const auto& e : kKeys)
        if (e.virtualKey == vk) return e.scanCode;
    return 0;
}

// Bit 0 is a repeat count of 1. For the left arrow, 0x25, the scan code 0x14B puts 0x4B in bits 16
// to 23 and sets bit 24, so a first press gives 0x014B0001 and a release 0xC14B0001. The bits are
// combined as unsigned 32-bit before widening, so bit 31 does not make the result negative.
int64_t keyLParam(uint32_t vk, uint32_t stateBits) {
    const uint32_t scan = scanCode(vk);
    return static_cast<int64_t>(1u | ((scan & 0xFFu) << 16) | ((scan & 0x100u) ? 1u << 24 : 0u) |
                                stateBits);
}

}  // namespace

uint32_t virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Tested first because Qt gives keypad and main keys the same key values: Key_5 becomes 0x65
    // with the modifier and 0x35 without it. Keypad keys that match neither test, such as Enter,
    // go on to the general lookups.
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return kNumpad0 + static_cast<uint32_t>(qtKey - Qt::Key_0);
        for (const auto& e : kKeypadOperators)
            if (e.qtKey == qtKey) return e.virtualKey;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<uint32_t>(qtKey);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<uint32_t>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return kF1 + static_cast<uint32_t>(qtKey - Qt::Key_F1);
    for (const auto& e : kKeys)
        if (e.qtKey == qtKey) return e.virtualKey;
    return 0;
}

// The keypad modifier is not part of the result: 0x65 and 0x35 both give Key_5.
int qtKeyFromVirtualKey(uint32_t vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return static_cast<int>(vk);
    if (vk >= kNumpad0 && vk <= kNumpad0 + 9) return Qt::Key_0 + static_cast<int>(vk - kNumpad0);
    if (vk >= kF1 && vk < kF1 + 24) return Qt::Key_F1 + static_cast<int>(vk - kF1);
    for (const auto& e : kKeypadOperators)
        if (e.virtualKey == vk) return e.qtKey;
    // Shifted characters stand after their unshifted partners in the table, so 0xBA gives
    // Key_Semicolon even if the code came from Key_Colon, and 0x09 gives Key_Tab.
    for (const auto& e : kKeys)
        if (e.virtualKey == vk) return e.qtKey;
    return Qt::Key_unknown;
}

QString typedCharacters(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    constexpr uint32_t kPageUp = 0x21, kHelp = 0x2F;
    const uint32_t vk = virtualKeyFromQt(qtKey, modifiers);
    // Space, 0x20, lies just below the range and keeps its text, as do keypad digits from 0x60 and
    // the keypad's period, 0x6E. A key without a virtual-key code has 0 here and keeps its text
    // too.
    const bool editingKey = vk >= kPageUp && vk <= kHelp;
    const bool functionKey = vk >= kF1 && vk < kF1 + 24;
    return editingKey || functionKey ? QString() : text;
}

int64_t keyDownLParam(uint32_t vk, bool repeat) {
    return keyLParam(vk, repeat ? 1u << 30 : 0u);
}

int64_t keyUpLParam(uint32_t vk) {
    return keyLParam(vk, (1u << 30) | (1u << 31));
}

}  // namespace wnd
