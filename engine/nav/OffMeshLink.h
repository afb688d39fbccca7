#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

// An authored connection between two places on the mesh that agents may cross (a jump, a gap).
// Ends are the two transforms when set, else the local points of this object. Baked with its scene's
// mesh; switching `activated` takes effect at once.
class OffMeshLink : public SwitchableComponent {
public:
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    Vector3 startPoint{0, 0, 0}; // local, used without a start transform
    Vector3 endPoint{0, 0, 1};
    bool biDirectional = true;
    float costOverride = -1.f; // < 0: the area's cost
    int area = 2;              // Jump

    bool activated() const { return activated_; }
    void SetActivated(bool on);
    Vector3 startPosition() const;
    Vector3 endPosition() const;

private:
    bool activated_ = true;
};

// The newer name of the same authored link.
using NavMeshLink = OffMeshLink;

} // namespace engine
