#pragma once

namespace shell {

class UIManager;

// The persistent interface of the hub: "UI" with its UIManager and "UI/Canvas" with every shell panel,
// then the panels the modes register (HubUi). Nothing is built when a UIManager already persists.
UIManager* BuildHomeUi();

// The manager's dimming background, registered with the shell's templates.
inline constexpr const char* kUiBackgroundTemplate = "UIBackground";
void RegisterUiTemplates();

} // namespace shell
