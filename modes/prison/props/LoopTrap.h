#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace prison::Fennick_reskin {

class TrapSoundEvent;

// One looping trap: from where it stands to local `end` and back, each leg after its own wait, for ever
// once started.
struct TrapInfo {
    engine::Ref<engine::Transform> trap;
    float start_delay = 0, start_speed = 1; // seconds: the wait, then the way out
    engine::Vector3 start;                  // remembered local position
    float end_delay = 0, end_speed = 1;     // seconds: the wait, then the way back
    engine::Vector3 end;                    // local position
    engine::Ref<engine::AudioSource> _audioSource;
    bool shouldPlaySound = false;

    // Remembers the trap's place and runs the cycle; the clip plays once as each way out starts while
    // `shouldPlaySound` holds. The row must stay where it is while its cycle runs (its owner keeps it).
    void Start(engine::Ref<engine::AudioSource> audioSource, bool enableSound);
    void UpdateSound(bool enableSound) { shouldPlaySound = enableSound; }

private:
    void Out();
    void Back();
};

// A set of looping traps. Nothing starts their cycles, so they stand still.
class LoopTrap : public engine::Behaviour {
public:
    std::vector<TrapInfo> TrapInfos;
    engine::Ref<engine::AudioSource> _audioSource; // its own, taken at its first frame
    int soundActivationCheckpoint = 23;            // not read

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSoundTrap(TrapSoundEvent& e);
};

} // namespace prison::Fennick_reskin
