/*
 * Takes one checkpoint from unreached to completed. A distance test each frame and a walk into the
 * trigger both lead to ProcessSave, which saves, pays and shows the popup and effects.
 * checkPointState keeps the two from paying twice: SaveState sets it before anything is paid, and
 * both routes return early once it is completed. SetInfo restores that state from the save, with
 * the effects but without saving or paying.
 */
#include "modes/prison/course/CheckPoint.h"

#include "modes/prison/course/PrisonSave.h"
#include "modes/prison/events/CheckPointCompleteEvent.h"
#include "modes/prison/ui/CheckPointUi.h"

#include "shell/datas/BuildConstants.h"
#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/profiles/PlayerProfile.h"
#include "shell/ui/RatingPanel.h"

#include "framework/ads/AdManager.h"
#include "framework/core/EventManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace prison {
namespace {

constexpr int kGold = 50;
constexpr int kCups = 5;
constexpr const char* kInterstitial = "check_point_completed";

} // namespace

void CheckPoint::Start() {
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
}

// The test is inclusive: with 3 saved, IDs 0 to 3 become completed and 4 is set to none, still to
// be reached.
void CheckPoint::SetInfo(int check_point_completed) {
    checkPointState = check_point_completed >= ID ? CheckPointState::completed : CheckPointState::none;
    if (checkPointState != CheckPointState::completed) return;
    ShowCompleted();
    SpawnEffect();
}

void CheckPoint::Update() {
    if (checkPointState == CheckPointState::completed) return;
    const shell::Fennick_reskin::Player* player = SharedPlayer();
    if (!player) return;
    // Height counts in this distance: at the default 1.5, a player 2 m straight above has not
    // reached it.
    if (engine::Distance(transform()->position(), player->transform()->position()) <= activationDistance)
        ProcessSave();
}

// If the distance test in Update fired first, the state is already completed and this returns
// before the rating too.
void CheckPoint::OnTriggerEnter(engine::Collider* other) {
    if (checkPointState == CheckPointState::completed || !other ||
        !other->CompareTag(shell::BuildConstants::Tags::Player))
        return;
    ProcessSave();
    // Only a walk into the trigger offers the rating, never the reach test.
    if (const auto ui = shell::UIManager::Instance(); ui && ui->RatingPanel)
        ui->RatingPanel->ShowInfo(shell::GameType::WuzzleRezuv, nullptr);
}

// The profile takes the ID before Save so that the stored copy holds it. The event comes last, so
// its listeners find the state already changed; it is raised even without a profile.
void CheckPoint::SaveState() {
    checkPointState = CheckPointState::completed;
    if (shell::RezuvPrisonProfile* profile = PrisonProfile()) profile->checkPoint = ID;
    if (shell::PlayerProfile* root = SaveRoot()) root->Save();
    framework::EventManager::Instance().Raise(Fennick_reskin::CheckPointCompleteEvent(ID));
}

void CheckPoint::ProcessSave() {
    SaveState();
    if (meshRenderer)
        meshRenderer->material()->SetColor(engine::Color(1, 0, 0, 1));
    else
        MissingField("meshRenderer");
    SpawnEffect();
    ShowCompleted();
    const auto ui = shell::UIManager::Instance();
    // The cast gives null both when checkPointUi is unset and when it holds another type, so
    // either case logs the same error and the steps below still run.
    if (auto* popup = ui ? dynamic_cast<Fennick_reskin::CheckPointUi*>(ui->checkPointUi.get()) : nullptr)
        popup->SetInfo();
    else
        engine::Debug::LogError("CheckPoint {0}: UIManager.checkPointUi is not set", gameObject()->name);
    if (const auto audio = shell::AudioManager::Instance())
        audio->PlaySfx(shell::SoundName::SfxCheckpoint, false);
    if (const auto manager = shell::GameManager::Instance()) {
        manager->AddGoldFx(kGold);
        manager->AddCupFx(kCups);
    }
    if (const auto ads = framework::AdManager::Instance())
        ads->Show(framework::AdsType::Interstitial, {}, kInterstitial);
    // The death count belongs to the checkpoint being left, so it is logged under the old ID
    // before both fields change. Reaching the ID that is already current keeps the count.
    if (shell::Fennick_reskin::Player* player = SharedPlayer(); player && player->currentCheckpointID != ID) {
        engine::Debug::Log("Player died {0} times at checkpoint {1}", player->deathsAtCurrentCheckpoint,
                           player->currentCheckpointID);
        player->deathsAtCurrentCheckpoint = 0;
        player->currentCheckpointID = ID;
    }
    framework::TrackingManager::TrackEvent(shell::TrackingEvent::check_point_complete,
                                           shell::TrackingParamater::check_point,
                                           std::string(shell::EnumName(shell::GameType::WuzzleRezuv)));
}

void CheckPoint::SpawnEffect() {
    if (!vfxCheckPoint.empty())
        engine::Instantiate(vfxCheckPoint, transform()->position(), engine::Quat::identity);
}

void CheckPoint::ShowCompleted() {
    if (vfxComplete)
        vfxComplete->SetActive(true);
    else
        MissingField("vfxComplete");
}

void CheckPoint::MissingField(const char* field) const {
    engine::Debug::LogWarning("CheckPoint {0}: {1} is not set; that step is skipped", gameObject()->name,
                              field);
}

} // namespace prison
