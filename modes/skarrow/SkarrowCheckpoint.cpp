/*
 * Saves the stage when the player reaches a checkpoint and pays a reward for the first visit. A
 * solid contact only stores the stage. Entering the trigger runs ProcessSave, which also pays,
 * restarts the death count, sends a tracking event and then switches the trigger off. SetInfo
 * brings back the completed state from a saved number, so checkpoints already passed do not pay
 * again.
 */
#include "modes/skarrow/SkarrowCheckpoint.h"

#include "modes/skarrow/SkarrowController.h"
#include "modes/skarrow/SkarrowStageManager.h"

#include "shell/datas/BuildConstants.h"
#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/ui/RatingPanel.h"

#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"

namespace skarrow {
namespace {

namespace Tags = shell::BuildConstants::Tags;

constexpr int kCupReward = 5;
constexpr float kFireworksSeconds = 2; // unscaled

bool IsPlayer(const engine::GameObject* go) {
    return go && go->CompareTag(Tags::Player);
}

} // namespace

void SkarrowCheckpoint::Awake() {
    // The object may carry a solid box as well, so the first box that is a trigger is taken. If
    // there is none the field stays as it was, and its users test it for null.
    for (engine::BoxCollider* box : gameObject()->GetComponents<engine::BoxCollider>()) {
        if (box->isTrigger()) {
            _colliderTrigger = box;
            break;
        }
    }
}

void SkarrowCheckpoint::OnCollisionEnter(const engine::Collision& collision) {
    if (IsPlayer(collision.gameObject())) SaveState();
}

void SkarrowCheckpoint::OnTriggerEnter(engine::Collider* other) {
    if (other && IsPlayer(other->gameObject())) ProcessSave();
}

void SkarrowCheckpoint::SetInfo(int checkpointComplete) {
    // With checkpointComplete at 3, Ids up to 3 are completed and 4 is none. The leading :: is
    // needed because the member of the same name hides the enum.
    CheckPointState = checkpointComplete >= Id ? ::CheckPointState::completed : ::CheckPointState::none;
    if (CheckPointState == ::CheckPointState::completed && _colliderTrigger)
        _colliderTrigger->SetEnabled(false);
}

void SkarrowCheckpoint::SaveState() {
    if (const auto stages = SkarrowStageManager::Instance()) stages->SetStage(Id);
}

void SkarrowCheckpoint::ProcessSave() {
    const auto controller = SkarrowController::Instance();
    // Outside play, for instance during a death's restart, entering neither saves nor pays, and
    // the trigger stays on for a later entry.
    if (!controller || controller->State != SKState::Playing) return;
    SaveState();
    // Has to read the state before the end of this method sets it to completed, or the reward
    // would never be paid.
    if (CheckPointState == ::CheckPointState::none) PayFirstTouch();
    const auto shared = shell::GameController::Instance();
    // Deaths are counted per checkpoint. The old count is logged with the old id before both are
    // overwritten; coming back to the same checkpoint keeps the count.
    if (shared && shared->player && shared->player->currentCheckpointID != Id) {
        shell::Fennick_reskin::Player* p = shared->player.get();
        engine::Debug::Log("Player died {0} times at checkpoint {1}", p->deathsAtCurrentCheckpoint,
                           p->currentCheckpointID);
        p->deathsAtCurrentCheckpoint = 0;
        p->currentCheckpointID = Id;
    }
    // Without a GameController the event is still sent, under this course's own mode.
    const shell::GameType mode = shared ? shared->GameType : shell::GameType::Skarrow;
    framework::TrackingManager::TrackEvent(shell::TrackingEvent::check_point_complete,
                                           shell::TrackingParamater::check_point,
                                           std::string(shell::EnumName(mode)));
    CheckPointState = ::CheckPointState::completed;
    if (_colliderTrigger) _colliderTrigger->SetEnabled(false);
}

void SkarrowCheckpoint::PayFirstTouch() {
    if (const auto audio = shell::AudioManager::Instance()) audio->PlaySfx(shell::SoundName::SfxCheckpoint);
    if (const auto controller = SkarrowController::Instance()) controller->ShowBreakAds(10);
    const auto manager = shell::GameManager::Instance();
    if (manager) manager->AddGoldFx(GoldReward);
    if (manager) {
        if (engine::GameObject* fx = manager->Pool.InstantiateFxPaperFireworks()) {
            fx->transform()->SetPosition(transform()->position());
            // The fireworks come from a pool and must go back to it. The delayed call is not
            // linked to this checkpoint, so it does not depend on the checkpoint still existing,
            // and it looks the manager up again because that may be gone after 2 s.
            const engine::Ref<engine::GameObject> held(fx);
            engine::Tweens::DelayedCall(kFireworksSeconds, [held] {
                const auto m = shell::GameManager::Instance();
                if (held && m) m->Pool.DestroyFxPaperFireworks(held.get());
            });
        }
    }
    if (const auto ui = shell::UIManager::Instance(); ui && ui->RatingPanel)
        ui->RatingPanel->ShowInfo(shell::GameType::Skarrow);
    if (manager) manager->AddCupFx(kCupReward);
}

engine::Vector3 SkarrowCheckpoint::GetPoint() const {
    // With no points listed the checkpoint's own position serves. With 4 points the index is 0 to
    // 3, drawn anew at each call, so two calls may give different places.
    if (points.empty()) return transform()->position();
    return points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
}

} // namespace skarrow
