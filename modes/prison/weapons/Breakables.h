#pragma once
#include "shell/player/BreakProcess.h"

#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
} // namespace engine

namespace prison::Fennick_reskin {

class Bot;

// Something a swing breaks, once for the scene's life.
class BreakProcess : public shell::Fennick_reskin::BreakProcess {
public:
    bool isState = false; // broken

    void Process() override { isState = true; }
};

// A brick wall (tag "ObjBreakPickAxe"): the pickaxe breaks it, and it may let out a bot set on the player.
class BreakBrick : public BreakProcess {
public:
    engine::Ref<engine::MeshRenderer> mesh;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::GameObject> effe;
    engine::Ref<Bot> bot;
    engine::Ref<engine::GameObject> botObject; // the linked bot's object, hidden until the break
    bool shouldTriggerBot = false;

    void Process() override;
};

// A closet door (tag "ObjBreak"): any weapon breaks it; the spoon behind it goes a moment later.
class DoorBreak : public BreakProcess {
public:
    static constexpr float kSpoonGoes = 0.25f; // s of real time

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::GameObject> spoon;
    engine::Ref<engine::GameObject> effe;

    void Process() override;
};

} // namespace prison::Fennick_reskin
