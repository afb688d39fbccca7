/*
 * Offers a ladder while the player stands in its trigger zone: entering notes this ladder on the
 * player and shows the pick-up button, leaving hides the button but keeps the note.
 */
#include "shell/player/LadderPickUp.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/ModeLinks.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace shell::Fennick_reskin {
namespace {

engine::GameObject* PlayerObject(engine::Collider* other) {
    if (!other) return nullptr;
    // The rigidbody's object is tested first, so a player's untagged child collider still counts;
    // without a body the collider's own object needs the tag.
    engine::GameObject* go =
        other->attachedRigidbody() ? other->attachedRigidbody()->gameObject() : other->gameObject();
    return go->CompareTag(BuildConstants::Tags::Player) ? go : nullptr;
}

} // namespace

void LadderPickUp::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* go = PlayerObject(other);
    if (!go) return;
    if (auto* player = go->GetComponent<Player>()) player->carriedLadder = gameObject();
    ModeLinks::Prison().ShowPickLadderButton(true);
}

void LadderPickUp::OnTriggerExit(engine::Collider* other) {
    if (PlayerObject(other)) ModeLinks::Prison().ShowPickLadderButton(false);
}

} // namespace shell::Fennick_reskin
