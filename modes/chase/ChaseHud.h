#pragma once

// The round's calls into the chase HUD (UIManager.chaseModePanel and its intro popup) and the results
// panel. Each does nothing while its panel is missing (the intro's and the results' calls say so).
namespace chase::ChaseHud {

void TimeCountSetInfo();             // ChaseModeTimeCount.SetInfo: intro popup or the HUD
void StopTimeCount();                // ChaseModePanel.StopTimeCount
void HidePanel();                    // ChaseModePanel.Hide
float TimeCount();                   // ChaseModePanel.timeCount: survival seconds
void ShowLosePanel(float timeCount); // ChaseModeLosePanel.ShowLosePanel
void ActivateSpeedButton();          // ChaseModePanel.ActivateSpeedButton
void ActivateBoxButton(int count);   // ChaseModePanel.ActivateBoxButton
void ShowLightBlood();               // ChaseModePanel.ShowLightBlood
void ShowHeavyBlood();               // ChaseModePanel.ShowHeavyBlood
void SetHideButton(bool on);         // ChaseModePanel.hideBtn
void SetPushButton(bool on);         // ChaseModePanel.PushBtn

} // namespace chase::ChaseHud
