/*
 * Passes the round's HUD calls on to panels held by the shell's UIManager. Every call looks its
 * panel up afresh and keeps no pointer, so a panel that goes away between calls is noticed. The
 * lookups downcast with dynamic_cast, which turns an absent manager, an empty field and a panel of
 * another type alike into null, and each function tests for that before it acts.
 */
#include "modes/chase/ChaseHud.h"

#include "modes/chase/ChaseText.h"
#include "modes/chase/UI/ChaseModeLosePanel.h"
#include "modes/chase/UI/ChaseModePanel.h"

#include "shell/manager/UIManager.h"

#include "engine/core/Log.h"

namespace chase::ChaseHud {
namespace {
ChaseModePanel* Panel() {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<ChaseModePanel*>(ui->chaseModePanel.get()) : nullptr;
}
} // namespace

void TimeCountSetInfo() {
    const auto ui = shell::UIManager::Instance();
    if (auto* popup = ui ? dynamic_cast<ChaseModeTimeCount*>(ui->chaseModeTimeCount.get()) : nullptr)
        popup->SetInfo();
    else
        engine::Debug::LogWarning("ChaseModeTimeCount is missing: the chase HUD does not start");
}
void StopTimeCount() {
    if (ChaseModePanel* p = Panel()) p->StopTimeCount();
}
void HidePanel() {
    if (ChaseModePanel* p = Panel()) p->Hide();
}
float TimeCount() {
    // Without a panel the result is 0, so a 0 does not prove that a panel exists.
    return Panel() ? Panel()->timeCount : 0;
}
// The survival time comes in as an argument, so the results do not depend on the HUD panel still
// being there.
void ShowLosePanel(float timeCount) {
    const auto ui = shell::UIManager::Instance();
    if (auto* results = ui ? dynamic_cast<ChaseModeLosePanel*>(ui->chaseModeLosePanel.get()) : nullptr)
        results->ShowLosePanel(timeCount);
    else
        engine::Debug::LogWarning("ChaseModeLosePanel is missing: {0} s survived go unbanked", timeCount);
}
void ActivateSpeedButton() {
    if (ChaseModePanel* p = Panel()) p->ActivateSpeedButton();
}
void ActivateBoxButton(int count) {
    if (ChaseModePanel* p = Panel()) p->ActivateBoxButton(count);
}
void ShowLightBlood() {
    if (ChaseModePanel* p = Panel()) p->ShowLightBlood();
}
void ShowHeavyBlood() {
    if (ChaseModePanel* p = Panel()) p->ShowHeavyBlood();
}
void SetHideButton(bool on) {
    // The button reference is separate from the panel and may be empty by itself, hence the second
    // test.
    if (ChaseModePanel* p = Panel(); p && p->hideBtn) p->hideBtn->SetActive(on);
}
void SetPushButton(bool on) {
    if (ChaseModePanel* p = Panel(); p && p->PushBtn) p->PushBtn->SetActive(on);
}

} // namespace chase::ChaseHud
