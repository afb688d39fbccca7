#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace shell {

class UIManager;

// Sorting orders of the interface's groups. Each panel draws on its own canvas at its group's order.
namespace UiOrder {
constexpr int kModeHud = 0;     // mode HUDs and the on-screen stick
constexpr int kHub = 10;        // the hub's home screen
constexpr int kScreen = 20;     // shop, settings, leaderboard, coming-soon notice, mode pre-panels
constexpr int kEndPanel = 30;   // end panels and death popups
constexpr int kCounter = 35;    // gold and rank counters
constexpr int kPrompt = 40;     // rating, idle and ad-break prompts
constexpr int kFlyIn = 45;      // coin and cup fly-ins
constexpr int kLoading = 50;    // the loading overlay
constexpr int kNoInternet = 60; // the no-internet notice
} // namespace UiOrder

// Builders of the panels that modes and later shell parts add to the persistent interface. A mode
// registers one per UIManager field it fills, from a static initialiser:
//
//     static const bool registered = shell::HubUi::Register("bikeMasterPanel", BuildBikeMasterPanel);
//
// The home scene runs them after the shell's own panels, in the order of UIManager's fields (builders
// of one field in registration order). Names, which scripts tap: a panel is UI/Canvas/<its field> (its
// class when it has none), a button is named by its field, else by the operation it calls ("OnShop",
// "Close"), a text by its field ("txGold"). A builder makes its panel under `canvas` (HubUi::MakePanel) and
// sets its field; a HUD builder also adds its booster buttons to `listBtnBooster`.
class HubUi {
public:
    using Builder = std::function<void(UIManager& ui, engine::Transform* canvas)>;

    // False (with an error line) for a name that is no field of UIManager, or an empty builder.
    static bool Register(std::string_view field, Builder builder);
    static void RunBuilders(UIManager& ui, engine::Transform* canvas);

    struct PanelStyle {
        int sortingOrder = UiOrder::kScreen;
        bool startHidden = true;
        bool useBackground = false; // the manager's dimming background below it while visible
        float fadeSeconds = 0.2f;
    };
    // canvas/<name>: a panel stretched over the screen on its own canvas, with a canvas group and a
    // UIPanel whose in- and out-animations fade (so hit tests stop as soon as a hide starts). The caller
    // adds its panel class.
    static engine::GameObject* MakePanel(std::string name, engine::Transform* canvas,
                                         const PanelStyle& style);
};

} // namespace shell
