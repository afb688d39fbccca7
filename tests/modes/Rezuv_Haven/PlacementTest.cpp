// The placement ray, the ghost's turns and the build step with its counts, cups and tracking.
#include "HavenFixture.h"

#include "modes/Rezuv_Haven/content/HavenLayout.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace {

using namespace haventest;
namespace Layers = shell::BuildConstants::Layers;

// Follows a piece from the chosen slot to the ground. A frame casts the placement ray and moves
// and tints the ghost, RotateItem turns it, and BuildItem makes it a solid piece, lowers the
// counts and chooses what the hand holds next. The tests replace the ray with a fake, so no real
// ground is needed. Ghost and Tint read the current ghost, so a slot must be chosen before they
// are used.
class HavenPlacement : public HavenWorld {
protected:
    const engine::Vector3 spot = layout::kTownAt + engine::Vector3(2, 0, 3);
    ItemBag& Ghost() const { return *Build().itembag; }
    const engine::Material* Tint() const {
        return Ghost().listColor[0].meshRenderer->sharedMaterials().front().get();
    }
};

// One answer of the ray and its result: whether it meets buildable or refused ground, and then
// whether the ghost shows and may be built.
struct RayCase {
    const char* name;
    bool buildable, refused; // what the ray meets within reach
    bool shown, canBuild;
};

class HavenRay : public HavenPlacement, public ::testing::WithParamInterface<RayCase> {};

