#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// A bus of the mixer: sources routed to it are scaled by its volume and its parents'.
class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    AudioMixer& mixer() const { return *mixer_; }
    float volumeDb() const { return volumeDb_; }
    // This group's gain times its parents', as a factor (0 at -80 dB).
    float linearGain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, AudioMixerGroup* parent, AudioMixer* mixer)
        : name_(std::move(name)), parent_(parent), mixer_(mixer) {}
    std::string name_;
    AudioMixerGroup* parent_;
    AudioMixer* mixer_;
    float volumeDb_ = 0;
    float gain_ = 1;
};

// Groups in a tree under "Master", and float parameters exposed by name (a group's volume in dB).
// Volumes are clamped to [-80, 20] dB; -80 dB is silence.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kMinDb = -80.f;
    static constexpr float kMaxDb = 20.f;

    static std::shared_ptr<AudioMixer> Create(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixerGroup> master() { return Share(groups_.front().get()); }
    // A new group (under Master unless a parent is given).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name,
                                              const std::shared_ptr<AudioMixerGroup>& parent = nullptr);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);
    void SetGroupVolume(AudioMixerGroup& group, float db);

    // Makes the group's volume settable as `parameter`; its current value becomes the one ClearFloat returns
    // to.
    void ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group);
    // False (with a warning) when no parameter of that name is exposed.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;
    bool ClearFloat(std::string_view parameter);
    std::vector<std::string> exposedParameters() const;

    // Bumped by every change, so players of the mixer's groups know when to recompute gains.
    std::uint64_t version() const { return version_; }

private:
    explicit AudioMixer(std::string name);
    std::shared_ptr<AudioMixerGroup> Share(AudioMixerGroup* g) { return {shared_from_this(), g}; }
    void Recompute();

    struct Exposed {
        AudioMixerGroup* group;
        float initial;
    };
    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_; // parents before children
    std::map<std::string, Exposed, std::less<>> exposed_;
    std::uint64_t version_ = 0;
};

} // namespace engine
