/*
 * Animates bursts of icons on a clock of its own. Play fixes the start point, scatter point and
 * launch time of an icon; Step advances the clock, turns elapsed time into positions and scales,
 * and refills the list to draw. Arrivals are counted during the walk and announced after it, when
 * bursts_ is no longer being iterated.
 */
#include "engine/ui/UIParticle.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The fixed seed starts every instance on the same random sequence. With raycastTarget off,
// UISystem's hit test passes over the icons.
UIParticle::UIParticle() : rng_(0x5eed) {
    raycastTarget = false;
}

Vector3 UIParticle::Centre(const RectTransform* rt) const {
    if (!rt) rt = rectTransform();
    if (!rt) return {0, 0, 0};
    const Rect r = rt->rect();
    return rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

void UIParticle::Play() {
    const Vector3 from = Centre(source.get());
    // Spread in world units: canvas units times the canvas scale on this object.
    const float worldSpread = spread * transform()->lossyScale().x;
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    Burst b;
    b.flights.reserve(static_cast<std::size_t>(std::max(0, count)));
    // With ten icons, an interval of 0.05 and a duration of 0.8, the last icon starts at 0.45 s
    // and lands at 1.25 s.
    for (int i = 0; i < count; ++i) {
        const Vector3 offset{unit(rng_) * worldSpread, unit(rng_) * worldSpread, 0};
        b.flights.push_back({from, from + offset, clock_ + static_cast<float>(i) * emitInterval});
    }
    if (b.flights.empty()) {
        // Nothing to fly: both notices at once, so nothing waits forever.
        onFirstArrived.Invoke();
        onAllArrived.Invoke();
        return;
    }
    bursts_.push_back(std::move(b));
    Changed();
}

void UIParticle::Stop() {
    bursts_.clear();
    visible_.clear();
    Changed();
}

void UIParticle::Update() {
    Step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void UIParticle::Step(float dt) {
    if (bursts_.empty()) return;
    clock_ += dt;
    visible_.clear();
    const Vector3 to = Centre(target.get());
    // The floor keeps the division below defined for a zero or negative duration.
    const float flight = std::max(duration, 1e-4f);
    int firsts = 0, alls = 0;
    for (Burst& b : bursts_) {
        int arrived = 0;
        bool newlyArrived = false;
        for (Flight& f : b.flights) {
            const float t = (clock_ - f.start) / flight;
            if (f.arrived || t >= 1.f) {
                if (!f.arrived) newlyArrived = true;
                f.arrived = true;
                ++arrived;
                continue;
            }
            // Not launched yet, so neither drawn nor counted.
            if (t < 0.f) continue;
            Particle p;
            if (t < 0.25f) {
                const float u = t / 0.25f;
                // Fast, then slowing: u = 0.5 covers 0.75 of the spread. The second leg does the
                // reverse, with a quarter of the way at u = 0.5.
                p.position = f.from + (f.spreadTo - f.from) * (1 - (1 - u) * (1 - u));
                p.scale = 0.5f + 0.5f * u;
            } else {
                const float u = (t - 0.25f) / 0.75f;
                p.position = f.spreadTo + (to - f.spreadTo) * (u * u);
                p.scale = 1.f - 0.3f * u;
            }
            visible_.push_back(p);
        }
        if (newlyArrived && !b.firstReported) {
            b.firstReported = true;
            ++firsts;
        }
        if (arrived == static_cast<int>(b.flights.size())) {
            b.flights.clear();
            ++alls;
        }
    }
    std::erase_if(bursts_, [](const Burst& b) { return b.flights.empty(); });
    // No start time refers to the clock any more, and rewinding it keeps the float precise.
    if (bursts_.empty()) clock_ = 0;
    Changed();
    // Listeners run last: they may play again.
    for (int i = 0; i < firsts; ++i)
        onFirstArrived.Invoke();
    for (int i = 0; i < alls; ++i)
        onAllArrived.Invoke();
}

} // namespace engine
