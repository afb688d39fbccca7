#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Text;
}

namespace prison::Fennick_reskin {

// The course's play clock on its HUD (UI/Canvas/timeMap, held by the shell's UIManager as `timeMap`). It
// counts only while scene 3's zone switcher is enabled, and saves each whole second.
class TimeMap : public engine::Behaviour {
public:
    static constexpr const char* kMinutesKey = "timeMinutes";
    static constexpr const char* kSecondsKey = "timeSecond";

    engine::Ref<engine::Text> txtTotalTime;
    float timeMilisecond = 0; // seconds gathered towards the next whole second
    int timeSecond = 0;
    int timeMinutes = 0;

    // The registry's clock, or null.
    static TimeMap* Registered();

    void Start() override;
    void Update() override;

    void LoadTime();
    void SaveTime();
    void ResetTime();
    std::string GetFormattedTime() const;

private:
    void UpdateTimeDisplay();
};

} // namespace prison::Fennick_reskin
