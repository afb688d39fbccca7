#pragma once
#include "engine/routine/DelayedCall.h"

namespace Rezuv_Haven {

class AquaBotState;

// A swimming bot's state: entered, run each frame, left, in that order; it points only to its machine.
class AquaBot {
public:
    explicit AquaBot(AquaBotState& owner) : aquaBotState(&owner) {}
    virtual ~AquaBot() = default;
    virtual void Enter() {}
    virtual void OnExcute() {}
    virtual void Exit() {}

protected:
    AquaBotState* aquaBotState;
};

// Stands 1 or 2 s of unscaled time, then walks.
class AquaBotIdle : public AquaBot {
public:
    using AquaBot::AquaBot;
    int indexRandom = 0; // seconds drawn
    void Enter() override;
    void Exit() override;
    // Draws a new idle time; not used by the bot.
    bool RandomTimeChangeState();

private:
    engine::DelayedCallHandle timer_;
};

// Walks 1 or 2 land points, then heads for the first water point.
class AquaBotMove : public AquaBot {
public:
    using AquaBot::AquaBot;
    int indexRandom = 0; // the land point drawn
    int numberMove = 0;  // land points left before the water
    void Enter() override;
    void OnExcute() override;
};

// Swims 1 or 2 water points, then rests.
class AquaBotSwimming : public AquaBot {
public:
    using AquaBot::AquaBot;
    int indexRandom = 0; // the water point drawn
    int numberSwim = 0;  // water points left before a rest
    void Enter() override;
    void OnExcute() override;
    void Exit() override;
};

// Floats 0 to 2 s of unscaled time, then swims again.
class AquaBotStopSwimming : public AquaBot {
public:
    using AquaBot::AquaBot;
    int randomIndex = 0; // seconds drawn
    void Enter() override;
    void Exit() override;

private:
    engine::DelayedCallHandle timer_;
};

// Crosses a jump link between shore and lake.
class AquaBotJump : public AquaBot {
public:
    using AquaBot::AquaBot;
    bool isJump = false; // on a link
    void Enter() override;
    void OnExcute() override;
};

} // namespace Rezuv_Haven
