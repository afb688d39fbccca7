#pragma once
// The course entered from checkpoint 0 with the player standing in the first room, for the bots, the food
// and the breakables made beside him.
#include "PrisonFixture.h"

#include "modes/prison/bots/Bot.h"
#include "modes/prison/bots/BotBehaviour.h"

#include "framework/core/FSM.h"

#include "engine/nav/NavMeshPath.h"

namespace prisontest {

// A bot on scripted paths: every path comes out complete or not as the test says; the agent's calls are
// recorded, and the bot stays where it is put.
class ScriptedBot : public prison::Fennick_reskin::Bot {
public:
    bool complete = true;
    float speed = -1;
    engine::Vector3 destination{0, 0, 0};
    int pathsReset = 0;

    void SetAgentSpeed(float s) override { speed = s; }
    void SetAgentDestination(const engine::Vector3& at) override { destination = at; }
    bool CalculatePath(const engine::Vector3&, engine::NavMeshPath& path) override {
        path.SetStatus(complete ? engine::NavMeshPathStatus::PathComplete
                                : engine::NavMeshPathStatus::PathPartial);
        return complete;
    }
    void ResetAgentPath() override { ++pathsReset; }
    void WarpAgent(const engine::Vector3& at) override { transform()->SetPosition(at); }
};

class BotWorld : public CourseProps {
protected:
    using MonsterState = shell::Fennick_reskin::MonsterState;
    static constexpr engine::Vector3 kPlayerAt{0, 0, 4}; // from checkpoint 0, past its trigger

    void SetUp() override {
        CourseProps::SetUp();
        PutPlayer(0, kPlayerAt);
        Player().isCannotMove = false;
        h.Step(2);
    }
    engine::Vector3 PlayerAt() const { return Player().transform()->position(); }

    // A scripted bot `offset` from the player with two patrol points 20 m off along x, thinking from its
    // first frame (run here).
    ScriptedBot* Scripted(engine::Vector3 offset, bool complete = true) {
        auto* bot = Prop<ScriptedBot>("ScriptedBot");
        bot->complete = complete;
        bot->transform()->SetPosition(PlayerAt() + offset);
        for (const float x : {-20.f, 20.f}) {
            engine::GameObject* point = engine::GameObject::Create("posMove");
            point->transform()->SetPosition(PlayerAt() + engine::Vector3{x, 0, 0});
            bot->posMove.emplace_back(point->transform());
        }
        h.Step(1);
        return bot;
    }
    static MonsterState Machine(const prison::Fennick_reskin::Bot& bot) {
        return static_cast<MonsterState>(bot.Behaviour->fsm->GetCurrentState());
    }
};

} // namespace prisontest
