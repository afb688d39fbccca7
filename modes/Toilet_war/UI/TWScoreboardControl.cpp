/*
 * Writes the match counts and the clock into whichever labels are set; the counts are pulled from
 * the controller, while the time is passed in.
 */
#include "modes/Toilet_war/UI/TWScoreboardControl.h"

#include "modes/Toilet_war/ToiletWarController.h"

#include "engine/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace Toilet_war {

void TWScoreboardControl::UpdateData() {
    const auto controller = ToiletWarController::Instance();
    if (txtHumanLive) txtHumanLive->SetText(controller ? std::to_string(controller->GetHumanLive()) : "");
    if (txtZombieLive) txtZombieLive->SetText(controller ? std::to_string(controller->GetZombieLive()) : "");
}

void TWScoreboardControl::UpdateTime(float time) {
    if (txtTime) txtTime->SetText(FormatTime(time));
}

std::string TWScoreboardControl::FormatTime(float time) {
    // Floors to whole seconds and clamps at zero, so 125.9 gives 02:05 and -0.5 gives 00:00.
    const int total = std::max(0, static_cast<int>(std::floor(time)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", total / 60, total % 60);
    return text;
}

} // namespace Toilet_war
