#pragma once

namespace engine {
struct Collision;
}

namespace skarrow::Interface {

// A state of a course runner: entered and left by its machine, stepped each frame and physics step, told
// of the runner's contacts.
class IStateSkarrow {
public:
    virtual ~IStateSkarrow() = default;
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}
    virtual void PhysicsUpdate() {}
    virtual void OnCollisionEnter(const engine::Collision& /*collision*/) {}
    virtual void OnCollisionExit(const engine::Collision& /*collision*/) {}
};

} // namespace skarrow::Interface
