#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace prison {

namespace Fennick_reskin {
class CheckPointCompleteEvent;
}

// One zone of the course: active while the progress point c has start_point <= c < end_point.
struct MapInfo {
    int start_point = 0;
    int end_point = 0;
    engine::Ref<engine::GameObject> zone;
};

// Switches the course's zones on each CheckPointCompleteEvent. Until the first one they keep their
// authored state. Its enabled state also runs the play clock.
class MapController : public engine::Behaviour {
public:
    std::vector<MapInfo> zones; // authored
    bool isActive = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnMap(Fennick_reskin::CheckPointCompleteEvent& e);

private:
    void LoadMap(int checkPoint);
};

// A zone trigger: entering it switches the zones as if checkpoint MapID had been reached; nothing is saved.
class BoxMap : public engine::Behaviour {
public:
    int MapID = 0; // authored

    void OnTriggerEnter(engine::Collider* other) override;
};

// The gate's finish trigger: the HUD hides and the win popup opens.
class CheckPointWin : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace prison
