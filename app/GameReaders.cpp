/*
 * Reads the game's state for the engine's test tools. MakeGameProbe fills a probe with the
 * functions here and with GameState, so each call looks the managers up afresh and the probe may
 * be built before they exist. Nothing is cached, and a missing manager gives an empty or default
 * result rather than a failure.
 */
#include "app/GameReaders.h"

#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AdRequestLog.h"
#include "framework/ui/UIPanel.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace app {
namespace {

using engine::testing::AdRequestRecord;

// Copies the log entries into the engine's own record type, in log order, with the ad format
// turned into its name.
std::vector<AdRequestRecord> AdRequests() {
    std::vector<AdRequestRecord> out;
    for (const framework::AdRequestLog::Entry& e : framework::AdRequestLog::Entries())
        out.push_back({e.op, framework::AdsTypeName(e.format), e.placement, e.passed, e.frame});
    return out;
}

// The pointers are borrowed from the live panels, so use the list at once rather than keeping it
// across frames.
std::vector<engine::GameObject*> VisiblePanels() {
    std::vector<engine::GameObject*> out;
    for (framework::UIPanel* p : engine::FindObjectsOfType<framework::UIPanel>())
        if (p->isVisible) out.push_back(p->gameObject());
    return out;
}

std::vector<std::string> Secrets() {
    std::vector<std::string> out;
    if (framework::AdManager* ads = framework::AdManager::Instance().get()) {
        // The unit ids of both platforms are collected, whichever one the game is running on,
        // followed by the network config's extra strings. Without an ad manager the list is empty.
        for (const auto* units : {&ads->AndroidUnitId, &ads->IOSUnitId})
            for (const auto& [type, unit] : *units)
                out.push_back(unit);
        for (const std::string& extra : ads->adsNetworkConfig.extras)
            out.push_back(extra);
    }
    return out;
}

// The running mode, and gold and cups from the save root ("None" and 0 before the managers exist).
std::string GameType() {
    const auto controller = shell::GameController::Instance();
    return std::string(shell::EnumName(controller ? controller->GameType : shell::GameType::None));
}

std::int64_t Gold() {
    const auto manager = shell::GameManager::Instance();
    // The manager can exist while its profile does not, so both are tested before the read.
    return manager && manager->PlayerProfile ? manager->PlayerProfile->Gold : 0;
}

std::int64_t Cups() {
    const auto manager = shell::GameManager::Instance();
    return manager && manager->PlayerProfile ? manager->PlayerProfile->CupPoint : 0;
}

// The two sources' volumes, the music's clip (named by its music) and the effects group's level.
engine::testing::AudioReadout Audio() {
    engine::testing::AudioReadout out;
    const auto audio = shell::AudioManager::Instance();
    // Without the audio manager the readout keeps its default values. Further down, the music
    // source, its clip, the effects source and the mixer are each tested separately, so one
    // missing piece leaves the others readable.
    if (!audio) return out;
    if (const engine::AudioSource* music = audio->musicSource.get()) {
        if (music->clip()) out.musicClip = music->clip()->name();
        out.musicVolume = music->volume();
    }
    if (const engine::AudioSource* sfx = audio->sfxSource.get()) out.effectsVolume = sfx->volume();
    // The level is copied only when GetFloat succeeds; otherwise sfxSound keeps its default, and
    // the local 0 is not mistaken for a real level.
    if (float db = 0; audio->soundMixer && audio->soundMixer->GetFloat(shell::AudioManager::kSfxSound, db))
        out.sfxSound = db;
    return out;
}

} // namespace

engine::testing::GameProbe MakeGameProbe() {
    engine::testing::GameProbe probe;
    probe.gameType = GameType;
    probe.gold = Gold;
    probe.cups = Cups;
    probe.adRequests = AdRequests;
    probe.visiblePanels = VisiblePanels;
    probe.audio = Audio;
    probe.secrets = Secrets;
    probe.game = GameState;
    return probe;
}

} // namespace app
