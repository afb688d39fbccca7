/*
 * Gathers frame time into seconds and minutes, and on each counted second stores both in the prefs
 * and refreshes the label. Start reads the stored pair back, so the clock goes on from where it
 * was saved. The map controller's enabled flag gates the counting.
 */
#include "modes/prison/course/TimeMap.h"

#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/course/MapController.h"

#include "shell/manager/UIManager.h"

#include "framework/lib/PrefsUtils.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace prison::Fennick_reskin {

TimeMap* TimeMap::Registered() {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<TimeMap*>(ui->timeMap.get()) : nullptr;
}

void TimeMap::Start() {
    LoadTime();
    UpdateTimeDisplay();
}

void TimeMap::Update() {
    const auto controller = RezuvPrisonController::Instance();
    // While the switcher is disabled the clock pauses: the gathered fraction is kept, not cleared.
    if (!controller || !controller->mapController || !controller->mapController->isActive) return;
    timeMilisecond += engine::Time::deltaTime();
    // At most one second is counted per frame, however long the frame took.
    if (timeMilisecond >= 1.0f) {
        // The fraction above the second is dropped, as the course always did.
        timeMilisecond = 0;
        // From 0:59 the next second gives 1:00. Minutes have no upper limit, so 59:59 is followed
        // by 60:00.
        if (++timeSecond >= 60) {
            timeSecond = 0;
            ++timeMinutes;
        }
        SaveTime();
        // The label only changes with the second; a refresh on the frames between would write the same text.
        UpdateTimeDisplay();
    }
}

void TimeMap::LoadTime() {
    using framework::PrefsUtils;
    // Both keys must exist; half a pair counts as no saved time, and the clock starts at 0:00.
    if (PrefsUtils::HasKey(kMinutesKey) && PrefsUtils::HasKey(kSecondsKey)) {
        timeMinutes = PrefsUtils::GetInt(kMinutesKey, 0);
        timeSecond = PrefsUtils::GetInt(kSecondsKey, 0);
    } else {
        timeMinutes = 0;
        timeSecond = 0;
    }
}

void TimeMap::SaveTime() {
    framework::PrefsUtils::SetInt(kMinutesKey, timeMinutes);
    framework::PrefsUtils::SetInt(kSecondsKey, timeSecond);
    framework::PrefsUtils::Save();
}

void TimeMap::ResetTime() {
    timeMilisecond = 0;
    timeSecond = 0;
    timeMinutes = 0;
    SaveTime();
    UpdateTimeDisplay();
}

std::string TimeMap::GetFormattedTime() const {
    // Only the seconds are padded: 1 minute and 5 seconds read "1:05".
    return fmt::format("{}:{:02}", timeMinutes, timeSecond);
}

void TimeMap::UpdateTimeDisplay() {
    if (txtTotalTime) txtTotalTime->SetText(GetFormattedTime());
}

} // namespace prison::Fennick_reskin
