#pragma once
#include "shell/game_event/AddCupEvent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace shell {

// The rank counter: "#<rank>" with the stored leaderboard rank, pulsing green on every cup change.
class CupPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txGold;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnAddCup(AddCupEvent& e);
    void ShowRank();
};

} // namespace shell
