#pragma once

#include <cstdint>
#include <span>

// Defined by sources generated at build time from figures/*.bmp, so the pictures travel inside
// the program and nothing is read from disk at run time.
std::span<const std::uint8_t> Page1FigureBitmap();
std::span<const std::uint8_t> Page4FigureBitmap();
