#pragma once
// Plain value types shared by the designs and the controls: colours, fonts,
// rectangles, events and the enumerations of forms and controls.

#include <cstdint>
#include <functional>
#include <string_view>

class TObject {
public:
    virtual ~TObject() = default;
};

// A colour is either an RGB value or one of the system's colours, which the
// layer takes from the platform's palette when a control is built.
class TColor {
public:
    enum class System : std::uint8_t { None, WindowText, BtnFace, MenuBar, Window, HighlightText };

    constexpr TColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : red_(red), green_(green), blue_(blue) {}
    constexpr explicit TColor(System system) : system_(system) {}

    constexpr bool IsSystem() const { return system_ != System::None; }
    constexpr System SystemColor() const { return system_; }
    constexpr std::uint8_t Red() const { return red_; }
    constexpr std::uint8_t Green() const { return green_; }
    constexpr std::uint8_t Blue() const { return blue_; }
    constexpr bool operator==(const TColor&) const = default;

private:
    System system_ = System::None;
    std::uint8_t red_ = 0;
    std::uint8_t green_ = 0;
    std::uint8_t blue_ = 0;
};

inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clMaroon{128, 0, 0};
inline constexpr TColor clMoneyGreen{192, 220, 192};
inline constexpr TColor clWindowText{TColor::System::WindowText};
inline constexpr TColor clBtnFace{TColor::System::BtnFace};
inline constexpr TColor clMenuBar{TColor::System::MenuBar};
inline constexpr TColor clWindow{TColor::System::Window};
inline constexpr TColor clHighlightText{TColor::System::HighlightText};

enum TFontStyle : std::uint8_t { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };
constexpr TFontStyle operator|(TFontStyle a, TFontStyle b) {
    return static_cast<TFontStyle>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// Height is the character height in pixels at 96 dpi, without internal leading.
// The character set of the original designs is not kept: every face used is
// mapped to an installed face with Cyrillic letters.
struct TFont {
    std::string_view Name{};
    int Height = 11;
    TFontStyle Style = fsNone;
    TColor Color = clWindowText;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

enum TBorderStyle { bsSizeable, bsDialog };
enum TPosition { poDesigned, poDesktopCenter, poScreenCenter };
enum TAlign { alNone, alClient, alBottom };
enum TBitBtnKind { bkCustom, bkCancel };
enum TModalResult { mrNone = 0, mrCancel = 2 };

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the character that the keystroke produces (13 Enter, 8 Backspace,
// 1..26 Ctrl+letter, otherwise the Unicode code point); a handler may replace
// it, and setting it to 0 drops the keystroke.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;