TEST_P(HavenRay, PutsTheGhostAboveWhatTheCentreLooksAt) {
    const RayCase c = GetParam();
    EnterHaven();
    Slot(1).GetItemIndex();
    const engine::Vector3 at = spot;
    // Both values are captured by copy because the fake stays with the build part after this body
    // ends. Each cast is also checked for the reach of 10.
    Build().cast = [c, at](const engine::Ray&, engine::RaycastHit& hit, float range, int mask) {
        EXPECT_FLOAT_EQ(range, 10.f);
        // The mask is compared whole, so the two kinds of ground must be asked for in separate
        // casts; a combined mask would meet nothing here.
        const bool met =
            (mask == Layers::GroundMask && c.buildable) || (mask == Layers::cantBuildMask && c.refused);
        if (met) hit.point = at;
        return met;
    };
    h.Step(1);
    EXPECT_EQ(Ghost().gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(Build().isBuild, c.canBuild);
    // A hidden ghost has no place or tint to check.
    if (!c.shown) return;
    EXPECT_NEAR(engine::Distance(Ghost().transform()->position(), spot + engine::Vector3(0, 0.75f, 0)), 0.f,
                1e-4f);
    EXPECT_EQ(Tint(), (c.canBuild ? Build().greenMaterial : Build().redMaterial).get());
}

// When both kinds of ground are met, the buildable one wins: the last case expects a green ghost
// that can be built.
INSTANTIATE_TEST_SUITE_P(Cases, HavenRay,
                         ::testing::Values(RayCase{"buildable", true, false, true, true},
                                           RayCase{"refused", false, true, true, false},
                                           RayCase{"nothing", false, false, false, false},
                                           RayCase{"buildableBehindRefused", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HavenPlacement, AGhostIsATriggerOnTheIgnoreRaycastLayerAndFourTurnsBringItBack) {
    EnterHaven();
    ChooseOnGround(1, spot);
    EXPECT_EQ(Ghost().gameObject()->layer, Layers::Ignore_Raycast);
    EXPECT_TRUE(Ghost().rb->isKinematic());
    EXPECT_TRUE(Ghost().boxColliders[0]->isTrigger());
    const engine::Quaternion start = Ghost().transform()->rotation();
    // The single turn is measured first, because a ghost that never turned would also pass the
    // final check. One turn of 90 degrees and three more make 360, which is the start again.
    Hud().RotateItem();
    EXPECT_NEAR(engine::Angle(Ghost().transform()->rotation(), start), 90.f, 0.05f);
    for (int i = 0; i < 3; ++i)
        Hud().RotateItem();
    EXPECT_NEAR(engine::Angle(Ghost().transform()->rotation(), start), 0.f, 0.05f);
}

TEST_F(HavenPlacement, ABuildCountsOffTheShopAndTheSlotThenGivesTheCupsAndTheNextGhost) {
    EnterHaven();
    // The shop entry and the slot keep separate counts, so both are set. Starting from 3, one
    // build leaves 2 in each and the slot keeps its kind.
    Entry(Interior::chair_1).quantity = 3;
    Slot(2).quantity = 3;
    ChooseOnGround(2, spot);
    // Kept from before the build, since Ghost() returns the next piece afterwards.
    ItemBag* ghost = &Ghost();
    const int cups = Cups();
    Hud().BuildItem();

    EXPECT_EQ(Entry(Interior::chair_1).quantity, 2);
    // The shop's count is also written to the store at once, where chair_1 has the key
    // quantity_50.
    EXPECT_EQ(Stored("quantity_50"), 2);
    EXPECT_EQ(Slot(2).quantity, 2);
    EXPECT_EQ(Slot(2).interior, Interior::chair_1);
    EXPECT_EQ(Tracked("build_item"), (std::vector<std::string>{"game=Interior:chair_1"}));
    // The piece is solid and falls; the slot is chosen again with a fresh ghost of its kind.
    EXPECT_FALSE(ghost->rb->isKinematic());
    EXPECT_FALSE(ghost->boxColliders[0]->isTrigger());
    EXPECT_EQ(ghost->gameObject()->layer, Layers::Default);
    ASSERT_TRUE(Build().itembag);
    EXPECT_NE(&Ghost(), ghost);
    EXPECT_EQ(Ghost().Interior, Interior::chair_1);
    EXPECT_EQ(Bar().numberItem, 2);
    EXPECT_EQ(Bar().currentItem, Interior::chair_1);
    // The empty hand is an empty slot: no frame stays on.
    EXPECT_FALSE(Slot(2).selectItem->activeSelf());

    EXPECT_EQ(Cups(), cups); // the cups fly in first
    h.StepSeconds(2);
    EXPECT_EQ(Cups(), cups + 1);
    EXPECT_EQ(Controller().PlacedKinds(), (std::vector<std::string>{"chair_1"}));
}

TEST_F(HavenPlacement, TheLastPieceEmptiesTheSlotAndChoosesTheEmptyHand) {
    EnterHaven();
    ChooseOnGround(1, spot);
    // The slot must start with a single piece for this build to be its last.
    ASSERT_EQ(Slot(1).quantity, 1);
    Hud().BuildItem();
    EXPECT_EQ(Slot(1).interior, Interior::None);
    EXPECT_EQ(Slot(1).quantity, 1); // the count stays with the emptied slot
    EXPECT_EQ(Slot(1).txtQuantity->text(), "");
    EXPECT_EQ(Bar().numberItem, 0);
    EXPECT_EQ(Bar().currentItem, Interior::None);
    EXPECT_EQ(Build().selectedItem, 0);
    EXPECT_EQ(Stored("quantity_1"), 0);
    h.Step(1);
    EXPECT_FALSE(Hud().buildItem->activeSelf());
}

TEST_F(HavenPlacement, ASlotWithNoPieceLeftBuildsNothing) {
    EnterHaven();
    ChooseOnGround(1, spot);
    // The counts drop to zero after the ghost is already in hand, so BuildItem itself has to
    // refuse. They must then stay at 0 rather than go to -1, with no piece, record or event made.
    Slot(1).quantity = 0;
    Entry(Interior::table_1).quantity = 0;
    Hud().BuildItem();
    EXPECT_TRUE(h.Logged("No table_1 left in slot 1", engine::LogLevel::Warning));
    EXPECT_EQ(Entry(Interior::table_1).quantity, 0);
    EXPECT_EQ(Slot(1).quantity, 0);
    EXPECT_FALSE(Controller().itemInGame);
    EXPECT_FALSE(framework::PrefsUtils::HasKey("CHKey"));
    EXPECT_TRUE(Tracked("build_item").empty());
}

TEST_F(HavenPlacement, NoBuildOffBuildableGround) {
    EnterHaven();
    // The ray meets refused ground alone, so a ghost is shown but isBuild stays false, and the
    // build must leave the slot as it was.
    FakeGround(Layers::cantBuildMask, spot);
    Slot(1).GetItemIndex();
    h.Step(1);
    Hud().BuildItem();
    EXPECT_EQ(Slot(1).interior, Interior::table_1);
    EXPECT_FALSE(Controller().itemInGame);
}

} // namespace
