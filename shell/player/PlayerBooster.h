#pragma once
#include "shell/manager/GameType.h"
#include "shell/player/BoosterType.h"

#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace shell::Fennick_reskin {

class Player;
class PlayerOutFit;

// The shared player's side of the boosters: it keeps the list of running ones, shows their models and
// effects and changes the player's tuning and flags, all on BoosterEvent (the buttons raise it).
class PlayerBooster : public engine::Behaviour {
public:
    engine::Ref<PlayerOutFit> playerOutFit;
    std::vector<engine::Ref<engine::GameObject>> jetPackTemplates;    // per premium outfit id
    std::vector<engine::Ref<engine::GameObject>> basketballTemplates; // per premium outfit id
    engine::Ref<engine::GameObject> shieldTemplates, EffectSpeedUp, ScaleUpEffect;
    std::vector<BoosterType> BoosterTypes; // each running type once
    engine::Ref<Player> player;
    engine::Coroutine _ieStopBooster;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetInfo();
    bool BoosterUse(BoosterType t) const;
    void ChangeSkeleton();
    void OnUseBooster(BoosterEvent& e);
    void RemoveAllBooster();
    void UseBooster(BoosterType t, float duration);

private:
    void On(BoosterType t);
    void Off(BoosterType t);
    void SetConfigOf(GameType mode);
    engine::IEnumerator StopBoosterLater(BoosterType t, float duration);
};

} // namespace shell::Fennick_reskin
