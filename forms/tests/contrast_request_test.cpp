// Whether the desktop asks for high contrast, by what each desktop's settings
// say, and the X settings manager's theme name read from its wire format.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "contrast/contrast_request.h"
#include "contrast/xsettings.h"
#include "test_support/table_rows.h"

namespace {

using forms::ContrastSettings;
using test_support::PrintTo;

// Theme names and desktop settings are checked by table for whether they ask for high contrast,
// and a theme name is looked up in XSETTINGS bytes. The bytes come from a small builder that
// appends settings in a chosen byte order and keeps the header's count in step. The lookup is
// tried on a well-formed property in both orders, then on copies that are cut short or have a
// damaged byte order or length, where it has to give no value.
struct NameRow {
    std::string Name;
    std::string Theme;
    bool HighContrast;
};

// Both words have to be there, in either order, in either case, joined or parted by a hyphen or a
// blank: "LowContrast" has only one of them and does not count.
const std::vector<NameRow> kNames{
    {"GnomeTheme", "HighContrast", true},
    {"GnomeInverse", "HighContrastInverse", true},
    {"OldGnome", "ContrastHigh", true},
    {"Hyphenated", "Adwaita-high-contrast", true},
    {"KdeScheme", "BreezeHighContrast", true},
    {"Spaced", "High Contrast", true},
    {"Default", "Adwaita", false},
    {"Dark", "Adwaita-dark", false},
    {"ContrastAlone", "LowContrast", false},
    {"Empty", "", false},
};

class ThemeNames : public ::testing::TestWithParam<NameRow> {};

TEST_P(ThemeNames, SayWhetherTheyAreHighContrast) {
    EXPECT_EQ(forms::IsHighContrastName(GetParam().Theme), GetParam().HighContrast)
        << GetParam().Theme;
}

INSTANTIATE_TEST_SUITE_P(Each, ThemeNames, ::testing::ValuesIn(kNames), test_support::RowName());

struct SettingsRow {
    std::string Name;
    // Sources that a row does not name keep their defaults, and the first row shows that the
    // defaults alone ask for nothing.
    ContrastSettings Settings;
    bool Asks;
};

// One source that asks is enough, and another that states no preference does not outvote it: the
// last row has 0 from the portal and still asks.
const std::vector<SettingsRow> kSettings{
    {"NothingRead", {}, false},
    {"PortalHigh", {.PortalContrast = 1}, true},
    {"PortalNoPreference", {.PortalContrast = 0}, false},
    {"GnomeSwitchOn", {.GnomeHighContrast = true}, true},
    {"GnomeSwitchOff", {.GnomeHighContrast = false, .GtkTheme = "Adwaita"}, false},
    {"GnomeTheme", {.GtkTheme = "HighContrast"}, true},
    {"KdeScheme", {.KdeColorScheme = "BreezeHighContrast"}, true},
    {"KdeDefault", {.KdeColorScheme = "BreezeLight"}, false},
    {"XsettingsTheme", {.XsettingsTheme = "HighContrastInverse"}, true},
    {"OneOfSeveral", {.PortalContrast = 0, .XsettingsTheme = "HighContrast"}, true},
};

class DesktopSettings : public ::testing::TestWithParam<SettingsRow> {};

TEST_P(DesktopSettings, AskForHighContrastWhenAnyOneDoes) {
    EXPECT_EQ(forms::AsksForHighContrast(GetParam().Settings), GetParam().Asks);
}

INSTANTIATE_TEST_SUITE_P(Each, DesktopSettings, ::testing::ValuesIn(kSettings),
                         test_support::RowName());

// The XSETTINGS property: byte order, serial, count, then each setting.
class Property {
public:
    // The first byte gives the order of all later numbers, 0 for little-endian and 1 for
    // big-endian, and three unused bytes fill it up to four. With the serial after them, the count
    // lands at offset 8, where Counted() expects it.
    explicit Property(bool bigEndian) : bigEndian_(bigEndian) {
        bytes_ = {static_cast<std::uint8_t>(bigEndian ? 1 : 0), 0, 0, 0};
        Number(7, 4);
        Number(0, 4);  // the count, set as settings come
    }
    Property& Text(const std::string& name, const std::string& value) {
        Head(1, name);
        Number(static_cast<std::uint32_t>(value.size()), 4);
        Padded(value);
        return Counted();
    }
    Property& Integer(const std::string& name, std::uint32_t value) {
        Head(0, name);
        Number(value, 4);
        return Counted();
    }
    Property& Colour(const std::string& name) {
        Head(2, name);
        Number(0, 4);
        Number(0, 4);
        return Counted();
    }
    // A copy, so the bytes outlive the temporary Property that a chain of calls is made on.
    std::vector<std::uint8_t> Bytes() const { return bytes_; }

private:
    // Writes the lowest size bytes of the value: 13 in two bytes is 0D 00 little-endian and 00 0D
    // big-endian.
    void Number(std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (bigEndian_ ? size - 1 - i : i);
            bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    // Zeros fill the text up to a multiple of four: 13 characters get 3 more. The outer remainder
    // keeps a text of 12 from getting 4.
    void Padded(const std::string& text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        bytes_.resize(bytes_.size() + (4 - text.size() % 4) % 4);
    }
    // The length written is that of the bare name, without its padding, so a reader has to round
    // it up to find what follows.
    void Head(std::uint8_t type, const std::string& name) {
        bytes_.push_back(type);
        bytes_.push_back(0);
        Number(static_cast<std::uint32_t>(name.size()), 2);
        Padded(name);
        Number(3, 4);  // last change
    }
    // Has to run once for each setting, as it rewrites the count in place, in the property's own
    // byte order.
    Property& Counted() {
        ++count_;
        const std::size_t at = 8;
        for (int i = 0; i < 4; ++i) {
            const int shift = 8 * (bigEndian_ ? 3 - i : i);
            bytes_[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count_ >> shift);
        }
        return *this;
    }
    bool bigEndian_;
    std::uint32_t count_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// The theme name comes last, behind an integer, a colour and another string, so a reader reaches
// it only by stepping over a value of each type by its right size.
std::vector<std::uint8_t> Desktop(bool bigEndian) {
    return Property(bigEndian)
        .Integer("Net/DoubleClickTime", 400)
        .Colour("Gtk/ColorScheme")
        .Text("Gtk/FontName", "Cantarell 11")
        .Text("Net/ThemeName", "HighContrast")
        .Bytes();
}

TEST(Xsettings, ThemeNameIsFoundPastOtherSettingsInEitherByteOrder) {
    for (const bool bigEndian : {false, true}) {
        EXPECT_EQ(forms::XsettingsString(Desktop(bigEndian), "Net/ThemeName"),
                  std::optional<std::string>("HighContrast"))
            << (bigEndian ? "big-endian" : "little-endian");
    }
    // A name that is not there gives nothing, though a similar one is.
    EXPECT_EQ(forms::XsettingsString(Desktop(false), "Net/IconThemeName"), std::nullopt);
}

TEST(Xsettings, MalformedPropertiesGiveNothing) {
    const std::vector<std::uint8_t> whole = Desktop(false);
    // Cut anywhere before the theme name's last byte, nothing is read past the end.
    for (std::size_t length = 0; length + 4 < whole.size(); ++length) {
        // A vector of its own, whose size ends at the cut, rather than a shorter view of the
        // whole.
        const std::vector<std::uint8_t> cut(whole.begin(),
                                            whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(forms::XsettingsString(cut, "Net/ThemeName"), std::nullopt) << length;
    }
    std::vector<std::uint8_t> badOrder = whole;
    // Neither of the two known byte orders.
    badOrder[0] = 2;
    EXPECT_EQ(forms::XsettingsString(badOrder, "Net/ThemeName"), std::nullopt);
    std::vector<std::uint8_t> huge = Property(false).Text("Net/ThemeName", "x").Bytes();
    // The value's length (after the head, the padded name and the serial), far past the end.
    const std::size_t length = 12 + 4 + 16 + 4;
    // In little-endian order these are the lowest and the highest byte, so the length of 1 becomes
    // 0x7F0000FF, in a property of 44 bytes.
    huge[length] = 0xFF;
    huge[length + 3] = 0x7F;
    EXPECT_EQ(forms::XsettingsString(huge, "Net/ThemeName"), std::nullopt);
}

}  // namespace
