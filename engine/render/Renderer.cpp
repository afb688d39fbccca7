/*
 * Holds what renderers have in common: registration with the render system, the visibility stamp,
 * a cached world matrix and the material slots. Enabling a renderer registers it, and its Collect
 * calls MarkVisible, which isVisible later compares with the current frame number. materials_ and
 * owned_ run in parallel: a false flag means the slot is shared and gets copied before it is
 * handed out for editing. The default materials are built on first use and fill in for empty
 * slots.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool CameraContext::SphereVisible(const Vector3& c, float radius) const {
    // The planes are normalised, so the sum is a signed distance: with radius 2, a centre 1.5
    // outside a plane still passes and one 2.5 outside fails. A sphere near a frustum corner may
    // pass although it is out of view.
    for (const Vector4& p : planes)
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) return false;
    return true;
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::InternalEnable() { World::Current().Get<RenderSystem>().Register(this); }

void Renderer::InternalDisable() {
    if (auto* rs = World::Current().Find<RenderSystem>()) rs->Unregister(this);
}

bool Renderer::isVisible() const {
    const auto* rs = World::Current().Find<RenderSystem>();
    // Zero means not drawn yet. Without that test, a new renderer would count as visible before
    // the first frame, when framesBuilt() is zero too.
    return rs && visibleFrame_ != 0 && visibleFrame_ == rs->framesBuilt();
}

void Renderer::MarkVisible() {
    if (auto* rs = World::Current().Find<RenderSystem>()) visibleFrame_ = rs->framesBuilt();
}

const Matrix4x4& Renderer::worldMatrix() {
    const Transform* t = transform();
    // The stamp starts at the largest 64-bit value, so the first call computes the matrix. The
    // returned reference is to the cache and changes with a later refresh.
    if (t->changeStamp() != matrixStamp_) {
        matrix_ = t->localToWorldMatrix();
        matrixStamp_ = t->changeStamp();
    }
    return matrix_;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    // A static empty pointer, so that the returned reference stays valid when there are no slots.
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        // Only the first slot changes; clearing its flag makes the next material() call copy the
        // new material.
        materials_[0] = std::move(m);
        owned_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    owned_.assign(materials_.size(), false);
}

Material* Renderer::material() {
    if (materials_.empty()) SetSharedMaterial(nullptr);
    if (!owned_[0]) {
        // An empty slot is filled with a copy of the lit default, so edits do not reach the shared
        // default itself.
        const std::shared_ptr<Material>& src = materials_[0] ? materials_[0] : DefaultMaterials::Lit();
        auto copy = std::make_shared<Material>(*src);
        copy->name = src->name + " (Instance)";
        materials_[0] = std::move(copy);
        owned_[0] = true;
    }
    return materials_[0].get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    SetSharedMaterial(std::move(m));
    // Marked as owned without copying, so material() returns this very object and edits show
    // wherever else it is used.
    owned_[0] = true;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    // Slots already owned are kept, so repeated calls return the same copies. Unlike material(),
    // an empty list stays empty.
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (owned_[i]) continue;
        const std::shared_ptr<Material>& src = materials_[i] ? materials_[i] : DefaultMaterials::Lit();
        auto copy = std::make_shared<Material>(*src);
        copy->name = src->name + " (Instance)";
        materials_[i] = std::move(copy);
        owned_[i] = true;
    }
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    owned_.assign(materials_.size(), true);
}

namespace DefaultMaterials {
namespace {
std::shared_ptr<Material> Make(const char* name, const char* shader) {
    auto m = std::make_shared<Material>(shader);
    m->name = name;
    return m;
}

// A soft round spot: full in the middle, fading to nothing at the edge.
std::shared_ptr<Texture2D> SoftSpot(int size) {
    auto tex = std::make_shared<Texture2D>(size, size);
    tex->wrapMode = TextureWrapMode::Clamp;
    const float half = size / 2.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Falls from 1 at the centre to 0 at distance half, then is smoothed: at half the
            // radius the alpha stays 0.5, at three quarters 0.25 becomes about 0.16.
            const float a = std::clamp(1.f - std::hypot(x + 0.5f - half, y + 0.5f - half) / half, 0.f, 1.f);
            tex->SetPixel(x, y, {1, 1, 1, a * a * (3 - 2 * a)});
        }
    return tex;
}
} // namespace

const std::shared_ptr<Material>& Lit() {
    // One instance for the whole program, so changing it affects every renderer that falls back to
    // it.
    static const std::shared_ptr<Material> m = Make("Default-Material", "Standard");
    return m;
}
const std::shared_ptr<Material>& Sprite() {
    static const std::shared_ptr<Material> m = Make("Sprites-Default", "Sprites/Default");
    return m;
}
const std::shared_ptr<Material>& Particle() {
    static const std::shared_ptr<Material> m = [] {
        auto x = Make("Default-Particle", "Particles/Standard Unlit");
        x->SetMainTexture(SoftSpot(32));
        return x;
    }();
    return m;
}
const std::shared_ptr<Material>& Line() {
    static const std::shared_ptr<Material> m = Make("Default-Line", "Sprites/Default");
    return m;
}
} // namespace DefaultMaterials

} // namespace engine
