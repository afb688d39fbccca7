#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace chase {
namespace Talvenor {
class FirstPersonController;
}

// What a character can hide in: a piece of furniture on the map or the player's carton box.
class IMorphable {
public:
    virtual ~IMorphable() = default;
    virtual bool CanHide() const = 0;
    virtual bool IsMorphing() const = 0;
    virtual bool IsCurrentInteractorHidden() const = 0;
    // Enter (`isMorphAction`) or leave; `controller` is the player, null for a bot.
    virtual void Interact(engine::GameObject* interactingObject, Talvenor::FirstPersonController* controller,
                          bool isMorphAction) = 0;
    virtual bool IsTransformHidden(const engine::Transform* target) const = 0;
    virtual void animOpen() = 0;
    virtual void animClose() = 0;
};

} // namespace chase
