#pragma once

namespace shell {

// The outfit shop's preview model.
inline constexpr const char* kPlayerPreviewTemplate = "PlayerPreview";

// Registers the shell's templates (the shared player, its shop preview and the camera rig) with the engine.
void RegisterShellTemplates();

} // namespace shell
