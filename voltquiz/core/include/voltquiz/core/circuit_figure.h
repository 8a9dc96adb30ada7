#pragma once

#include <cstdint>
#include <span>

// A circuit drawing built into the program: the complete bytes of its .bmp file, left for the
// window layer to decode, and the picture size that the page layout relies on; and the SVG
// drawing the bitmap was made from, for screens of more pixels per inch.
struct CircuitFigure {
    std::span<const std::uint8_t> BitmapBytes;
    std::span<const std::uint8_t> DrawingBytes;
    int Width;
    int Height;
};
