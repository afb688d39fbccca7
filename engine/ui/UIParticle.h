#pragma once
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {

class RectTransform;

// Icons flying across the interface, from a source to a target (coins to the gold counter). Each Play
// emits a burst of `count` icons, one every `emitInterval` seconds; each bursts out around the source for
// the first quarter of its `duration`, then flies to the target's current centre. When the first icon of a
// burst arrives, `onFirstArrived` runs (once per burst); when its last one has, `onAllArrived`. Bursts may
// overlap. Runs on real time unless `useUnscaledTime` is off, so a paused game still gets its rewards.
class UIParticle : public Graphic {
public:
    struct Particle {
        Vector3 position{0, 0, 0}; // world space of the canvas
        float scale = 1;
        float alpha = 1;
    };

    UIParticle();

    std::shared_ptr<Sprite> sprite;
    int count = 10;
    float duration = 0.8f;
    float emitInterval = 0.05f;
    float spread = 80; // canvas units around the source
    float size = 64;   // icon size in canvas units
    bool useUnscaledTime = true;
    Ref<RectTransform> source; // own rectangle when not set
    Ref<RectTransform> target;
    Signal<> onFirstArrived;
    Signal<> onAllArrived;

    void Play();
    // Drops the icons in flight; their bursts report nothing more.
    void Stop();
    bool isPlaying() const { return !bursts_.empty(); }
    // The icons in flight, for drawing.
    const std::vector<Particle>& particles() const { return visible_; }

    void Update() override;

private:
    struct Flight {
        Vector3 from, spreadTo;
        float start;
        bool arrived = false;
    };
    struct Burst {
        std::vector<Flight> flights;
        bool firstReported = false;
    };
    Vector3 Centre(const RectTransform* rt) const;
    void Step(float dt);

    std::vector<Burst> bursts_;
    std::vector<Particle> visible_;
    float clock_ = 0;
    std::minstd_rand rng_;
};

} // namespace engine
