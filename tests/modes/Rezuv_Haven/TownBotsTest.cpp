// The town's own bot group: switched on by the set-up, the swimmers reach the lake over its jump links and
// the garden bots keep to the gardens' mesh.
#include "HavenFixture.h"

#include "modes/Rezuv_Haven/Bots/AquaBotState.h"
#include "modes/Rezuv_Haven/Bots/GardenBotState.h"
#include "modes/Rezuv_Haven/content/BotsLayout.h"
#include "modes/Rezuv_Haven/content/HavenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace {

using namespace haventest;

class HavenTownBots : public HavenWorld {};

TEST_F(HavenTownBots, SwimmersWadeIntoTheLakeAndGardenBotsStayOnTheirMesh) {
    // A fixed seed gives the same random draws on each run, so where the bots stand after the wait
    // does not change from run to run.
    engine::Random::InitState(1);
    EnterHaven();
    const MapSetUp& setUp = *Controller().mapSetUp;
    ASSERT_EQ(setUp.BotGroup.size(), 5u);
    std::vector<AquaBotState*> swimmers;
    std::vector<GardenBotState*> gardeners;
    // Sorts the group by state component; three swimmers and two gardeners add up to the five bots
    // expected.
    for (const auto& bot : setUp.BotGroup) {
        EXPECT_TRUE(bot->activeSelf()) << bot->name;
        if (auto* s = bot->GetComponent<AquaBotState>()) swimmers.push_back(s);
        if (auto* g = bot->GetComponent<GardenBotState>()) gardeners.push_back(g);
    }
    ASSERT_EQ(swimmers.size(), 3u);
    ASSERT_EQ(gardeners.size(), 2u);
    for (const AquaBotState* s : swimmers) {
        // Checked before any long stepping, because an agent off the mesh could not walk to the
        // lake and the later position checks would fail without showing why.
        EXPECT_TRUE(s->agent->isOnNavMesh()) << s->gameObject()->name;
        EXPECT_EQ(s->listPosSwimMove.size(), 4u);
        EXPECT_EQ(s->listPosSwim.size(), 4u);
    }
    // Long enough for the walk to the water. After it a swimmer may be moving or resting, so both
    // swim states pass.
    h.StepSeconds(40);
    const float half = layout::kLakeSize / 2;
    for (const AquaBotState* s : swimmers) {
        // The layout's numbers count from the town's origin, so the origin is taken off the world
        // position before comparing.
        const engine::Vector3 at = s->transform()->position() - layout::kTownAt;
        EXPECT_TRUE(s->aquaState == s->swimMoveState.get() || s->aquaState == s->swimStopState.get())
            << s->gameObject()->name;
        // The lake is a square about kLakeAt, so half its side is the furthest a swimmer may be
        // from the centre on either axis.
        EXPECT_LT(std::abs(at.x - layout::kLakeAt.x), half) << s->gameObject()->name;
        EXPECT_LT(std::abs(at.z - layout::kLakeAt.z), half) << s->gameObject()->name;
        EXPECT_LT(at.y, layout::kWaterTop) << "under the water's top";
    }
    for (const GardenBotState* g : gardeners) {
        const engine::Vector3 at = g->transform()->position() - layout::kTownAt;
        EXPECT_LT(std::abs(at.x), layout::kTownSize / 2) << g->gameObject()->name;
        EXPECT_LT(std::abs(at.z), layout::kTownSize / 2) << g->gameObject()->name;
        EXPECT_GT(at.y, -0.5f) << "not fallen through";
    }
}

} // namespace
