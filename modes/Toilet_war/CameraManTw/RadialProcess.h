#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {
class Renderer;
}

namespace Toilet_war {

// The unlock ring of a heal box or camera man: while filling, its arc (the material's "_Arc2", degrees)
// shrinks at 700 degrees a second, and at 0 the ring stops and runs its action once. It stays empty
// until reset.
class RadialProcess : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> spriteRenderer; // authored: the ring
    std::string name = "_Arc2";
    float angle = 360; // degrees left
    float speed = 700; // degrees a second
    std::function<void()> action;

    bool isFill() const { return isFill_; }
    void SetIsFill(bool on) { isFill_ = on; }

    void Init();
    void ResetProcess();
    void Test() { isFill_ = true; }
    void Update() override;

private:
    void SetArc(float degrees);
    bool isFill_ = false;
};

} // namespace Toilet_war
