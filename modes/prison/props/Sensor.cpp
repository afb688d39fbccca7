/*
 * Turns trigger contacts into calls on props: the base handler resolves the collider to a Player
 * and passes him to the subclass's Process, which therefore gets no null from here. The free
 * functions are helpers that other props and rooms share.
 */
#include "modes/prison/props/Sensor.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/AudioManager.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace prison::Fennick_reskin {

void Sensor::OnTriggerEnter(engine::Collider* other) {
    // Status is not checked here, so Process runs on each entry and a prop that fires once has to
    // guard itself, as TriggerBoss does.
    if (shell::Fennick_reskin::Player* player = PlayerOf(other, gameObject()->name)) Process(player);
}

shell::Fennick_reskin::Player* PlayerOf(const engine::Collider* other, std::string_view who) {
    if (!other || !other->gameObject()->CompareTag(shell::BuildConstants::Tags::Player)) return nullptr;
    auto* player = other->gameObject()->GetComponent<shell::Fennick_reskin::Player>();
    // The tagged collider may sit on a different object from the Player component, so the object
    // that owns its rigidbody is tried next.
    if (!player && other->attachedRigidbody())
        player = other->attachedRigidbody()->gameObject()->GetComponent<shell::Fennick_reskin::Player>();
    if (!player)
        engine::Debug::LogWarning("{0}: {1} is tagged Player but has no Player; ignored", std::string(who),
                                  other->gameObject()->name);
    return player;
}

void PlaySfx(shell::SoundName sound) {
    if (const auto audio = shell::AudioManager::Instance()) audio->PlaySfx(sound, false);
}

void Shown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace prison::Fennick_reskin
