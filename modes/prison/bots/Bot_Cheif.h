#pragma once
#include "modes/prison/bots/Bot.h"
#include "modes/prison/bots/IDamageableShooter.h"
#include "modes/prison/props/Sensor.h"

namespace prison::Fennick_reskin {

class BotHealth;

// The kitchen's chef boss: thinking from his first frame and heading for the player, beaten by thrown food.
// His death raises BotDieEvent and takes the bazooka from the player; the kitchen's restart heals him.
class Bot_Cheif : public Bot, public IDamageableShooter, public ISensor {
public:
    engine::Ref<BotHealth> botHealth;
    float HpMax = 5; // authored
    float hpCur = 5;

    bool IsDie() override { return hpCur <= 0; }
    void TakeDamage(float damage) override;
    // Full health and bar; brain, speed and pose stay as they are.
    void Reset() override;
    // Stops him, raises BotDieEvent and takes the bazooka from the player (TakeDamage calls it at 0 health).
    void Die();

protected:
    void FirstFrame() override;
};

} // namespace prison::Fennick_reskin
