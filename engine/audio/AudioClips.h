#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The World's clips by name (the game registers its sounds at set-up, generated or loaded).
class AudioClips final : public WorldSystem {
public:
    explicit AudioClips(World&) {}

    // Replaces a clip of the same name.
    static void Add(std::shared_ptr<AudioClip> clip);
    // Null, with a warning, for a name nobody added.
    static std::shared_ptr<AudioClip> Find(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();

private:
    static AudioClips& Current();
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};

} // namespace engine
