#pragma once

namespace shell {

// The outfit shop's preview model.
inline constexpr const char* kPlayerPreviewTemplate = "PlayerPreview";
// What the pool's slots name until their own templates are built, and the one pooled effect.
inline constexpr const char* kPlaceholderTemplate = "Placeholder";
inline constexpr const char* kBurstTemplate = "FxBurst";

// Registers the shell's templates with the engine: the shared player and its shop preview, the camera
// rig, the pool's placeholder and burst effect, and the UI manager's dimming background.
void RegisterShellTemplates();

} // namespace shell
