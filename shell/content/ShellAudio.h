#pragma once
#include "shell/datas/AudioData.h"

namespace shell {

class AudioManager;

// The boot scene's "AudioManager": the music and effects sources as children, the mixer whose effects
// group is exposed as "sfxSound", and a clip per recipe of `data` (named by its enumeration name).
AudioManager* BuildAudioManager(const AudioData& data);

} // namespace shell
