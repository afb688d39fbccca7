#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace engine {
class GameObject;
}

namespace Rezuv_Haven {

// What a usable object is; the use button acts by it.
enum class ObjectType : std::uint8_t { None = 0, Basketball = 1, Car = 2 };

// The tag of a usable object: the look ray outlines it and unlocks the use button. The pool's basketball
// and every drivable car carry one, on the object whose collider stands on layer ObjUse (a car's
// controller sits on the same object). The outline is a child shown while the crosshair rests on it.
class ObjectCanUse : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> outLine; // authored: found among the children
    ObjectType objectType = ObjectType::None;

    engine::GameObject* OutLine() const;
    ObjectType GetObjectType() const { return objectType; }

    void Start() override;
};

} // namespace Rezuv_Haven
