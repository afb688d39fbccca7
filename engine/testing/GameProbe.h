#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::testing {

// One call of the game's ads facade as a state dump lists it.
struct AdRequestRecord {
    std::string op;        // "Show", "ShowInterNow", "ShowAdsOpenFirt", "Hide"
    std::string format;    // the format's name
    std::string placement; // "" for calls without one
    bool passed = false;   // whether the facade's rules let it through
    int frame = 0;
};

// What the game plays its sounds with, as a state dump lists it.
struct AudioReadout {
    std::optional<std::string> musicClip; // none while no music is set
    float musicVolume = 0, effectsVolume = 0;
    std::optional<float> sfxSound; // the mixer's "sfxSound" in dB, when the mixer exposes it
};

// The on-screen stick the `stick` action holds: the object whose centre the finger goes down on, and how
// far (in screen pixels) the finger must move for the stick to read 1.
struct StickTarget {
    GameObject* area = nullptr;
    float radius = 0;
};

// What scripts and dumps need from the game that the engine cannot see (its managers live above it). The
// game binary fills in what it has; a reader left empty shows as null in a dump, and without a stick the
// `stick` action fails.
struct GameProbe {
    std::function<std::string()> gameType;
    std::function<std::int64_t()> gold, cups;
    // The latest calls of the ads facade, oldest first.
    std::function<std::vector<AdRequestRecord>()> adRequests;
    // Panels whose visible state is set.
    std::function<std::vector<GameObject*>()> visiblePanels;
    std::function<AudioReadout()> audio;
    // The game's own state (the dump's "game" entry).
    std::function<nlohmann::ordered_json()> game;
    // Null when there is no stick; `why` then says so.
    std::function<StickTarget(std::string& why)> stick;
    // Texts that must never appear in a dump (ad unit ids, SDK and app keys, push tokens).
    std::function<std::vector<std::string>()> secrets;
};

} // namespace engine::testing
