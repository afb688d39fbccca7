#pragma once
#include "shell/manager/GameType.h"
#include "shell/player/AllyOutFit.h"
#include "shell/player/Player.h"

#include "framework/core/Singleton.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace shell {

// The persistent owner of the live objects every mode shares: the shared player, the chase player, their
// cameras and listeners, and which mode and mode scene are running.
class GameController : public framework::Singleton<GameController> {
public:
    static constexpr framework::SingletonAttribute singletonAttribute{"GameController", true};

    shell::GameType GameType = shell::GameType::None; // None in the hub
    engine::Ref<Fennick_reskin::Player> player;
    engine::Ref<Fennick_reskin::PlayerPreview> PlayerPreview; // the shop's preview figure, on the hub's stage
    engine::Ref<engine::Behaviour> chaseModePlayer;     // the chase mode's first-person controller
    int indexScene = 0;                                 // build index of the loaded mode scene
    std::string sceneString; // name of the loaded mode scene, for modes loaded by name
    engine::Ref<engine::GameObject> cam;
    engine::Ref<engine::GameObject> camChaseMode;
    engine::Ref<engine::GameObject> BotHolder; // the roster's preview models
    engine::Ref<engine::AudioListener> audioListener;
    engine::Ref<engine::AudioListener> audioListenerChaseMode;

    // Sets the running mode and makes the shared player and the camera rig from the pool's templates
    // where they are missing.
    void LoadGame(shell::GameType gameType);
    // `count` distinct values drawn from 0 .. range - 1, in draw order. A count above the range cannot be
    // met: it is reported and cut to the range.
    std::vector<int> GetListUnduplicated(int count, int range) const;

protected:
    void Init() override {}
};

} // namespace shell
