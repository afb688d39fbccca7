/*
 * Static access to settings and state of the current World. The getters that read it check for a
 * world first and otherwise fall back to defaults: 60 fps, focused, not quitting, no vsync, empty
 * strings. The setters, Quit and OpenURL go straight to World::Current without that check.
 * Platform, identifier and version are fixed values.
 */
#include "engine/core/Application.h"

#include "engine/core/World.h"

namespace engine {
namespace {
const std::string kIdentifier = "com.ninefold.game";
const std::string kVersion = "1.0.0";
// The getters return references, so the fallback needs an object that outlives the call; a
// temporary would dangle.
const std::string kEmpty;
} // namespace

int Application::targetFrameRate() { return World::TryCurrent() ? World::Current().targetFrameRate : 60; }
void Application::SetTargetFrameRate(int fps) { World::Current().targetFrameRate = fps; }
void Application::Quit() { World::Current().RequestQuit(); }
bool Application::isQuitting() { return World::TryCurrent() && World::Current().quitRequested(); }
bool Application::isFocused() { return !World::TryCurrent() || World::Current().focused(); }
const std::string& Application::persistentDataPath() {
    return World::TryCurrent() ? World::Current().options().dataDir : kEmpty;
}
RuntimePlatform Application::platform() { return RuntimePlatform::LinuxPlayer; }
const std::string& Application::identifier() { return kIdentifier; }
const std::string& Application::version() { return kVersion; }
void Application::OpenURL(const std::string& url) { World::Current().lastOpenedURL = url; }
const std::string& Application::lastOpenedURL() { return World::TryCurrent() ? World::Current().lastOpenedURL : kEmpty; }
int Application::vSyncCount() { return World::TryCurrent() ? World::Current().vSyncCount : 0; }
void Application::SetVSyncCount(int n) { World::Current().vSyncCount = n; }

} // namespace engine
