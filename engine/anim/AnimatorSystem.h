#pragma once
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <vector>

namespace engine {

class Animator;

// Advances every enabled animator once a frame: after Update, routines and navigation, before tweens and
// LateUpdate.
class AnimatorSystem : public WorldSystem {
public:
    explicit AnimatorSystem(World& world);
    ~AnimatorSystem() override;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator* a);
    void Remove(Animator* a);
    // The animators that run (for a renderer that poses figures).
    const std::vector<Ref<Animator>>& animators() const { return live_; }

private:
    void Update();
    World& world_;
    int hookId_ = 0;
    std::vector<Ref<Animator>> live_;
    bool holes_ = false;
    int iterating_ = 0;
};

} // namespace engine
