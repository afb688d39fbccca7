#pragma once

namespace engine {
class Transform;
}

namespace shell {

class UIManager;

// The hub's own screens under UI/Canvas, built by the persistent interface in field order: the home screen
// with its cards (from assets/shell/home.json), the leaderboard, the settings with the two switches and the
// loading overlay.
void BuildHomePanel(UIManager& ui, engine::Transform* canvas);
void BuildSettingPanel(UIManager& ui, engine::Transform* canvas);
void BuildLoadingInGame(UIManager& ui, engine::Transform* canvas);
void BuildLeaderBoardPanel(UIManager& ui, engine::Transform* canvas);

// The leaderboard's row, registered with the UI templates.
inline constexpr const char* kLeaderBoardItemTemplate = "LeaderBoardItem";
void RegisterLeaderBoardTemplates();

} // namespace shell
