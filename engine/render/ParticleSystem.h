#pragma once
#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5, Circle = 10 };

// A value that is constant or picked at random between two constants for each particle.
struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float lo, float hi) : min(lo), max(hi) {}
};

// A colour that is constant or picked at random between two colours for each particle.
struct MinMaxColor {
    Color min = Color::white(), max = Color::white();
    MinMaxColor() = default;
    MinMaxColor(const Color& c) : min(c), max(c) {}
    MinMaxColor(const Color& a, const Color& b) : min(a), max(b) {}
};

// Camera-facing particles emitted over time and in bursts, moved by their speed and gravity, fading by
// their colour and size over lifetime. Simulated headless too, so that isPlaying and particleCount hold.
class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        MinMax startDelay = 0.f;
        MinMax startLifetime = 5.f;
        MinMax startSpeed = 5.f;
        MinMax startSize = 1.f;
        MinMax startRotation = 0.f; // degrees
        MinMaxColor startColor;
        float gravityModifier = 0.f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        bool playOnAwake = true;
        int maxParticles = 1000;
        bool useUnscaledTime = false;
        float simulationSpeed = 1.f;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct Burst {
        float time = 0;
        int count = 10;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.f;
        float angle = 25.f; // cone half angle, degrees
        Vector3 scale{1, 1, 1}; // box size
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = Color::white(), end{1, 1, 1, 0};
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float start = 1.f, end = 0.f;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    // Playing from Play until stopped and every particle has died (a stop that lets particles fade keeps
    // it playing until they are gone).
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    void Collect(CameraView& view, const CameraContext& camera) override;
    bool simulates() const override { return true; }
    void Simulate(float deltaTime, float unscaledDeltaTime) override;

protected:
    void InternalEnable() override;
    void InternalDisable() override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime, size, rotation;
        Color color;
    };
    template <class Fn> void ForSelfAndChildren(bool withChildren, Fn&& fn);
    void Step(float dt);
    void Finish(); // stopped and empty: run the stop action
    void EmitOne(const Matrix4x4& world);
    float Range(const MinMax& v);
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false, emitting_ = false, paused_ = false;
    float time_ = 0, delayLeft_ = 0, emitCarry_ = 0;
    std::size_t nextBurst_ = 0;
    std::uint32_t rng_;
};

} // namespace engine
