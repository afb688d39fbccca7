#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace Rezuv_Haven {

class ScoreEvent;

// The hoop's counter on a world-space canvas: every third basket pays 50 gold and starts it again. It
// counts every basket raised while it is enabled, so each scoreboard counts every hoop's baskets.
class Scoreboard : public engine::Behaviour {
public:
    static constexpr int kGold = 50;
    int score = 0;
    engine::Ref<engine::Text> scoreText;
    int maxScore = 3; // not read

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnScore(ScoreEvent& e);

private:
    void Show();
};

} // namespace Rezuv_Haven
