/*
 * Chooses between a file store and an in-memory store by whether the data directory is empty.
 */
#include "engine/prefs/PrefsSystem.h"

#include <filesystem>

namespace engine {

PrefsSystem::PrefsSystem(World& world) {
    Reopen(world.options().dataDir);
}

PrefsSystem::~PrefsSystem() = default;

std::string PrefsSystem::PathFor(const std::string& dataDir) {
    return dataDir.empty() ? std::string() : (std::filesystem::path(dataDir) / kFileName).string();
}

void PrefsSystem::Reopen(const std::string& dataDir) {
    // Destroying the old store first saves and closes it, so reopening the same directory loads
    // what was just written.
    store_.reset();
    const std::string path = PathFor(dataDir);
    store_ = path.empty() ? std::make_unique<PrefsStore>() : std::make_unique<PrefsStore>(path);
}

} // namespace engine
