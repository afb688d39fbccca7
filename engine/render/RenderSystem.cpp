/*
 * Turns the registered cameras, lights, renderers and outlines into a RenderFrame and hands it to
 * the backend. Two world hooks drive it: Simulate advances the time-dependent renderers, then
 * Render builds the frame, lets the backend draw it, runs the after-render callbacks and presents.
 * BuildFrame settles the screen size and lighting first, then fills one view per camera in depth
 * order, and the overlay last. framesBuilt_ doubles as the stamp by which renderers record that
 * they were drawn, so it has to advance before a view collects.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

RenderSystem::RenderSystem(World& world) : world_(world), backend_(std::make_unique<NullRenderBackend>()) {
    // After LateUpdate and the camera rigs, so that trails and particles follow where things ended up.
    simulateHook_ = world.AddHook(FramePhase::PostLateUpdate, 100, [this] { Simulate(); });
    renderHook_ = world.AddHook(FramePhase::Render, 0, [this] { Render(); });
}

// Both hooks capture this, so they must be gone before the object is.
RenderSystem::~RenderSystem() {
    world_.RemoveHook(simulateHook_);
    world_.RemoveHook(renderHook_);
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // A null argument puts the null backend back, so backend_ can be used without a null check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

// ---------------------------------------------------------------- registry

void RenderSystem::Register(Renderer* r) {
    // registryIndex_ is the renderer's slot in renderers_, or -1 while unregistered, which makes a
    // second registration a no-op.
    if (r->registryIndex_ >= 0) return;
    r->registryIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(r);
    // simulates() must give the same answer here and in Unregister, or the pointer would stay
    // behind in simulated_.
    if (r->simulates()) simulated_.push_back(r);
}

void RenderSystem::Unregister(Renderer* r) {
    const int i = r->registryIndex_;
    if (i < 0) return;
    // Removal in constant time: the last renderer moves into the gap, so [A, B, C, D] without B
    // becomes [A, D, C] and registration order is not kept.
    renderers_[static_cast<std::size_t>(i)] = renderers_.back();
    renderers_[static_cast<std::size_t>(i)]->registryIndex_ = i;
    renderers_.pop_back();
    // Reset last: when r is itself the final entry, the lines above have just written i back into
    // it.
    r->registryIndex_ = -1;
    if (r->simulates()) std::erase(simulated_, r);
}

void RenderSystem::Register(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void RenderSystem::Unregister(Camera* c) { std::erase(cameras_, c); }

void RenderSystem::Register(Light* l) {
    if (std::find(lights_.begin(), lights_.end(), l) == lights_.end()) lights_.push_back(l);
}
void RenderSystem::Unregister(Light* l) { std::erase(lights_, l); }

void RenderSystem::Register(Outline* o) {
    if (std::find(outlines_.begin(), outlines_.end(), o) == outlines_.end()) outlines_.push_back(o);
}
void RenderSystem::Unregister(Outline* o) { std::erase(outlines_, o); }

Camera* RenderSystem::mainCamera() const {
    // Cameras stay in registration order, so with several tagged cameras the earliest registered
    // one wins.
    for (Camera* c : cameras_)
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

int RenderSystem::AddOverlayPass(int order, std::function<void(OverlayList&)> fn) {
    Pass p{nextId_++, order, std::move(fn)};
    // upper_bound places a new pass behind those of equal order: adding 10 to 0, 10, 20 gives 0,
    // 10, 10 (new), 20.
    auto it = std::upper_bound(overlayPasses_.begin(), overlayPasses_.end(), order,
                               [](int o, const Pass& x) { return o < x.order; });
    overlayPasses_.insert(it, std::move(p));
    return nextId_ - 1;
}

void RenderSystem::RemoveOverlayPass(int id) {
    // Cleared now, dropped after the loop that may be running it.
    for (auto& p : overlayPasses_)
        if (p.id == id) p.fn = nullptr;
}

int RenderSystem::AddViewPass(std::function<void(CameraView&, const CameraContext&)> fn) {
    // The id counter is shared with overlay passes and after-render callbacks, so an id is unique
    // across all three lists.
    viewPasses_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

void RenderSystem::RemoveViewPass(int id) {
    std::erase_if(viewPasses_, [id](const auto& p) { return p.first == id; });
}

int RenderSystem::AddAfterRender(std::function<void()> fn) {
    afterRender_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

void RenderSystem::RemoveAfterRender(int id) {
    // Only emptied here, because the callback may be removing itself while Render walks the list;
    // Render erases the empty entries after its loop.
    for (auto& p : afterRender_)
        if (p.first == id) p.second = nullptr;
}

// ---------------------------------------------------------------- frame

void RenderSystem::Simulate() {
    const float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
    // A simulation may disable or destroy its renderer (stop actions): walk a snapshot.
    if (simulated_.empty()) return;
    // The snapshot holds Ref handles instead of raw pointers, so a renderer destroyed by an
    // earlier one in the walk reads as null, and the index check skips one that was merely
    // disabled.
    simScratch_.assign(simulated_.begin(), simulated_.end());
    for (auto& r : simScratch_)
        if (Renderer* x = r.get(); x && x->registryIndex_ >= 0) x->Simulate(dt, udt);
}

void RenderSystem::Render() {
    if (!backend_->wantsFrames()) return;
    BuildFrame();
    backend_->Render(frame_);
    // The size is read again on each turn, so a callback added by another still runs this frame.
    // Each function is copied before the call, which keeps it alive if it removes itself.
    for (std::size_t i = 0; i < afterRender_.size(); ++i)
        if (auto fn = afterRender_[i].second) fn();
    std::erase_if(afterRender_, [](const auto& p) { return !p.second; });
    backend_->Present();
}

const RenderFrame& RenderSystem::BuildFrame() {
    // Advanced before collecting, so that marks made during this build match it and those of
    // earlier frames do not.
    ++framesBuilt_;
    int w = 0, h = 0;
    backend_->DrawableSize(w, h);
    // A drawable size of zero becomes 1, so that sizes and ratios derived from it do not divide by
    // zero.
    frame_.width = std::max(1, w);
    frame_.height = std::max(1, h);
    // Cameras and UI read the screen size: keep it what is really drawn.
    if (backend_->wantsFrames()) Screen::SetResolution(frame_.width, frame_.height);
    BuildLighting(frame_.lighting);

    // Sorted in a copy, since cameras() promises the order of going live. Lower depth is built
    // first, and equal depths keep that order.
    sortedCameras_ = cameras_;
    std::stable_sort(sortedCameras_.begin(), sortedCameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // The list grows but does not shrink, so views are reused between frames. After going from
    // three cameras to one it still holds three entries, and viewCount, now 1, says how many are
    // current.
    if (frame_.views.size() < sortedCameras_.size()) frame_.views.resize(sortedCameras_.size());
    frame_.viewCount = sortedCameras_.size();
    for (std::size_t i = 0; i < sortedCameras_.size(); ++i) BuildView(*sortedCameras_[i], frame_.views[i]);

    frame_.overlay.Clear();
    for (std::size_t i = 0; i < overlayPasses_.size(); ++i)
        if (overlayPasses_[i].fn) overlayPasses_[i].fn(frame_.overlay);
    std::erase_if(overlayPasses_, [](const Pass& p) { return !p.fn; });
    return frame_;
}

void RenderSystem::CollectOutlines(CameraView& view, const CameraContext& ctx, int mask) {
    for (Outline* o : outlines_) {
        if (o->outlineWidth <= 0 || o->outlineColor.a <= 0) continue;
        for (const Ref<MeshRenderer>& ref : o->renderers()) {
            MeshRenderer* r = ref.get();
            // Only what this camera drew: the renderer marked itself visible while collecting.
            if (!r || r->registryIndex_ < 0 || !r->mesh() || r->visibleFrame_ != framesBuilt_) continue;
            // The layer is wrapped to 0..31 to keep the shift in range, and the outline obeys the
            // same culling mask as the renderer.
            if (!(mask & (1 << (r->gameObject()->layer & 31)))) continue;
            const Matrix4x4& m = r->worldMatrix();
            const Vector3 centre = Vector3(m[3]);
            // Depth along the view direction, measured to the object's origin. The floor of 0.01
            // keeps the width below positive for an origin at or behind the camera.
            const float distance = std::max(0.01f, glm::dot(centre - ctx.position, ctx.forward));
            DrawItem item{r->mesh().get(), DefaultMaterials::Lit().get(), m, o->outlineColor, distance,
                          RenderQueue::Geometry, 0};
            // The width in pixels as world units at the object's distance.
            item.extrude = ctx.orthographic ? o->outlineWidth / ctx.pixelsPerUnit
                                            : o->outlineWidth * distance / ctx.pixelsPerUnit;
            view.outlines.push_back(item);
        }
    }
}

namespace {
// Alpha is left alone, and the scaled channels are not clamped, so an intensity above 1 can push
// them past 1.
Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

void SkyColours(const Material& sky, Color& top, Color& horizon, Color& bottom) {
    // Each missing colour falls back to the one before it, so a material with none of these
    // properties gives a sky of its plain colour.
    top = sky.HasProperty("_SkyTint") ? sky.GetColor("_SkyTint") : sky.color();
    horizon = sky.HasProperty("_HorizonColor") ? sky.GetColor("_HorizonColor") : top;
    bottom = sky.HasProperty("_GroundColor") ? sky.GetColor("_GroundColor") : horizon;
}
} // namespace

void RenderSystem::BuildLighting(LightingState& out) {
    const RenderSettingsData& s = settings_;
    Light* sun = s.sun.get();
    // A chosen sun that is disabled or not directional is dropped, and the loop below then picks
    // the brightest directional light instead.
    if (sun && (!sun->isActiveAndEnabled() || sun->type != LightType::Directional)) sun = nullptr;
    out.points.clear();
    for (Light* l : lights_) {
        if (l->type == LightType::Directional) {
            // The pointers differ only when the chosen sun is unset or was dropped, so a valid
            // choice is not replaced by a brighter light.
            if (!sun || (s.sun.get() != sun && l->intensity > sun->intensity)) sun = l;
        } else if (static_cast<int>(out.points.size()) < LightingState::kMaxPointLights) {
            // Every light that is not directional lands here as a point light, in registration
            // order until the limit is reached; later ones are left out.
            out.points.push_back({l->transform()->position(), Scaled(l->color, l->intensity), std::max(0.01f, l->range)});
        }
    }
    out.hasSun = sun != nullptr;
    // Without a sun the direction and colour keep their previous values, so hasSun has to be
    // checked before reading them.
    if (sun) {
        out.sunDirection = sun->transform()->forward();
        out.sunColor = Scaled(sun->color, sun->intensity);
    }
    const float k = s.ambientIntensity;
    switch (s.ambientMode) {
    case AmbientMode::Skybox:
        // Skybox mode without a sky material falls through to the three ambient colours of the
        // settings.
        if (s.skybox) {
            Color top, horizon, bottom;
            SkyColours(*s.skybox, top, horizon, bottom);
            out.ambientSky = Scaled(top, k);
            out.ambientEquator = Scaled(horizon, k);
            out.ambientGround = Scaled(bottom, k * 0.6f);
            break;
        }
        [[fallthrough]];
    case AmbientMode::Trilight:
        out.ambientSky = Scaled(s.ambientSkyColor, k);
        out.ambientEquator = Scaled(s.ambientEquatorColor, k);
        out.ambientGround = Scaled(s.ambientGroundColor, k);
        break;
    case AmbientMode::Flat:
    case AmbientMode::Custom:
        out.ambientSky = out.ambientEquator = out.ambientGround = Scaled(s.ambientSkyColor, k);
        break;
    }
    out.fog = s.fog;
    // The backend value counts from 0, unlike the enum: Linear is 0, Exponential 1 and anything
    // else 2.
    out.fogMode = s.fogMode == FogMode::Linear ? 0 : s.fogMode == FogMode::Exponential ? 1 : 2;
    out.fogColor = s.fogColor;
    out.fogDensity = s.fogDensity;
    out.fogStart = s.fogStartDistance;
    out.fogEnd = s.fogEndDistance;
}

void RenderSystem::BuildView(const Camera& camera, CameraView& view) {
    view.Reset();
    const Transform* t = camera.transform();
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.position = t->position();
    const Rect px = camera.pixelRect();
    view.x = static_cast<int>(px.x);
    view.y = static_cast<int>(px.y);
    view.width = static_cast<int>(px.width);
    view.height = static_cast<int>(px.height);
    view.clear = camera.backgroundColor;
    // The flags that clear neither colour nor sky let this camera draw over what earlier ones
    // left. Depth is kept only with Nothing.
    view.clearColor = camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor;
    view.clearDepth = camera.clearFlags != CameraClearFlags::Nothing;
    view.sky.draw = camera.clearFlags == CameraClearFlags::Skybox && settings_.skybox != nullptr;
    if (view.sky.draw) SkyColours(*settings_.skybox, view.sky.top, view.sky.horizon, view.sky.bottom);

    CameraContext ctx;
    ctx.camera = &camera;
    ctx.position = view.position;
    ctx.forward = t->forward();
    ctx.right = t->right();
    ctx.up = t->up();
    ctx.viewProjection = view.projection * view.view;
    ctx.orthographic = camera.orthographic;
    // Pixels per world unit. For a height of 1080, an orthographic size of 5 (half the visible
    // height) gives 1080 / 10 = 108, and a 60 degree field of view gives about 935 at distance 1.
    ctx.pixelsPerUnit = camera.orthographic ? px.height / (2.f * std::max(1e-4f, camera.orthographicSize))
                                            : px.height / (2.f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
    const Matrix4x4& m = ctx.viewProjection;
    // glm matrices are indexed by column first, so a row has to be gathered across the columns.
    const auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // A point is inside when -w <= x, y, z <= w in clip space; each half of that test, such as w +
    // x >= 0, is one plane built from the rows.
    const Vector4 planes[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        // Dividing by the normal's length turns the plane result into a world distance, which
        // SphereVisible compares with a radius.
        const float len = glm::length(Vector3(planes[i]));
        ctx.planes[i] = len > 0 ? planes[i] / len : planes[i];
    }

    const int mask = camera.cullingMask;
    for (Renderer* r : renderers_) {
        const int layer = r->gameObject()->layer;
        if (!(mask & (1 << (layer & 31)))) continue;
        r->Collect(view, ctx);
    }
    // Run before the sorting below, so that what a pass adds is ordered together with the
    // renderers' items.
    for (auto& [id, fn] : viewPasses_) fn(view, ctx);
    if (!outlines_.empty()) CollectOutlines(view, ctx, mask);

    // Grouped by what the GPU state depends on (not the material itself: colours travel per instance).
    std::sort(view.opaque.begin(), view.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // Comparing addresses carries no meaning beyond bringing equal textures, and below equal
        // meshes, next to each other.
        const Texture2D* ta = a.material->mainTexture().get();
        const Texture2D* tb = b.material->mainTexture().get();
        if (ta != tb) return ta < tb;
        if (a.material->lit() != b.material->lit()) return a.material->lit();
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.distance < b.distance; // near first inside a run: hidden pixels then skip their shading
    });
    // Single items and dynamic batches are merged into one list. An entry keeps an index into its
    // source list and a flag for which one, so neither source may be reordered afterwards.
    for (std::uint32_t i = 0; i < view.blendedItems.size(); ++i) {
        const DrawItem& d = view.blendedItems[i];
        view.blended.push_back({d.queue, d.sortingOrder, d.distance, false, i});
    }
    for (std::uint32_t i = 0; i < view.batches.size(); ++i) {
        const DynamicBatch& b = view.batches[i];
        if (b.indexCount) view.blended.push_back({b.queue, b.sortingOrder, b.distance, true, i});
    }
    std::stable_sort(view.blended.begin(), view.blended.end(), [](const BlendedEntry& a, const BlendedEntry& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Farthest first, because blending needs what lies behind to be there already. The stable
        // sort keeps ties in the order they were added.
        return a.distance > b.distance;
    });
}

} // namespace engine
