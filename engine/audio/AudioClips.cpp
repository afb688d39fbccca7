/*
 * Keeps a name-to-clip map in the current World; the static calls reach it through Current(), so
 * switching Worlds switches the set of clips.
 */
#include "engine/audio/AudioClips.h"

#include "engine/core/Log.h"

namespace engine {

AudioClips& AudioClips::Current() {
    return World::Current().Get<AudioClips>();
}

void AudioClips::Add(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    // Copied out first, because the clip that owns the name is moved from in the next statement.
    std::string name = clip->name();
    Current().clips_[std::move(name)] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioClips::Find(std::string_view name) {
    auto& clips = Current().clips_;
    auto it = clips.find(name);
    if (it != clips.end()) return it->second;
    Debug::LogWarning("No audio clip named {0}", name);
    return nullptr;
}

bool AudioClips::Has(std::string_view name) {
    auto& clips = Current().clips_;
    return clips.find(name) != clips.end();
}

// The names come out sorted, since the map is ordered by key.
std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> out;
    for (const auto& [name, clip] : Current().clips_)
        out.push_back(name);
    return out;
}

} // namespace engine
