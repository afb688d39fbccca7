/*
 * Keeps a log of voices instead of making sound: starting one appends a record, and the setters
 * change the newest record with that id only while it plays. Stopping stamps the current frame but
 * leaves the record in place, so queries can look at finished voices too. No voice ends by
 * reaching its clip's length here; it plays until StopVoice.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Time.h"

namespace engine {

void NullAudioBackend::StartVoice(const VoiceStart& v) {
    Voice r;
    r.id = v.id;
    if (v.clip) {
        r.clip = v.clip->name();
        r.clipLength = v.clip->length();
    }
    r.offset = v.offset;
    r.gain = v.gain;
    r.pitch = v.pitch;
    r.loop = v.loop;
    r.startFrame = Time::frameCount();
    voices_.push_back(std::move(r));
}

NullAudioBackend::Voice* NullAudioBackend::Live(VoiceId id) {
    // Newest first, so a reused id means its latest voice; if that one has stopped, the result is
    // null even when an older record with the id still plays.
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (it->id == id) return it->playing() ? &*it : nullptr;
    return nullptr;
}

void NullAudioBackend::StopVoice(VoiceId id) {
    if (Voice* v = Live(id)) v->stopFrame = Time::frameCount();
}
void NullAudioBackend::SetGain(VoiceId id, float gain) {
    if (Voice* v = Live(id)) v->gain = gain;
}
void NullAudioBackend::SetPitch(VoiceId id, float pitch) {
    if (Voice* v = Live(id)) v->pitch = pitch;
}
void NullAudioBackend::SetLoop(VoiceId id, bool loop) {
    if (Voice* v = Live(id)) v->loop = loop;
}
void NullAudioBackend::SetPaused(VoiceId id, bool paused) {
    if (Voice* v = Live(id)) v->paused = paused;
}

std::vector<NullAudioBackend::Voice> NullAudioBackend::Playing() const {
    std::vector<Voice> out;
    for (const auto& v : voices_)
        if (v.playing()) out.push_back(v);
    return out;
}

int NullAudioBackend::CountStarted(std::string_view clipName) const {
    int n = 0;
    for (const auto& v : voices_)
        n += v.clip == clipName ? 1 : 0;
    return n;
}

// Searches oldest first, so for a reused id it gives the earliest record, unlike Live. A later
// StartVoice may reallocate the vector and invalidate the pointer.
const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId id) const {
    for (const auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

} // namespace engine
