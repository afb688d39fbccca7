#pragma once
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Named builders that stand in for authored prefabs. A builder fills the fresh root it is handed; it may
// add children, components and set the root inactive. Awake and OnEnable run after it returns.
class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
};

// Builds a template. Returns null (with an error line) for an unknown name.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view templateName, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

} // namespace engine
