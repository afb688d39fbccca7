#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Text;
}

namespace Toilet_war {

// The match scoreboard on the HUD: humans alive, bosses alive and the time left.
class TWScoreboardControl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtHumanLive;
    engine::Ref<engine::Text> txtZombieLive;
    engine::Ref<engine::Text> txtTime;

    // The counts of the running match; both cleared without one.
    void UpdateData();
    // "MM:SS" of `time` seconds.
    void UpdateTime(float time);
    static std::string FormatTime(float time);
};

} // namespace Toilet_war
