#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace shell {

// The boot scene's one component. Its routine fills the progress image, gives the remote-configuration
// fetch and the app-open ad a bounded time to arrive, shows the app-open ad and replaces the boot scene
// with the hub.
class Loading : public engine::Behaviour {
public:
    // The longest each of the two waits lasts, in game seconds.
    static constexpr float kWaitLimit = 15;
    static constexpr float kAfterAppOpen = 0.5f;

    engine::Ref<engine::Image> slider; // the progress image: its fill is the shown progress
    float timeProgress = 20;           // seconds the fill takes from empty to full
    float time_count = 0;              // game seconds since the routine last reset it

    void Start() override;
    void Update() override;

private:
    engine::IEnumerator Boot();
};

} // namespace shell
