/*
 * Builds the audio settings from the asset tree: FromAsset walks the effects and the music, turns
 * each member into a recipe through ReadRecipe, then reads the start volumes. A bad waveform, note
 * or note length is reported on its own node and replaced or dropped, so loading carries on with
 * the rest. MakeClip later turns one finished recipe into a clip.
 */
#include "shell/datas/AudioData.h"

#include <array>
#include <utility>

namespace shell {
namespace {

std::optional<engine::Waveform> ParseWave(const std::string& name) {
    static constexpr std::array<std::pair<std::string_view, engine::Waveform>, 4> waves{{
        {"sine", engine::Waveform::Sine},
        {"square", engine::Waveform::Square},
        {"triangle", engine::Waveform::Triangle},
        {"sawtooth", engine::Waveform::Sawtooth},
    }};
    for (const auto& [n, w] : waves)
        if (n == name) return w;
    return std::nullopt;
}

SoundRecipe ReadRecipe(const AssetReader::Node& n) {
    SoundRecipe r;
    const AssetReader::Node wave = n["wave"];
    // An absent wave reads as "sine" and passes; a wave that is present but unknown is reported,
    // and the recipe keeps its default.
    if (const auto w = ParseWave(wave.AsString("sine")))
        r.wave = *w;
    else if (wave.present())
        wave.Error("is not a waveform (sine, square, triangle, sawtooth)");
    n["notes"].Elements([&](const AssetReader::Node& hz) {
        const float f = hz.AsFloat(0);
        // A negative note is left out, not turned into a rest, so the run gets one note shorter.
        if (f < 0) return hz.Error("is below 0 Hz");
        r.notes.push_back(f);
    });
    r.noteMs = n.Float("noteMs", r.noteMs);
    if (r.noteMs <= 0) {
        n["noteMs"].Error("is not above 0");
        r.noteMs = 100;
    }
    r.gain = std::clamp(n.Float("gain", r.gain), 0.f, 1.f);
    return r;
}

} // namespace

std::shared_ptr<engine::AudioClip> SoundRecipe::MakeClip(std::string name) const {
    // The length goes over in seconds: 100 ms becomes 0.1.
    return engine::AudioClip::Notes(std::move(name), notes, noteMs / 1000.f, wave, gain);
}

AudioData AudioData::FromAsset(const AssetReader::Node& root) {
    AudioData d;
    root["sfx"].EnumMembers<SoundName>(
        "a sound name", [&](SoundName s, const AssetReader::Node& n) { d.sfx[s] = ReadRecipe(n); });
    root["music"].EnumMembers<MusicType>(
        "a music name", [&](MusicType m, const AssetReader::Node& n) { d.music[m] = ReadRecipe(n); });
    const AssetReader::Node start = root["startVolume"];
    d.musicStartVolume = std::clamp(start.Float("music", d.musicStartVolume), 0.f, 1.f);
    d.sfxStartVolume = std::clamp(start.Float("sfx", d.sfxStartVolume), 0.f, 1.f);
    d.sfxSoundDb = root.Float("sfxSound", d.sfxSoundDb);
    return d;
}

} // namespace shell
