#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None, Hard, Soft };

// A directional light shines along its transform's forward axis; a point light falls off to zero at
// `range`. Spot lights are drawn as point lights.
class Light : public SwitchableComponent {
public:
    Light() = default;
    explicit Light(LightType t) : type(t) {}
    ~Light() override;

    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.f;
    float range = 10.f;
    float spotAngle = 30.f;
    LightShadows shadows = LightShadows::None; // kept, not drawn

protected:
    void InternalEnable() override;
    void InternalDisable() override;
};

} // namespace engine
