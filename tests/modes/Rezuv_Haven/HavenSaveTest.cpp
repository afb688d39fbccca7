// Placed furniture is written when it is built, again when it has come to rest and when the haven is
// left; the next visit restores it, kinematic, where it was.
#include "HavenFixture.h"

#include "modes/Rezuv_Haven/content/HavenLayout.h"

#include "shell/profiles/RezuvHavenInfoProfile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using namespace haventest;

class HavenSave : public HavenWorld {
protected:
    static shell::RezuvHavenInfoProfile Record(int key) {
        const auto r = shell::RezuvHavenInfoProfile::Parse(StoredText("CH" + std::to_string(key)));
        return r ? *r : shell::RezuvHavenInfoProfile{};
    }
    // On the square, 3 m apart.
    static engine::Vector3 Spot(int i) { return layout::kTownAt + engine::Vector3(-3.f + 3.f * i, 0, 4); }
    // The first piece of slots 1 to 3 (table_1, chair_1, bed_1), each the slot's only one.
    void PlaceThree() {
        for (int i = 0; i < 3; ++i) {
            ChooseOnGround(i + 1, Spot(i));
            Hud().BuildItem();
        }
    }
};

TEST_F(HavenSave, ThreePlacementsAreWrittenAtOnceThenAtRestThenOnLeaving) {
    EnterHaven();
    PlaceThree();
    EXPECT_EQ(StoredText("CHKey"), "0,1,2");
    const Interior kinds[] = {Interior::table_1, Interior::chair_1, Interior::bed_1};
    for (int key = 0; key < 3; ++key) {
        const shell::RezuvHavenInfoProfile r = Record(key);
        EXPECT_EQ(r.Key, key);
        EXPECT_EQ(r.Type, kinds[key]);
        // Built 0.75 above the ground.
        EXPECT_NEAR(r.position.y, 0.75f, 0.01f);
    }

    h.StepSeconds(3.5);
    for (int key = 0; key < 3; ++key)
        EXPECT_NEAR(Record(key).position.y, 0.f, 0.03f) << key;

    // Pushed elsewhere after coming to rest: the way home writes where it stands then.
    ItemBag* table = (*Controller().itemInGame)[0].get();
    table->transform()->SetPosition(Spot(0) + engine::Vector3(0, 0, 5));
    h.Step(2);
    LeaveHaven();
    EXPECT_NEAR(Record(0).position.z, Spot(0).z + 5, 0.05f);
    EXPECT_EQ(StoredText("CHKey"), "0,1,2");
}

TEST_F(HavenSave, TheNextVisitRestoresThePiecesKinematicWhereTheyRested) {
    EnterHaven();
    PlaceThree();
    h.StepSeconds(3.5);
    LeaveHaven();

    EnterHaven();
    ASSERT_EQ(Controller().itemProfiles.size(), 3u);
    EXPECT_EQ(Controller().RestoredKinds(), (std::vector<std::string>{"table_1", "chair_1", "bed_1"}));
    for (int key = 0; key < 3; ++key) {
        const ItemBag& piece = *Controller().itemProfiles[key];
        EXPECT_TRUE(piece.rb->isKinematic());
        EXPECT_EQ(piece.gameObject()->layer, 0);
        EXPECT_NEAR(engine::Distance(piece.transform()->position(), Record(key).position), 0.f, 0.02f);
    }
    // A visit without a build keeps every record.
    LeaveHaven();
    EXPECT_EQ(StoredText("CHKey"), "0,1,2");
    EnterHaven();
    EXPECT_EQ(Controller().itemProfiles.size(), 3u);
}

TEST_F(HavenSave, AVisitWithoutABuildWritesNoRecord) {
    EnterHaven();
    h.StepSeconds(1);
    LeaveHaven();
    EXPECT_FALSE(framework::PrefsUtils::HasKey("CHKey"));
    EXPECT_FALSE(framework::PrefsUtils::HasKey("CH0"));
}

TEST_F(HavenSave, ExitModeRunsOncePerVisit) {
    EnterHaven();
    ChooseOnGround(1, Spot(0));
    Hud().BuildItem();
    h.StepSeconds(3.5);
    ItemBag* table = (*Controller().itemInGame)[0].get();
    Controller().ExitMode();
    const float z = Record(0).position.z;
    // A second call (the quit during the unload) neither writes again nor hands the piece back twice.
    table->transform()->SetPosition(Spot(0) + engine::Vector3(0, 0, 9));
    h.ClearLogs();
    Controller().ExitMode();
    EXPECT_FLOAT_EQ(Record(0).position.z, z);
    EXPECT_FALSE(h.Logged("Item does not belong", engine::LogLevel::Error));
}

// A record whose kind has no template is skipped with a line and stays in the save.
TEST_F(HavenSave, ARecordThePoolCannotMakeIsSkippedAndKept) {
    EnterHaven();
    PlaceThree();
    LeaveHaven();
    gm->Pool.listItem[static_cast<int>(Interior::chair_1)].clear();
    h.ClearLogs();
    EnterHaven();
    EXPECT_EQ(Controller().RestoredKinds(), (std::vector<std::string>{"table_1", "bed_1"}));
    EXPECT_TRUE(h.Logged("CH1 (chair_1) has no furniture template"));
    LeaveHaven();
    EXPECT_EQ(StoredText("CHKey"), "0,1,2");
    EXPECT_EQ(Record(1).Type, Interior::chair_1);
}

} // namespace

namespace {

using namespace haventest;

// A kill right after two builds (no way home, no quit) keeps both pieces and their spent counts.
TEST_F(HavenSave, TwoBuildsAreOnTheFileAtOnce) {
    EnterHaven();
    ChooseOnGround(1, Spot(0));
    Hud().BuildItem();
    ChooseOnGround(2, Spot(1));
    Hud().BuildItem();
    EXPECT_EQ(TextOnFile("CHKey"), "0,1");
    EXPECT_EQ(TextOnFile("CH0").rfind("0,table_1,", 0), 0u);
    EXPECT_EQ(TextOnFile("CH1").rfind("1,chair_1,", 0), 0u);
    EXPECT_EQ(OnFile("quantity_1"), 0);
    EXPECT_EQ(OnFile("quantity_50"), 0);
}

} // namespace

namespace {

using namespace haventest;

// Quitting inside the haven writes the placed pieces where they stand.
TEST_F(HavenSave, AQuitInsideTheHavenSavesThePlacedPieces) {
    EnterHaven();
    ChooseOnGround(1, Spot(0));
    Hud().BuildItem();
    h.StepSeconds(3.5);
    (*Controller().itemInGame)[0]->transform()->SetPosition(Spot(0) + engine::Vector3(0, 0, 7));
    h.Step(1);
    h.world().SendQuit();
    EXPECT_NEAR(shell::RezuvHavenInfoProfile::Parse(TextOnFile("CH0"))->position.z, Spot(0).z + 7, 0.05f);
}

} // namespace
