#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
} // namespace engine

// Small widgets of the course that no scene carries: a coin label, a loading bar, a start screen and a
// rating popup of its own (the game's real ones are the hub's).
namespace prison {

class CoinUi : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtCoin;

    void Start() override { UpdateCoin(); }
    // The course's coin total.
    void UpdateCoin();
};

namespace Fennick_reskin {

class LoadingBar : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;
    float timeToLoad = 10; // seconds
    float time_count = 0;
};

class HomePanel : public engine::Behaviour {
public:
    static constexpr const char* kGamePlayScene = "gameplay";

    engine::Ref<engine::Button> StartButton;

    void Start() override;
    // Asks for the scene "gameplay", which the game's scene table does not hold: the load is refused.
    void LoadSceneGamePlay();
};

// Counts the course's starts under "rate" and opens on the second one only.
class RatingPanel : public framework::BaseUI {
public:
    static constexpr const char* kRateKey = "rate";
    static constexpr float kFirstWait = 0.1f;  // seconds
    static constexpr float kCloseDelay = 0.5f; // seconds of real time

    int count = 0;
    std::vector<engine::Ref<engine::GameObject>> stars;

    void Start() override;
    void FourStar();
    void FiveStart();

private:
    engine::IEnumerator CountStart();
    void ShowStars(std::size_t shown);
};

} // namespace Fennick_reskin
} // namespace prison
