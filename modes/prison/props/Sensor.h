#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include <string_view>

namespace shell {
enum class SoundName : int;
namespace Fennick_reskin {
class Player;
}
} // namespace shell

namespace prison::Fennick_reskin {

// A prop a room can put back to how it started (RoomPolice does on a restart at its checkpoint).
class ISensor {
public:
    virtual ~ISensor() = default;
    virtual void Reset() = 0;
};

// Base of the props the player fires by walking into their trigger.
class Sensor : public engine::Behaviour {
public:
    bool status = false;     // the prop has fired
    engine::Signal<> action; // told when it fires (a lock's opening)

    void OnTriggerEnter(engine::Collider* other) override;
    virtual void Process(shell::Fennick_reskin::Player* player) = 0;
};

// The Player behind a collider tagged "Player", or null: other tags silently, a tagged collider without a
// Player with a log line naming `who`.
shell::Fennick_reskin::Player* PlayerOf(const engine::Collider* other, std::string_view who);
void PlaySfx(shell::SoundName sound);
void Shown(const engine::Ref<engine::GameObject>& go, bool shown);

} // namespace prison::Fennick_reskin
