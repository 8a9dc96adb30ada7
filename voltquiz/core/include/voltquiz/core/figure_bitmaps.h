#pragma once

#include <cstdint>
#include <span>

// Defined by sources generated at build time from figures/*.bmp and figures/*.svg, so the
// pictures travel inside the program and nothing is read from disk at run time.
std::span<const std::uint8_t> Page1FigureBitmap();
std::span<const std::uint8_t> Page4FigureBitmap();
// The drawings (SVG text) that the bitmaps were made from.
std::span<const std::uint8_t> Page1FigureDrawing();
std::span<const std::uint8_t> Page4FigureDrawing();
