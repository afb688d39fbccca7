#pragma once
#include <string>

namespace app {

// Checks of the command line made before anything runs.

// False with a message naming the scenes when `name` is not a scene that plays.
bool CheckStartScene(const std::string& name, std::string& error);
// For --help: the scene names, those without content yet marked.
std::string SceneHelpText();
// False with a message when a screenshot could not be written to `path` (a directory, a missing folder).
bool CheckScreenshotTarget(const std::string& path, std::string& error);

} // namespace app
