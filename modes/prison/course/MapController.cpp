/*
 * Turns course zones on and off as the progress point moves. A player entering a box raises a
 * checkpoint event, and the switcher hears it through the event manager, so the boxes need no
 * reference to it. The switcher also hands itself to the prison controller, which is how the play
 * clock finds its enabled flag. The finish trigger bypasses events and works on the UI directly.
 */
#include "modes/prison/course/MapController.h"

#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/events/CheckPointCompleteEvent.h"
#include "modes/prison/ui/WinUi.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/InGameBase.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace prison {
namespace {

bool IsPlayer(const engine::Collider* other) {
    return other && other->gameObject()->CompareTag(shell::BuildConstants::Tags::Player);
}

} // namespace

void MapController::Awake() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->buttonController)
        ui->buttonController->Show();
}

void MapController::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &MapController::OnMap);
    isActive = true;
}

void MapController::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &MapController::OnMap);
    isActive = false;
}

void MapController::Start() {
    if (const auto controller = RezuvPrisonController::Instance()) controller->mapController = this;
}

void MapController::OnMap(Fennick_reskin::CheckPointCompleteEvent& e) {
    LoadMap(e.checkpoint);
}

void MapController::LoadMap(int checkPoint) {
    // Half-open ranges let neighbours share a bound: with 0 to 5 and 5 to 10, checkpoint 5 turns
    // the first off and the second on. A checkpoint outside all ranges leaves every listed zone
    // inactive.
    for (const MapInfo& row : zones)
        if (row.zone) row.zone->SetActive(row.start_point <= checkPoint && checkPoint < row.end_point);
}

void BoxMap::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    framework::EventManager::Instance().Raise(Fennick_reskin::CheckPointCompleteEvent(MapID));
}

void CheckPointWin::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    const auto ui = shell::UIManager::Instance();
    if (!ui) return;
    if (ui->buttonController) ui->buttonController->Hide();
    // The cast gives null for an empty slot or another kind of popup; then the buttons are hidden
    // but no win info is set.
    if (auto* win = dynamic_cast<Fennick_reskin::WinUi*>(ui->winUi.get())) win->SetInfo();
}

} // namespace prison
