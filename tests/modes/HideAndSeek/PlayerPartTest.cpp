// The player's part: aim and outline, the morph, the catch and its 2 s step.
#include "HASWorld.h"

#include "modes/HideAndSeek/map/ItemMorph.h"

#include "shell/ui/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"

namespace hastest {
namespace {

using PlayerPartTest = HASWorld;

// A prop of the map's kind on the aiming layer, `distance` along the camera's view.
engine::GameObject* PropOnAim(const char* name, float distance, ObjMorph morph) {
    // The position is worked out from the camera at the time of the call, so the prop lies on the
    // aiming ray only if the camera has stopped moving.
    const engine::Transform* eye = engine::Camera::main()->transform();
    engine::GameObject* go = engine::GameObject::Create(name);
    go->layer = shell::BuildConstants::Layers::ObjMorph;
    go->transform()->SetPosition(eye->position() + eye->forward() * distance);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({0.5f, 0.5f, 0.5f});
    // As a trigger, the prop cannot push the player or block the way.
    box->SetIsTrigger(true);
    go->AddComponent<ItemMorph>()->objMorph = morph;
    // Starts at zero, so a width of 10 seen later can only come from the aim.
    go->AddComponent<engine::Outline>()->outlineWidth = 0;
    return go;
}

TEST_F(PlayerPartTest, TheAimOutlinesOnePropAtATimeAndKeepsTheLastValueWhenNothingIsHit) {
    StartAs(HASPlayerType::hidder);
    h.StepSeconds(3); // the camera has settled behind the player
    engine::GameObject* a = PropOnAim("A", 4, ObjMorphOf(3));
    h.Step(1);
    EXPECT_EQ(a->GetComponent<engine::Outline>()->outlineWidth, 10);
    EXPECT_EQ(Part().indexModel, 3);
    EXPECT_TRUE(h.Logged("Raycast hit item with enum: Obj3"));

    engine::GameObject* b = PropOnAim("B", 2, ObjMorphOf(5)); // nearer: the ray now meets B first
    h.Step(1);
    // Moving the aim to B must also clear A, or two props would be outlined at once.
    EXPECT_EQ(a->GetComponent<engine::Outline>()->outlineWidth, 0);
    EXPECT_EQ(b->GetComponent<engine::Outline>()->outlineWidth, 10);
    EXPECT_EQ(Part().CurrentHit(), b);

    // Both are switched off, since hiding only B would let the ray reach A again.
    a->SetActive(false);
    b->SetActive(false);
    h.Step(1);
    EXPECT_EQ(b->GetComponent<engine::Outline>()->outlineWidth, 0);
    EXPECT_EQ(Part().CurrentHit(), nullptr);
    // The hit is gone but the index stays at 5, so a morph pressed now still has a model to show.
    EXPECT_EQ(Part().indexModel, 5);
}

TEST_F(PlayerPartTest, TheMorphShowsTheModelOfTheLastAimOrLogsAnIndexOutOfRange) {
    StartAs(HASPlayerType::hidder);
    // Returns the active models as numbers from 1, to match indexModel: listModel[2] is reported
    // as 3.
    const auto shown = [&] {
        std::vector<int> on;
        for (std::size_t i = 0; i < Part().listModel.size(); ++i)
            if (Part().listModel[i]->gameObject()->activeSelf()) on.push_back(static_cast<int>(i) + 1);
        return on;
    };
    const std::vector<int> before = shown();
    ASSERT_EQ(before.size(), 1u); // the random disguise of the roulette's close
    // 0 and 9 lie just outside the valid numbers and 8 is the highest; the misfits come first, so
    // they are tried against the random disguise.
    struct Case {
        int index;
        bool fits;
    } cases[] = {{0, false}, {9, false}, {3, true}, {8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Taken anew in each pass because the disguise carries over; a number out of range must
        // leave exactly this set showing.
        const std::vector<int> was = shown();
        Part().indexModel = c.index;
        Part().ActivateItemWithEnum();
        if (c.fits) {
            // Comparing the whole list also proves that the model shown before was switched off.
            EXPECT_EQ(shown(), std::vector<int>{c.index});
        } else {
            EXPECT_EQ(shown(), was);
            EXPECT_TRUE(h.Logged("Index out of range: " + std::to_string(c.index), engine::LogLevel::Error));
        }
    }
}

TEST_F(PlayerPartTest, ARandomDisguiseWithNoModelOfTheMapShowsNone) {
    StartAs(HASPlayerType::hidder);
    // Gives the models the map type after the round's, wrapping from 2 back to 0, so none of them
    // fits this map.
    for (const auto& m : Part().listModel)
        m->mapType = static_cast<MapType>((static_cast<int>(Round().mapType) + 1) % 3);
    // StartAs has already put one disguise on, so this call must also hide that one when it finds
    // nothing to show.
    Part().RandomObjMorph();
    for (const auto& m : Part().listModel)
        EXPECT_FALSE(m->gameObject()->activeSelf());
}

// Role x tag x dead: only a living hider touched by a hammer is caught.
TEST_F(PlayerPartTest, OnlyALivingHiderTouchedByAHammerIsCaught) {
    // Each row after the first differs from it in one thing only, the tag, the dead flag or the
    // role, so a failure points at the condition that broke.
    struct Case {
        HASPlayerType role;
        std::string_view tag;
        bool dead;
        bool caught;
    } cases[] = {{HASPlayerType::hidder, shell::BuildConstants::Tags::Hammer, false, true},
                 {HASPlayerType::hidder, shell::BuildConstants::Tags::Untagged, false, false},
                 {HASPlayerType::hidder, shell::BuildConstants::Tags::Hammer, true, false},
                 {HASPlayerType::seeker, shell::BuildConstants::Tags::Hammer, false, false},
                 {HASPlayerType::none, shell::BuildConstants::Tags::Hammer, false, false}};
    engine::GameObject* hammer = engine::GameObject::Create("hammer");
    auto* box = hammer->AddComponent<engine::BoxCollider>();
    for (const Case& c : cases) {
        SCOPED_TRACE(RoleName(c.role) + " " + std::string(c.tag) + (c.dead ? " dead" : ""));
        Part().playerType = c.role;
        // The flags and the stun mark are reset in each pass because the catch in the first row
        // sets them and would otherwise leak into the rows that expect no catch. No time is
        // stepped in the loop, so the delayed loss of that catch stays out of the way.
        Player().isDie = c.dead;
        Player().isCannotMove = false;
        Part().objStun->SetActive(false);
        hammer->tag = std::string(c.tag);
        Part().OnTriggerEnter(box);
        EXPECT_EQ(Part().objStun->activeSelf(), c.caught);
        EXPECT_EQ(Player().isCannotMove, c.caught);
    }
}

TEST_F(PlayerPartTest, ACaughtHiderLosesTwoSecondsLaterOnlyWhileTheRoundIsUndecided) {
    engine::GameObject* hammer = engine::GameObject::Create("hammer");
    hammer->tag = std::string(shell::BuildConstants::Tags::Hammer);
    auto* box = hammer->AddComponent<engine::BoxCollider>();
    StartAs(HASPlayerType::hidder);
    HASMapSetUp& r = Round();
    Part().OnTriggerEnter(box);
    // Being caught ends the disguise: the human model comes back and the morph goes.
    EXPECT_TRUE(Part().modelPlayer->activeSelf());
    EXPECT_FALSE(Part().modelMorph->activeSelf());
    h.StepSeconds(1);
    Part().OnTriggerEnter(box); // a second hit while stunned changes nothing
    // Now 1.9 s after the first hit and 0.9 s after the second. The loss is due at 2 s; had the
    // second hit restarted the delay, it would come only at 3 s and the checks after the next step
    // would fail.
    h.StepSeconds(0.9);
    EXPECT_EQ(r.hideAndSeekState, HideAndSeekState::Wait);
    h.StepSeconds(0.2);
    EXPECT_TRUE(SeekerWinUi::Get()->IsVisible());
    // The end of the round empties both lists, so bots and player alike are out of it.
    EXPECT_TRUE(r.listHidder.empty());
    EXPECT_TRUE(r.listSeeker.empty());
    EXPECT_FALSE(Part().objStun->activeSelf());
}

TEST_F(PlayerPartTest, ACatchWhoseRoundEndedMeanwhileShowsNoSecondPopup) {
    engine::GameObject* hammer = engine::GameObject::Create("hammer");
    hammer->tag = std::string(shell::BuildConstants::Tags::Hammer);
    auto* box = hammer->AddComponent<engine::BoxCollider>();
    StartAs(HASPlayerType::hidder);
    Part().OnTriggerEnter(box);
    Round().ChangeStateMap(HideAndSeekState::HidderWin); // the hunt timed out meanwhile
    h.Step(1);
    // Steps past the moment when the catch would have declared the seekers' win, which must now do
    // nothing.
    h.StepSeconds(2.2);
    EXPECT_TRUE(HidderWinUi::Get()->IsVisible());
    EXPECT_FALSE(SeekerWinUi::Get()->IsVisible());
    // The shared panel follows the round's own popup after a further delay, and it must be the
    // winning one.
    h.StepSeconds(3);
    EXPECT_TRUE(Ui().WinPanel->IsVisible());
    EXPECT_FALSE(Ui().LosePanel->IsVisible());
}

// The way home at each delay of the round: nothing runs on into a round that is gone.
TEST_F(PlayerPartTest, TheWayHomeAtEachDelayLeavesNothingRunning) {
    engine::GameObject* hammer = engine::GameObject::Create("hammer");
    hammer->tag = std::string(shell::BuildConstants::Tags::Hammer);
    auto* box = hammer->AddComponent<engine::BoxCollider>();
    struct Case {
        const char* name;
        std::function<void(HASWorld&)> start;
    };
    // Both times fall inside the two seconds between the catch and the loss, one early and one
    // late.
    for (const double at : {0.5, 1.5}) {
        SCOPED_TRACE(at);
        StartAs(HASPlayerType::hidder);
        Part().OnTriggerEnter(box);
        h.StepSeconds(at);
        Ui().SettingPanel->OnHome();
        // A few frames for the scene to unload, after which the controller's instance is gone.
        h.Step(5);
        EXPECT_EQ(HideAndSeekController::Instance(), nullptr);
        // At most 1.5 s of the catch's delay was left, so anything still running would have opened
        // a panel by now.
        h.StepSeconds(4);
        EXPECT_FALSE(SeekerWinUi::Get()->IsVisible());
        EXPECT_FALSE(Ui().LosePanel->IsVisible());
        EXPECT_EQ(controller->GameType, shell::GameType::None);
        // Sets up the next pass: the flag is cleared and the scene loaded again just as the
        // fixture's SetUp does, since StartAs needs a live round.
        Player().isDie = false;
        h.LoadScene(shell::BuildConstants::Scenes::HideAndSeek, engine::LoadSceneMode::Additive);
        h.Step(1);
    }
}

} // namespace
} // namespace hastest
