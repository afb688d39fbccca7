#pragma once
#include "engine/core/Component.h"

namespace engine {

// Changes how the bake treats the geometry of this object and its children: another area, or left out.
class NavMeshModifier : public SwitchableComponent {
public:
    bool overrideArea = false;
    int area = 0;
    bool ignoreFromBuild = false;
};

} // namespace engine
