#pragma once
// Builders of the course's bots for the room builders of scene 3: a guard, the chef and a plain bot, each
// with its agent, figure, animator and patrol points (made beside it under the same parent). Tuning from
// assets/prison/bots.json.
#include "engine/core/Math.h"

#include <span>

namespace engine {
class Transform;
}

namespace prison::Fennick_reskin {
class Bot;
class Bot_Cheif;
class Bot_MPolice;
class Sensor;
} // namespace prison::Fennick_reskin

namespace prison::content {

// A guard at `at` (world), asleep until `sensor` fires (none: he never wakes, which is logged).
Fennick_reskin::Bot_MPolice* MakePolice(engine::Transform* parent, engine::Vector3 at,
                                        std::span<const engine::Vector3> patrol,
                                        Fennick_reskin::Sensor* sensor);
// The chef with his "Bot"-tagged BotDamgeable body and his health bar.
Fennick_reskin::Bot_Cheif* MakeChef(engine::Transform* parent, engine::Vector3 at,
                                    std::span<const engine::Vector3> patrol);
// A plain bot: thinking from its first frame (a brick's bot is built hidden and wakes when shown).
Fennick_reskin::Bot* MakeBot(engine::Transform* parent, engine::Vector3 at,
                             std::span<const engine::Vector3> patrol);

} // namespace prison::content
