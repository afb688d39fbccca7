/*
 * Checks the platform that moves or turns in a loop and carries the player as its child. One test
 * builds a platform for each loop case and reads its pose after one and two legs. The other two
 * hand the platform collisions directly, so that a ride starts and ends exactly where the test
 * says, then look at the player's parent and at what is left of the player. The rule behind them
 * is that the player must outlive the ride and end up with no parent, whether it ends by exit, by
 * switching the platform off or by unloading the course.
 */
#include "SkarrowFixture.h"

#include "modes/skarrow/props/SK_PlatfromMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using namespace skarrow;

namespace {

class PlatformsTest : public skarrowtest::SkarrowWorld {
protected:
    // No frame has run when this returns, so a caller can still place the platform before the step
    // that starts its motion, as the riding test does at x = 40.
    SK_PlatfromMove* Mover(engine::Vector3 target, MoveType type, engine::LoopType loop, float seconds) {
        engine::GameObject* go = engine::GameObject::Create("SK_PlatfromMove");
        auto* m = go->AddComponent<SK_PlatfromMove>();
        m->targetPosition = target;
        m->moveType = type;
        m->loopType = loop;
        m->duration = seconds;
        return m;
    }
};

struct LoopCase {
    const char* name;
    MoveType type;
    engine::LoopType loop;
    engine::Vector3 target;
    engine::Vector3 atD, at2D; // local position, or Euler angles (read back in [0, 360))
};

TEST_F(PlatformsTest, LoopsRunForeverByTheirType) {
    using engine::LoopType;
    const LoopCase cases[] = {
        {"move restart", MoveType::Move, LoopType::Restart, {0, 0, 4}, {0, 0, 0}, {0, 0, 0}},
        {"move yoyo", MoveType::Move, LoopType::Yoyo, {0, 0, 4}, {0, 0, 4}, {0, 0, 0}},
        {"move incremental", MoveType::Move, LoopType::Incremental, {0, 0, 4}, {0, 0, 4}, {0, 0, 8}},
        // Half a turn a leg, so the angles read back unambiguously.
        {"turn yoyo", MoveType::Rotate, LoopType::Yoyo, {0, 0, 25}, {0, 0, 25}, {0, 0, 0}},
        {"turn incremental", MoveType::Rotate, LoopType::Incremental, {0, 90, 0}, {0, 90, 0}, {0, 180, 0}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        SK_PlatfromMove* m = Mover(c.target, c.type, c.loop, 1);
        // This frame and the 59/60 s after it make one whole leg of 1 s, so Restart already reads
        // 0 again while the Yoyo and Incremental moves read 4.
        h.Step();
        // A step short of each leg's end (the first frame starts it), then the rest.
        h.StepSeconds(1 - 1.0 / 60);
        const auto read = [&] {
            return c.type == MoveType::Move ? m->transform()->localPosition()
                                            : m->transform()->localEulerAngles();
        };
        EXPECT_NEAR(engine::Distance(read(), c.atD), 0, 0.2f);
        h.StepSeconds(1);
        EXPECT_NEAR(engine::Distance(read(), c.at2D), 0, 0.2f);
        engine::Object::DestroyImmediate(m->gameObject());
    }
}

TEST_F(PlatformsTest, TheRiderKeepsItsPlaceAndIsLetGoOnExitAndWhenThePlatformGoesOff) {
    Play();
    engine::GameObject* player = Player().gameObject();
    const engine::Scene home = player->scene();
    SK_PlatfromMove* m = Mover({0, 0, 4}, MoveType::Move, engine::LoopType::Yoyo, 2);
    m->transform()->SetPosition({40, 0, 0});
    h.Step();
    Player().rb->SetIsKinematic(true); // no fall: only the platform moves it
    player->transform()->SetPosition({40.5f, 0.5f, 0});
    engine::Collision touch;
    m->OnCollisionStay(touch); // no player: nothing
    EXPECT_EQ(player->transform()->parent(), nullptr);

    // Riding: as the collision stays, the player is the platform's child and keeps its offset.
    ASSERT_NE(player->GetComponent<engine::Collider>(), nullptr);
    touch.collider = player->GetComponent<engine::Collider>();
    m->OnCollisionStay(touch);
    EXPECT_EQ(player->transform()->parent(), m->transform());
    // Measured, not written as (0.5, 0.5, 0), since the step above may have moved the platform
    // along z.
    const engine::Vector3 offset = player->transform()->position() - m->transform()->position();
    // A quarter of the 2 s leg: the platform is under way, so the offset holds only if the
    // kinematic player travels with it.
    h.StepSeconds(0.5);
    EXPECT_NEAR(engine::Distance(player->transform()->position() - m->transform()->position(), offset), 0,
                0.3f);

    m->OnCollisionExit(touch);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_EQ(player->scene(), home) << "back in the persistent scene";

    // Ride again, so that switching the platform off is tested with no exit coming first.
    m->OnCollisionStay(touch);
    m->gameObject()->SetActive(false);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_EQ(player->scene(), home);
}

TEST_F(PlatformsTest, LeavingTheCourseWhileRidingKeepsTheSharedPlayer) {
    Play();
    SK_PlatfromMove* m = engine::FindObjectOfType<SK_PlatfromMove>(false);
    ASSERT_NE(m, nullptr);
    engine::Collision touch;
    touch.collider = Player().GetComponent<engine::Collider>();
    m->OnCollisionStay(touch);
    ASSERT_EQ(Player().transform()->parent(), m->transform());
    // Taken before the unload, so that the checks below can ask whether the player still exists
    // without touching a dead object.
    const engine::Ref<shell::Fennick_reskin::Player> player(&Player());
    engine::SceneManager::UnloadSceneAsync(shell::BuildConstants::Scenes::Skarrow);
    // The unload is asynchronous and needs frames to finish.
    h.Step(3);
    EXPECT_FALSE(engine::SceneManager::IsSceneLoaded(shell::BuildConstants::Scenes::Skarrow));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_EQ(controller->player.get(), player.get());
}

} // namespace
