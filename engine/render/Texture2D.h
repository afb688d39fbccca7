#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextureFormat { RGBA32, Alpha8 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

// Pixels in memory, rows bottom to top. The GPU copy is refreshed when `version()` changes (Apply).
class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // A texture filled with one colour.
    static std::shared_ptr<Texture2D> Solid(const Color& c, int size = 4);
    // The shared 4x4 white texture that untextured draws sample.
    static const std::shared_ptr<Texture2D>& white();

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::RGBA32 ? 4 : 1; }
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    // Marks the pixels changed so that the next frame uploads them.
    void Apply() { ++version_; }
    void Resize(int width, int height);

    std::uint32_t id() const { return id_; }
    std::uint32_t version() const { return version_; }

private:
    int width_, height_;
    TextureFormat format_;
    std::vector<std::uint8_t> pixels_;
    std::uint32_t id_;
    std::uint32_t version_ = 1;
};

// GPU resources whose owners are gone; the backend frees them at the start of its next frame.
namespace gpu {
std::vector<std::uint32_t> TakeReleasedTextures();
std::vector<std::uint32_t> TakeReleasedMeshes();
void ReleaseTexture(std::uint32_t id);
void ReleaseMesh(std::uint32_t id);
std::uint32_t NextResourceId();
} // namespace gpu

} // namespace engine
