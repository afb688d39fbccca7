#pragma once
#include "shell/ui/HomeInfo.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace shell {

class HomePanel;

// One mode card of the home screen. Its button launches the mode (OnSelect) or, while the mode is not
// playable, shows the coming-soon notice (CommingSoon). It rises into place whenever the home screen comes
// back; its rest height is where it was built.
class HomeItem : public engine::Behaviour {
public:
    static constexpr float kRiseDistance = 100; // how far below its rest height a rise starts
    static constexpr const char* kPlacement = "home_item";

    // --- authored
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Image> bgBottom;
    engine::Ref<engine::Image> bgDescription;
    engine::Ref<HomePanel> _homePanel;
    HomeInfo _homeInfo; // gives the card its GameType

    // Launches the card's mode: its scene or its pre-panel, then the common tail (idle closed, home hidden,
    // wings hidden, interstitial, "game_select").
    void OnSelect();
    void CommingSoon();
    // Stops the card's moves and puts it below its rest height.
    void PrepareForAnimation();
    // Rises to the rest height after `delay` seconds, in `duration` seconds, overshooting a little.
    void PlayAppearAnimation(float delay, float duration);

    float restY() const { return restY_; }

    void Awake() override;

private:
    void LaunchMode(GameType type);
    float restY_ = 0;
    bool restKnown_ = false;
    void KeepRest();
};

} // namespace shell
