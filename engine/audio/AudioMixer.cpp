/*
 * Keeps a tree of volume groups and turns their decibel settings into ready-made linear gains.
 * Adding a group or changing a volume runs Recompute, which refreshes the cached gains and bumps
 * the version. Exposed parameters are names mapped to a group, and SetFloat and ClearFloat both go
 * through SetGroupVolume.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixerGroup::linearGain() const {
    return gain_;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    // Master has to be the first entry: AddGroup and master() take it from the front.
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", nullptr, this)));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    // A null parent, or one from another mixer, is replaced by Master. Appending after the parent
    // keeps the order Recompute relies on.
    AudioMixerGroup* p = parent && &parent->mixer() == this ? parent.get() : groups_.front().get();
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name), p, this)));
    Recompute();
    // The returned pointer shares ownership of the whole mixer, so holding a group keeps its mixer
    // alive.
    return Share(groups_.back().get());
}

// With duplicate names the group added first is returned.
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (auto& g : groups_)
        if (g->name() == name) return Share(g.get());
    return nullptr;
}

void AudioMixer::SetGroupVolume(AudioMixerGroup& group, float db) {
    // NaN is turned into 0 dB first because clamp would let it through.
    group.volumeDb_ = std::clamp(std::isnan(db) ? 0.f : db, kMinDb, kMaxDb);
    Recompute();
}

void AudioMixer::Recompute() {
    // Parents come before their children in groups_, so one pass settles every chain.
    for (auto& g : groups_) {
        // The lowest setting is exact silence instead of 0.0001. A group at -20 dB has a gain of
        // 0.1, and under a parent at -20 dB it ends up at 0.01.
        const float own = g->volumeDb_ <= kMinDb ? 0.f : std::pow(10.f, g->volumeDb_ / 20.f);
        g->gain_ = own * (g->parent_ ? g->parent_->gain_ : 1.f);
    }
    ++version_;
}

void AudioMixer::ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group) {
    if (!group || &group->mixer() != this) {
        Debug::LogWarning("Audio mixer {0}: cannot expose {1}: the group is not part of this mixer", name_,
                          parameter);
        return;
    }
    // Exposing the same name again replaces both the group and the value ClearFloat restores.
    exposed_[std::move(parameter)] = Exposed{group.get(), group->volumeDb()};
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) {
        Debug::LogWarning("Audio mixer {0} has no exposed parameter named {1}", name_, parameter);
        return false;
    }
    SetGroupVolume(*it->second.group, value);
    return true;
}

// On failure the caller's value is left untouched.
bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    value = it->second.group->volumeDb();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    SetGroupVolume(*it->second.group, it->second.initial);
    return true;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : exposed_)
        out.push_back(name);
    return out;
}

} // namespace engine
