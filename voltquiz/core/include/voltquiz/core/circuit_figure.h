#pragma once

#include <cstdint>
#include <span>

// A circuit drawing built into the program: the complete bytes of its .bmp file, left for the
// window layer to decode, and the picture size that the page layout relies on.
struct CircuitFigure {
    std::span<const std::uint8_t> BitmapBytes;
    int Width;
    int Height;
};
