/*
 * Holds texture pixels in memory and tells the GPU side what to refresh or free. Pixel writes
 * touch only memory; Apply raises the version, which asks for an upload. A texture takes its id
 * from a mutex-guarded counter, and its destructor queues that id until the matching Take function
 * collects it.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {
namespace gpu {
namespace {
std::mutex g_mutex;
std::vector<std::uint32_t> g_textures, g_meshes;
std::uint32_t g_next = 1;
} // namespace

// Textures and meshes draw on this one counter; it starts at 1, so 0 is not the first id.
std::uint32_t NextResourceId() {
    std::lock_guard lock(g_mutex);
    return g_next++;
}
void ReleaseTexture(std::uint32_t id) {
    std::lock_guard lock(g_mutex);
    g_textures.push_back(id);
}
void ReleaseMesh(std::uint32_t id) {
    std::lock_guard lock(g_mutex);
    g_meshes.push_back(id);
}
std::vector<std::uint32_t> TakeReleasedTextures() {
    std::lock_guard lock(g_mutex);
    // The swap under the lock empties the queue, so a released id is handed over once.
    return std::exchange(g_textures, {});
}
std::vector<std::uint32_t> TakeReleasedMeshes() {
    std::lock_guard lock(g_mutex);
    return std::exchange(g_meshes, {});
}
} // namespace gpu

namespace {
// Clamps first, then adds 0.5 to round: 0.5 becomes 128 and 1.7 becomes 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
} // namespace

// The size is raised to at least 1x1 and the bytes start at 255, whereas Resize refills them with
// 0 and drops the old image.
Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format),
      pixels_(static_cast<std::size_t>(width_ * height_ * bytesPerPixel()), 255), id_(gpu::NextResourceId()) {}

Texture2D::~Texture2D() { gpu::ReleaseTexture(id_); }

void Texture2D::Resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(static_cast<std::size_t>(width_ * height_ * bytesPerPixel()), 0);
    Apply();
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // In an RGBA32 texture 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    std::uint8_t* p = &pixels_[static_cast<std::size_t>((y * width_ + x) * bytesPerPixel())];
    if (format_ == TextureFormat::Alpha8) {
        p[0] = ToByte(c.a);
        return;
    }
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Texture2D::GetPixel(int x, int y) const {
    // Unlike SetPixel, which ignores coordinates outside, a read takes the nearest edge pixel.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = &pixels_[static_cast<std::size_t>((y * width_ + x) * bytesPerPixel())];
    if (format_ == TextureFormat::Alpha8) return {1, 1, 1, p[0] / 255.f};
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

std::shared_ptr<Texture2D> Texture2D::Solid(const Color& c, int size) {
    auto t = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, c);
    return t;
}

const std::shared_ptr<Texture2D>& Texture2D::white() {
    static const std::shared_ptr<Texture2D> w = [] {
        auto t = Solid(Color::white());
        t->name = "white";
        return t;
    }();
    return w;
}

} // namespace engine
