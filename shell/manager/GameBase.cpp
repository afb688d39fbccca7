/*
 * Does the work that mode controllers share, going through the singletons and looking each one up
 * at the moment of use. Init records the running mode on GameController, and LoadGame reads it
 * back for its tracking event, so Init has to come first. EndGame acts only on a win, and Save
 * writes the profile if there is one.
 */
#include "shell/manager/GameBase.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/player/PlayerAnimator.h"

#include "framework/tracking/TrackingManager.h"

#include "engine/core/Log.h"

#include <optional>
#include <string>

namespace shell::GameBaseSteps {
namespace {

struct ModeMusic {
    MusicType music;
    float volume;
};

// Hide and seek keeps the hub's music; the chase plays the bike course's.
std::optional<ModeMusic> MusicOf(GameType type) {
    // Modes without a case, None and HideAndSeek, fall to the default and give no music, so Init
    // leaves the current track alone.
    switch (type) {
    case GameType::Skarrow:
        return ModeMusic{MusicType::Skarrow, 0.5f};
    case GameType::LavaMode:
        return ModeMusic{MusicType::Lava, 0.5f};
    case GameType::WuzzleRezuv:
        return ModeMusic{MusicType::RezuvPrison, 1.0f};
    case GameType::RezuvHaven:
        return ModeMusic{MusicType::RezuvHaven, 1.0f};
    case GameType::ToiletWar:
        return ModeMusic{MusicType::ToiletWar, 0.5f};
    case GameType::ColorRun:
        return ModeMusic{MusicType::ColorBlockRun, 1.0f};
    case GameType::BikeMaster:
        return ModeMusic{MusicType::BikeMaster, 0.5f};
    case GameType::RozaRoviZiZav:
        return ModeMusic{MusicType::BikeMaster, 0.5f};
    default:
        return std::nullopt;
    }
}

} // namespace

void Init(GameType gameType) {
    // The three parts are independent: a missing singleton costs one error line and its own part,
    // so without a GameController the lighting and the music are still applied.
    if (const auto controller = GameController::Instance())
        controller->LoadGame(gameType);
    else
        engine::Debug::LogError("GameController.Instance is null");
    if (const auto manager = GameManager::Instance())
        manager->GameConfig.lightingDataCollection.SetLightingData(gameType);
    else
        engine::Debug::LogError("GameManager.Instance is null");
    if (const auto music = MusicOf(gameType)) {
        if (const auto audio = AudioManager::Instance())
            audio->PlayMusic(music->music, music->volume, true);
        else
            engine::Debug::LogError("AudioManager.Instance is null");
    }
}

void LoadGame() {
    // Stands before the checks, so the camera is reset even when the event below cannot be sent.
    if (const auto rig = FollowPlayer::Instance()) rig->ResetCam();
    const auto controller = GameController::Instance();
    const auto manager = GameManager::Instance();
    if (!controller || !manager || !manager->PlayerProfile) {
        engine::Debug::LogError("GameManager.Instance is null");
        return;
    }
    // The running mode as the controller knows it, which agrees with the mode's own once Init has run.
    const GameType running = controller->GameType;
    // The level is looked up under the running mode: a ColorRun level of 4 is sent as the texts
    // "ColorRun" and "4".
    framework::TrackingManager::TrackEvent(TrackingEvent::PLAY_LEVEL, TrackingParamater::GAME_TYPE,
                                           std::string(EnumName(running)), TrackingParamater::LEVEL,
                                           std::to_string(manager->PlayerProfile->GetLevel(running)));
}

void EndGame(bool isWin) {
    if (!isWin) return;
    // The pose needs the controller, its player and that player's animator. The win camera below
    // depends on none of them.
    if (const auto controller = GameController::Instance(); controller && controller->player)
        if (const auto animator = controller->player->playerAnimator) animator->OnWin();
    if (const auto rig = FollowPlayer::Instance()) rig->OnWin();
}

void Save() {
    if (const auto manager = GameManager::Instance(); manager && manager->PlayerProfile)
        manager->PlayerProfile->Save();
}

} // namespace shell::GameBaseSteps
