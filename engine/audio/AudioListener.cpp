/*
 * Forwards the game-wide volume and pause to the current AudioSystem, which holds the state.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() {
    return AudioSystem::Current().listenerVolume();
}
void AudioListener::SetVolume(float v) {
    AudioSystem::Current().SetListenerVolume(v);
}
bool AudioListener::pause() {
    return AudioSystem::Current().paused();
}
void AudioListener::SetPause(bool paused) {
    AudioSystem::Current().SetPaused(paused);
}

// Paired with InternalDisable: an unmatched call would skew the listener count that decides
// whether voices are silent.
void AudioListener::InternalEnable() {
    AudioSystem::Current().ListenerChanged(+1);
}
void AudioListener::InternalDisable() {
    AudioSystem::Current().ListenerChanged(-1);
}

} // namespace engine
