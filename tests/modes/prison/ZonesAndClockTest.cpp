// The zone switcher and its triggers, and the play clock: small fixtures of their own.
#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/course/MapController.h"
#include "modes/prison/course/TimeMap.h"
#include "modes/prison/events/CheckPointCompleteEvent.h"

#include "framework/core/EventManager.h"
#include "framework/lib/PrefsUtils.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using prison::Fennick_reskin::CheckPointCompleteEvent;

// Goes through the shared EventManager and not through the map, so the zone tests also depend on
// the switcher being registered as a listener.
void Raise(int checkpoint) {
    framework::EventManager::Instance().Raise(CheckPointCompleteEvent(checkpoint));
}

class ZonesTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    prison::MapController* map = nullptr;
    std::array<engine::GameObject*, 3> zone{};

    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("MapController");
        // The object stays inactive until its rows are in place, so the switcher comes to life
        // with a complete list. The step after activation lets it register before a test raises
        // anything.
        go->SetActive(false);
        map = go->AddComponent<prison::MapController>();
        // Each row is a start and an end checkpoint. Neighbours share a bound: 5 ends the first
        // zone and begins the second, and the end itself is excluded, so the two do not overlap.
        const std::array<std::pair<int, int>, 3> rows{{{0, 5}, {5, 12}, {12, 30}}};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            zone[i] = engine::GameObject::Create("Zone" + std::to_string(i));
            map->zones.push_back({rows[i].first, rows[i].second, zone[i]});
        }
        go->SetActive(true);
        h.Step(1);
    }
    // One character per zone in row order, 1 for active: "010" means that just the second zone is
    // on.
    std::string Active() const {
        std::string s;
        for (const engine::GameObject* z : zone)
            s += z->activeSelf() ? '1' : '0';
        return s;
    }
};

TEST_F(ZonesTest, EachZoneIsActiveFromItsStartUpToItsEnd) {
    EXPECT_EQ(Active(), "111") << "the authored state holds until the first event";
    // The checkpoints sit on both sides of the bounds, 4 and 5, 11 and 12, 29 and 30. At 30 the
    // last range has ended, so no zone is left active.
    for (const auto& [checkpoint, active] : std::vector<std::pair<int, std::string>>{
             {0, "100"}, {4, "100"}, {5, "010"}, {11, "010"}, {12, "001"}, {29, "001"}, {30, "000"}}) {
        Raise(checkpoint);
        EXPECT_EQ(Active(), active) << "checkpoint " << checkpoint;
    }
}

TEST_F(ZonesTest, ADisabledSwitcherHearsNothingAndStopsCounting) {
    EXPECT_TRUE(map->isActive);
    map->SetEnabled(false);
    EXPECT_FALSE(map->isActive);
    // 30 would turn all three zones off if it were heard, so an unchanged "111" shows that the
    // event did not arrive.
    Raise(30);
    EXPECT_EQ(Active(), "111");
}

TEST_F(ZonesTest, AZoneTriggerSwitchesWithoutSaving) {
    engine::GameObject* go = engine::GameObject::Create("BoxMap");
    auto* box = go->AddComponent<prison::BoxMap>();
    // 7 lies in the range from 5 to 12, which is why the second zone is expected. The box is given
    // this number but no reference to the map.
    box->MapID = 7;
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->tag = std::string(shell::BuildConstants::Tags::Player);
    auto* collider = player->AddComponent<engine::BoxCollider>();
    box->OnTriggerEnter(collider);
    EXPECT_EQ(Active(), "010");
    EXPECT_FALSE(framework::PrefsUtils::HasKey("prison_c_p"));
    engine::GameObject* other = engine::GameObject::Create("Crate");
    box->OnTriggerEnter(other->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(Active(), "010") << "only the player";
}

// The clock counts while the course's controller and an enabled zone switcher exist.
class ClockTest : public ::testing::Test {
protected:
    // The frame step has to be in the options when the harness is constructed, so a lambda called
    // on the spot fills them inside the member's initializer.
    engine::testing::Harness h{[] {
        engine::testing::HarnessOptions o;
        o.frameStep = 0.6;
        return o;
    }()};
    prison::Fennick_reskin::TimeMap* clock = nullptr;
    prison::MapController* map = nullptr;

    // A separate call and not SetUp, because some tests must store preferences before the clock
    // loads them in its first frame.
    void Build() {
        // Must come before the first step: a cap below 0.6 would shorten the frames, and two of
        // them might no longer pass one second.
        h.world().time().maximumDeltaTime = 1; // 0.6 s frames as they come
        engine::GameObject* course = engine::GameObject::Create("WuzzleRezuv");
        course->AddComponent<prison::RezuvPrisonController>();
        map = engine::GameObject::Create("MapController")->AddComponent<prison::MapController>();
        engine::GameObject* go = engine::GameObject::Create("timeMap");
        clock = go->AddComponent<prison::Fennick_reskin::TimeMap>();
        clock->txtTotalTime = engine::UIFactory::CreateText("txtTotalTime", go->transform(), "");
        h.Step(1); // first frames: the clock loads, the switcher registers
    }
    std::string Label() const { return clock->txtTotalTime->text(); }
};

TEST_F(ClockTest, SixTenthSecondFramesCountOneSecondEveryTwoFrames) {
    Build();
    // The count is taken as a difference. Since a second falls on every other frame, four frames
    // hold exactly two, whichever half of a pair Build's own frame left the clock in.
    const int start = clock->timeSecond;
    h.Step(4); // 0.6, 1.2 -> a second (the 0.2 over it is dropped), 0.6, 1.2 -> a second
    EXPECT_EQ(clock->timeSecond - start, 2);
    EXPECT_EQ(framework::PrefsUtils::GetInt("timeSecond", -1), clock->timeSecond) << "saved each second";
}

TEST_F(ClockTest, SixtySecondsMakeAMinuteAndTheLabelShowsMinutesAndTwoDigitSeconds) {
    // Both keys are stored before Build so that the clock picks them up; 7 seconds also shows the
    // padding to "07".
    framework::PrefsUtils::SetInt("timeMinutes", 3);
    framework::PrefsUtils::SetInt("timeSecond", 7);
    Build();
    EXPECT_EQ(Label(), "3:07");
    // Set by hand to 11:59 to reach the carry quickly. Two frames add one second, 59 becomes 60,
    // and that turns into minute 12 with seconds back at 0.
    clock->timeMinutes = 11;
    clock->timeSecond = 59;
    h.Step(2);
    EXPECT_EQ(Label(), "12:00");
    EXPECT_EQ(framework::PrefsUtils::GetInt("timeMinutes", -1), 12);
    // No frame is stepped after the reset, so it has to redraw the label and save the zero itself.
    clock->ResetTime();
    EXPECT_EQ(Label(), "0:00");
    EXPECT_EQ(framework::PrefsUtils::GetInt("timeSecond", -1), 0);
}

TEST_F(ClockTest, OneStoredKeyAloneLoadsNothing) {
    // Minutes without seconds count as no save: the label starts at 0:00, not 5:00.
    framework::PrefsUtils::SetInt("timeMinutes", 5);
    Build();
    EXPECT_EQ(Label(), "0:00");
}

TEST_F(ClockTest, TheClockStopsOnceTheSwitcherIsGone) {
    Build();
    engine::Object::Destroy(map->gameObject());
    // This frame lets the removal take effect before the reference count is read.
    h.Step(1);
    const int seconds = clock->timeSecond;
    // Ten frames would add five seconds to a running clock.
    h.Step(10);
    EXPECT_EQ(clock->timeSecond, seconds);
}

} // namespace
