/*
 * Reads single pixels of an in-memory RGBA image and encodes such an image as a PNG through
 * stb_image_write. WritePng opens the file itself and hands ToFile to the encoder as its callback,
 * then judges success after closing the stream.
 */
#include "engine/render/PixelImage.h"

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

Color PixelImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    // Four bytes a pixel: in an image 10 wide, (3, 2) starts at byte 92.
    const std::uint8_t* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

namespace {
void ToFile(void* file, void* data, int size) {
    std::fwrite(data, 1, static_cast<std::size_t>(size), static_cast<std::FILE*>(file));
}
} // namespace

bool WritePng(const std::string& path, const PixelImage& image, std::string* error) {
    const auto fail = [&](std::string why) {
        Debug::LogError("Screenshot: {0}", why);
        if (error) *error = std::move(why);
        return false;
    };
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width * image.height * 4))
        return fail("no image to write to " + path);
    // Our own file, so that a failure can say why (a missing folder, a directory in the way).
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return fail("cannot write " + path + ": " + std::strerror(errno));
    const bool encoded = stbi_write_png_to_func(ToFile, f, image.width, image.height, 4, image.pixels.data(),
                                                image.width * 4) != 0;
    const bool written = !std::ferror(f);
    // Closing flushes buffered bytes, so a full disk may show only here. It comes first in the
    // test so that the file is closed on every path, before a partial one is removed.
    if (std::fclose(f) != 0 || !encoded || !written) {
        std::remove(path.c_str());
        return fail("cannot write " + path);
    }
    return true;
}

} // namespace engine
