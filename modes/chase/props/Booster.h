#pragma once
#include "shell/player/BoosterType.h"

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace chase {

// A booster pick-up on a chase map (pooled per BoosterType). The chase player walking in receives it: for
// free while the stored free-booster flag is set, otherwise after a rewarded ad.
class Booster : public engine::Behaviour {
public:
    shell::Fennick_reskin::BoosterType boosterType{};
    float lifetime = 30;
    bool _isPickedUp = false;

    // Each hand-out from the pool is a new placement; a reward for an earlier one does nothing.
    int placement() const { return placement_; }
    // Out on the map: active and not taken.
    bool IsOnMap() const;

    void DestroyBooster();
    engine::IEnumerator DestroyObject();
    // The pick-up's completion (the ad's reward runs it): at most once, and only for its own placement.
    void Complete(int placement);

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    int placement_ = 0;
};

} // namespace chase
