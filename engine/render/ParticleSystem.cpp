/*
 * Emits, moves and draws camera-facing quads kept in one flat array of particles. Play arms the
 * emitter, Simulate chooses the clock and passes a step to Step, which emits first and then ages
 * and moves the particles, and Collect turns what is alive into vertices of a camera's view.
 * playing_ outlasts emitting_ until the last particle has died, while paused_ holds both still.
 * Finish runs the stop action, from Stop or from Step, once emission is over and the array is
 * empty.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

ParticleSystem::ParticleSystem() : rng_(0x9E3779B9u) { SetSharedMaterial(DefaultMaterials::Particle()); }
ParticleSystem::~ParticleSystem() = default;

// Its own random stream: effects must not consume the game's shared (and scriptable) random source.
float ParticleSystem::Random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result starts at 0 and stays below 1.
    return (rng_ >> 8) * (1.f / 16777216.f);
}

// An equal pair draws no random number, so turning a constant into a range shifts every later draw
// of the stream.
float ParticleSystem::Range(const MinMax& v) { return v.min == v.max ? v.min : v.min + (v.max - v.min) * Random01(); }

void ParticleSystem::InternalEnable() {
    Renderer::InternalEnable();
    rng_ ^= static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u;
    // Shifts and xors can never leave a zero state, so Random01 would return 0 for good.
    if (!rng_) rng_ = 1;
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::InternalDisable() {
    // A switched-off effect stops at once: nothing of it shows or lingers when it comes back.
    particles_.clear();
    // The flags are cleared here without Finish, so switching off does not run the stop action.
    playing_ = emitting_ = paused_ = false;
    Renderer::InternalDisable();
}

template <class Fn> void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Resuming keeps the cycle time, the emission carry and what is left of the delay.
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        // A system whose particles are still fading after Stop passes this test: it starts a new
        // cycle and keeps the old particles.
        if (p.playing_ && p.emitting_) return;
        p.playing_ = p.emitting_ = true;
        p.time_ = 0;
        p.emitCarry_ = 0;
        p.nextBurst_ = 0;
        // Drawn once for each start; later loops do not wait again.
        p.delayLeft_ = p.Range(p.main.startDelay);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.emitting_ = false;
        // Simulate skips a paused system, so leftover particles would otherwise hang in place
        // instead of fading out.
        p.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
        // With particles left, Step calls Finish after the last one dies. The playing_ test keeps
        // a second Stop from repeating the stop action.
        if (p.particles_.empty() && p.playing_) p.Finish();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    const Matrix4x4& world = worldMatrix();
    // The playing flags stay as they are; Simulate steps a stopped system as long as it has
    // particles. Whatever exceeds maxParticles is dropped.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) EmitOne(world);
}

void ParticleSystem::EmitOne(const Matrix4x4& world) {
    Vector3 pos(0), dir(0, 0, 1);
    if (shape.enabled) {
        const float u = Random01(), v = Random01(), w = Random01();
        switch (shape.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            // Uniform z spreads directions evenly over the sphere's area; the hemisphere keeps z
            // from 0 up.
            const float z = shape.shapeType == ParticleSystemShapeType::Sphere ? 1.f - 2.f * u : u;
            const float a = 2.f * Mathf::PI * v, r = std::sqrt(std::max(0.f, 1.f - z * z));
            dir = {r * std::cos(a), r * std::sin(a), z};
            // The cube root fills the volume evenly: w = 0.125 gives half the radius, which
            // encloses an eighth of the volume.
            pos = dir * (shape.radius * std::cbrt(w));
            break;
        }
        case ParticleSystemShapeType::Cone: {
            // The square root fills the disc evenly: v = 0.25 gives half the radius, a quarter of
            // the area.
            const float a = 2.f * Mathf::PI * u, r = std::sqrt(v);
            const Vector2 disc(std::cos(a) * r, std::sin(a) * r);
            pos = {disc.x * shape.radius, disc.y * shape.radius, 0};
            // The lean grows with the offset from the axis: the centre goes straight ahead, the
            // rim leans most, and angle 0 makes all paths parallel.
            const float spread = std::sin(glm::radians(std::clamp(shape.angle, 0.f, 90.f)));
            dir = Normalized({disc.x * spread, disc.y * spread, 1.f});
            break;
        }
        case ParticleSystemShapeType::Box:
            pos = {(u - 0.5f) * shape.scale.x, (v - 0.5f) * shape.scale.y, (w - 0.5f) * shape.scale.z};
            dir = {0, 0, 1};
            break;
        case ParticleSystemShapeType::Circle: {
            const float a = 2.f * Mathf::PI * u, r = std::sqrt(v) * shape.radius;
            pos = {std::cos(a) * r, std::sin(a) * r, 0};
            dir = Normalized(pos);
            break;
        }
        }
    }
    Particle p;
    const float speed = Range(main.startSpeed);
    // World particles are placed once, at birth, and do not follow the object afterwards.
    // Normalizing after the transform keeps its scale out of the speed. Local particles get the
    // matrix in Collect instead.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = Vector3(world * Vector4(pos, 1.f));
        p.velocity = Normalized(Vector3(world * Vector4(dir, 0.f))) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    p.age = 0;
    // Collect divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(0.001f, Range(main.startLifetime));
    p.size = Range(main.startSize);
    p.rotation = Range(main.startRotation);
    // One factor serves all channels, so the colour lies on the straight blend between the two
    // ends.
    const float k = Random01();
    p.color = main.startColor.min == main.startColor.max ? main.startColor.min
                                                         : Color::Lerp(main.startColor.min, main.startColor.max, k);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float deltaTime, float unscaledDeltaTime) {
    if (paused_ || (!playing_ && particles_.empty())) return;
    Step((main.useUnscaledTime ? unscaledDeltaTime : deltaTime) * main.simulationSpeed);
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    if (emitting_) {
        float emitDt = dt;
        // The delay uses up only its share of the step: 0.1 left in a step of 0.25 still emits for
        // 0.15.
        if (delayLeft_ > 0) {
            const float used = std::min(delayLeft_, emitDt);
            delayLeft_ -= used;
            emitDt -= used;
        }
        if (emitDt > 0) {
            const Matrix4x4& world = worldMatrix();
            float t = time_ + emitDt;
            // A zero duration would keep the looping cycle below from ever ending.
            const float duration = std::max(0.0001f, main.duration);
            const auto emitUntil = [&](float until) {
                if (emission.enabled) {
                    // Fractions carry over: at rate 10 and steps of 0.016 each adds 0.16, so the
                    // seventh reaches 1.12, emits one and keeps 0.12.
                    emitCarry_ += emission.rateOverTime * (until - time_);
                    const int n = static_cast<int>(emitCarry_);
                    emitCarry_ -= n;
                    for (int i = 0; i < n && static_cast<int>(particles_.size()) < main.maxParticles; ++i)
                        EmitOne(world);
                    // Bursts must be listed in ascending time, since the cursor stops at the first
                    // one not yet due. It moves on even when maxParticles cuts a burst short.
                    for (; nextBurst_ < emission.bursts.size() && emission.bursts[nextBurst_].time <= until;
                         ++nextBurst_)
                        for (int i = 0; i < emission.bursts[nextBurst_].count &&
                                        static_cast<int>(particles_.size()) < main.maxParticles;
                             ++i)
                            EmitOne(world);
                }
                time_ = until;
            };
            // A frame that crosses the end of a cycle emits the rest of it, then (looping) starts the next.
            while (t >= duration && emitting_) {
                emitUntil(duration);
                if (main.loop) {
                    // With duration 5, time 4.9 and a step of 0.3, t is 5.2: the first 0.1
                    // finishes this cycle and 0.2 goes to the next.
                    t -= duration;
                    time_ = 0;
                    nextBurst_ = 0;
                } else {
                    emitting_ = false;
                }
            }
            if (emitting_) emitUntil(t);
        }
    }
    const Vector3 gravity = Vector3(0, -9.81f, 0) * main.gravityModifier;
    Vector3 localGravity = gravity;
    // Local velocities use the object's axes, so gravity is turned into them; otherwise a rotated
    // emitter would have particles fall sideways.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
        localGravity = transform()->InverseTransformDirection(gravity);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so it is stepped too. Array order
            // is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += localGravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    // Particles from Emit on a stopped system end here as well.
    if (!emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
    // Cleared before the action, which switches off or destroys the object this system belongs to.
    playing_ = false;
    switch (main.stopAction) {
    case ParticleSystemStopAction::Disable: gameObject()->SetActive(false); break;
    case ParticleSystemStopAction::Destroy: Object::Destroy(gameObject()); break;
    case ParticleSystemStopAction::None: break;
    }
}

void ParticleSystem::Collect(CameraView& view, const CameraContext& camera) {
    if (particles_.empty()) return;
    MarkVisible();
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4& m = worldMatrix();
    // Size follows the length of the object's x axis alone, so an x scale of 2 doubles local
    // particles; world particles ignore scale.
    const float scale = local ? glm::length(Vector3(m[0])) : 1.f;
    const Material* mat = sharedMaterial() ? sharedMaterial().get() : DefaultMaterials::Particle().get();
    const Color tint = mat->color();
    DynamicBatch state;
    state.texture = mat->mainTexture().get();
    state.queue = mat->renderQueue();
    state.sortingOrder = sortingOrder;
    state.blend = mat->dstBlend() == BlendFactor::One ? BlendMode::Additive : BlendMode::Alpha;
    // One depth along the view direction, taken at the object, sorts the whole system; single
    // particles are not sorted.
    state.distance = glm::dot(transform()->position() - camera.position, camera.forward);
    // Must come before any index is added, because the batch starts at the current end of the
    // indices. The reference holds only until the next Batch call, which may grow the vector.
    DynamicBatch& b = view.Batch(state);
    for (const Particle& p : particles_) {
        const float k = p.age / p.lifetime;
        Color c = p.color;
        if (colorOverLifetime.enabled) {
            const Color g = Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, k);
            c = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
        }
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        if (c.a <= 0.f) continue;
        float size = p.size * scale;
        if (sizeOverLifetime.enabled) size *= Mathf::LerpUnclamped(sizeOverLifetime.start, sizeOverLifetime.end, k);
        if (size <= 0.f) continue;
        const Vector3 centre = local ? Vector3(m * Vector4(p.position, 1.f)) : p.position;
        const float half = size * 0.5f;
        const float rad = glm::radians(p.rotation), cs = std::cos(rad), sn = std::sin(rad);
        // Turning the camera's own axes spins the quad while it keeps facing the camera.
        const Vector3 r = (camera.right * cs + camera.up * sn) * half;
        const Vector3 u = (camera.up * cs - camera.right * sn) * half;
        const std::uint32_t packed = PackColor(c);
        // Indices count from the start of the view's shared vertex array, not from this batch.
        const auto base = static_cast<std::uint32_t>(view.vertices.size());
        view.vertices.push_back({centre - r - u, {0, 0}, packed});
        view.vertices.push_back({centre + r - u, {1, 0}, packed});
        view.vertices.push_back({centre + r + u, {1, 1}, packed});
        view.vertices.push_back({centre - r + u, {0, 1}, packed});
        view.indices.insert(view.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        // Must match the indices just added, or Batch could not join the next run to this one.
        b.indexCount += 6;
    }
}

} // namespace engine
