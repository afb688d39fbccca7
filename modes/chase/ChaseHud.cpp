#include "modes/chase/ChaseHud.h"

#include "modes/chase/ChaseText.h"

#include "engine/core/Log.h"

namespace chase::ChaseHud {
namespace {
template <class... A> void Say(const char* call, const A&... args) {
    engine::Debug::Log(std::string("Chase HUD not built yet: ") + call, args...);
}
} // namespace

void TimeCountSetInfo() {
    Say("ChaseModeTimeCount.SetInfo");
}
void StopTimeCount() {
    Say("ChaseModePanel.StopTimeCount");
}
void HidePanel() {
    Say("ChaseModePanel.Hide");
}
float TimeCount() {
    return 0;
}
void ShowLosePanel(float timeCount) {
    Say("ChaseModeLosePanel.ShowLosePanel({0})", timeCount);
}
void ActivateSpeedButton() {
    Say("ChaseModePanel.ActivateSpeedButton");
}
void ActivateBoxButton(int count) {
    Say("ChaseModePanel.ActivateBoxButton({0})", count);
}
void ShowLightBlood() {
    Say("ChaseModePanel.ShowLightBlood");
}
void ShowHeavyBlood() {
    Say("ChaseModePanel.ShowHeavyBlood");
}
void SetHideButton(bool on) {
    Say("ChaseModePanel.hideBtn {0}", text::Bool(on));
}
void SetPushButton(bool on) {
    Say("ChaseModePanel.PushBtn {0}", text::Bool(on));
}

} // namespace chase::ChaseHud
