#pragma once
// A window's design as data: one row per control, in creation order, from
// which TForm builds the window. Rows name their parent; "" is the form.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "forms/types.h"

enum class ControlKind {
    Label,
    Button,
    BitBtn,
    Edit,
    RadioButton,
    RadioGroup,
    GroupBox,
    Panel,
    PageControl,
    TabSheet,
    Image,
};

// A picture is either bytes in memory (BMP, PNG, SVG) or a resource path of
// the program (":/..."); the layer decodes it when it is first painted.
struct TPictureSource {
    std::span<const std::uint8_t> Bytes{};
    std::string_view Resource{};
    // An SVG drawing of the same picture, drawn instead where a pixel of the
    // design covers more than one pixel of the screen.
    std::span<const std::uint8_t> Drawing{};
};

struct ControlDesign {
    std::string_view Name{};
    ControlKind Kind = ControlKind::Label;
    std::string_view Parent{};
    TRect Bounds{};
    std::string_view Text{};
    std::optional<TFont> Font{};    // none: the parent's font
    std::optional<TColor> Color{};  // none: the parent's colour
    int TabOrder = -1;              // -1: no place in the tab order
    // Labels: size to the text on one line (AutoSize), or wrap within the width
    // growing in height (AutoSize and WordWrap), or keep the size (neither).
    bool AutoSize = true;
    bool WordWrap = false;
    bool Checked = false;                   // radio buttons
    std::vector<std::string_view> Items{};  // radio groups
    TAlign Align = alNone;                  // panels
    int Margin = 0;                         // panels: space between edge and contents
    TBitBtnKind BitBtnKind = bkCustom;
    TPictureSource Picture{};         // images
    bool Proportional = false;        // images: shrink keeping proportions
    std::string_view FocusControl{};  // labels: the field this label captions
    // What a screen reader says for the control where its caption is a symbol,
    // a picture or needs context; none: the caption. Tab sheets: their tab.
    std::string_view AccessibleName{};
    std::string_view AccessibleDescription{};
    bool Announced = false;  // labels: every new caption is spoken at once
};

struct FormDesign {
    std::string_view Name{};
    std::string_view Caption{};
    TRect Bounds{};            // screen position; outer size unless ClientSized
    bool ClientSized = false;  // Bounds' size is the client area
    TPosition Position = poDesigned;
    TBorderStyle BorderStyle = bsSizeable;
    TColor Color = clBtnFace;
    TFont Font{};
    std::vector<std::string_view> Icon{};  // resource paths of the icon's sizes
    std::vector<ControlDesign> Controls{};
    // The labels whose captions, read in this order, say what the window asks
    // or tells; a screen reader reads those showing when the window appears
    // (on pages: the page shown).
    std::vector<std::string_view> DescribedBy{};
};
