#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA pixels, rows top to bottom (a screenshot).
struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    Color GetPixel(int x, int y) const;
};

// Writes an image as a PNG; false (with an error logged, and said in `error` when given) when it cannot.
bool WritePng(const std::string& path, const PixelImage& image, std::string* error = nullptr);

} // namespace engine
