#pragma once
#include "shell/player/Ammobox.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
} // namespace engine

namespace prison::Fennick_reskin {

// A food box (tag "Bullet"): the bazooka's food, gone for 10 s of real time once taken, then back.
class Ammobox : public shell::Fennick_reskin::Ammobox {
public:
    static constexpr float kBackAfter = 10; // s of real time

    std::vector<engine::Ref<engine::GameObject>> skins; // one is drawn at the first frame and kept
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::GameObject> ef; // the glow
    engine::Ref<engine::GameObject> objCur;

    void Start() override;
    void ToUp() override;
    void Rewin();
};

} // namespace prison::Fennick_reskin
