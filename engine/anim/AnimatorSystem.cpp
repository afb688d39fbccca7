/*
 * Updates the registered animators once a frame from a PostUpdate hook, which the destructor
 * removes because its callback captures this. Animators may come and go while Update walks the
 * list: Add appends beyond the count taken at the start, and Remove only empties the slot. Empty
 * slots are erased once no walk is running.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) : world_(world) {
    hookId_ = world_.AddHook(FramePhase::PostUpdate, 1000, [this] { Update(); });
}

AnimatorSystem::~AnimatorSystem() {
    world_.RemoveHook(hookId_);
}

void AnimatorSystem::Add(Animator* a) {
    if (std::find(live_.begin(), live_.end(), a) == live_.end()) live_.emplace_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
    for (Ref<Animator>& r : live_) {
        if (r == a) {
            r.reset();
            holes_ = true;
        }
    }
    // Erasing during the walk would shift later animators under the running index and make one
    // miss its frame, so Update cleans up afterwards.
    if (iterating_ == 0 && holes_) {
        std::erase_if(live_, [](const Ref<Animator>& r) { return !r; });
        holes_ = false;
    }
}

void AnimatorSystem::Update() {
    const float dt = Time::deltaTime();
    const float udt = Time::unscaledDeltaTime();
    ++iterating_;
    const std::size_t n = live_.size(); // animators enabled by event handlers start next frame
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = live_[i].get();
        if (!a) {
            holes_ = true;
            continue;
        }
        a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? udt : dt);
    }
    --iterating_;
    if (holes_) {
        std::erase_if(live_, [](const Ref<Animator>& r) { return !r; });
        holes_ = false;
    }
}

} // namespace engine
