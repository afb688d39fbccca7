/*
 * Gathers the resettable components at and below this object once, in Start, and resets them when
 * a replay event carries this room's checkpoint number. Events are heard only between OnEnable and
 * OnDisable, and one that arrives while the list is still empty does nothing.
 */
#include "modes/prison/props/RoomPolice.h"

#include "modes/prison/course/PrisonSave.h"
#include "modes/prison/props/Sensor.h"

#include "shell/game_event/ReplayEvent.h"
#include "shell/player/Player.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"

namespace prison::Fennick_reskin {

void RoomPolice::Start() {
    sensors.clear();
    Collect(gameObject());
}

void RoomPolice::Collect(engine::GameObject* go) {
    // An inactive object ends the walk for its whole subtree, so props below it stay out of the
    // list even if they are switched on later.
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components())
        if (dynamic_cast<ISensor*>(c.get())) sensors.emplace_back(c.get());
    for (engine::Transform* child : go->transform()->children())
        Collect(child->gameObject());
}

void RoomPolice::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &RoomPolice::OnReset);
}

void RoomPolice::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &RoomPolice::OnReset);
}

void RoomPolice::OnReset(shell::Fennick_reskin::ReplayEvent& e) {
    if (e.check_point != ID || sensors.empty()) return;
    if (shell::Fennick_reskin::Player* player = SharedPlayer()) {
        player->CarryItemType = shell::Fennick_reskin::CarryItemType::None;
        player->PickUpItemType = shell::Fennick_reskin::PickUpItemType::None;
    }
    // The list holds plain components and ISensor is a separate base, so each entry is cast again
    // to reach its Reset.
    for (const engine::Ref<engine::Component>& c : sensors)
        if (auto* sensor = dynamic_cast<ISensor*>(c.get())) sensor->Reset();
}

} // namespace prison::Fennick_reskin
