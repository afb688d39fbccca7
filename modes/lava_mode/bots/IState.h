#pragma once

namespace engine {
struct Collision;
}

namespace lava_mode::LavaMode {

// One state of a racer bot's machine.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}
    virtual void PhysicsUpdate() {}
    virtual void OnCollisionEnter(const engine::Collision& /*collision*/) {}
    virtual void OnCollisionExit(const engine::Collision& /*collision*/) {}
};

} // namespace lava_mode::LavaMode
