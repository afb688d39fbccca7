#pragma once

namespace Rezuv_Haven {

class GardenBotState;

// A garden bot's state: entered, run each frame, left, in that order; it points only to its machine.
class GardenBot {
public:
    explicit GardenBot(GardenBotState& owner) : gardenBotState(&owner) {}
    virtual ~GardenBot() = default;
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

protected:
    GardenBotState* gardenBotState;
};

// Stands a second of game time.
class GardenBotIdle : public GardenBot {
public:
    using GardenBot::GardenBot;
    static constexpr float kIdleTime = 1; // seconds
    float timer = 0;
    void OnEnter() override;
    void OnUpdate() override;
};

// Picks idle, move or hop, each as likely, never the one it picked the time before.
class GardenBotRandom : public GardenBot {
public:
    using GardenBot::GardenBot;
    GardenBot* previousState = nullptr; // the pick of the last visit, filled on leaving
    void OnEnter() override;
    void OnExit() override;

private:
    GardenBot* picked_ = nullptr;
};

// Walks to a garden waypoint.
class GardenBotMove : public GardenBot {
public:
    using GardenBot::GardenBot;
    static constexpr float kReach = 2; // metres, straight line
    int indexRandom = 0;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void DrawTarget();
};

// A hop up and forward on the bot's own body, the agent off until it comes down.
class GardenBotJump : public GardenBot {
public:
    using GardenBot::GardenBot;
    static constexpr float kUp = 4, kForward = 2.5f; // impulse, N s
    bool isJumping = false;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    // The fixed step the impulse was given before: until a later step has run, the body's velocity does
    // not yet hold it and reads 0.
    float impulseAt_ = 0;
};

} // namespace Rezuv_Haven
