#pragma once
#include "shell/datas/AssetReader.h"
#include "shell/manager/MusicType.h"
#include "shell/manager/SoundName.h"

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace shell {

// How one generated sound is made: a run of equal notes of one waveform.
struct SoundRecipe {
    engine::Waveform wave = engine::Waveform::Sine;
    std::vector<float> notes; // Hz; 0 is a rest
    float noteMs = 100;
    float gain = 0.5f;

    std::shared_ptr<engine::AudioClip> MakeClip(std::string name) const;
};

// assets/shell/audio.json: the effects and music recipes keyed by enumeration name, and the authored
// start volumes of the two sources and of the effects group.
struct AudioData {
    static constexpr const char* kFile = "audio.json";

    std::map<SoundName, SoundRecipe> sfx;
    std::map<MusicType, SoundRecipe> music;
    float musicStartVolume = 1;
    float sfxStartVolume = 1;
    float sfxSoundDb = 10;

    static AudioData FromAsset(const AssetReader::Node& root);
    static AudioData Load() { return FromAsset(AssetReader::Open(kFile).root()); }
};

} // namespace shell
