/*
 * Installs a fake vibration service and checks that the static calls reach it in order, with their
 * arguments recorded as text.
 */
#include "framework/lib/VibrationUtils.h"

#include "engine/services/Services.h"
#include "engine/services/vibration/FakeVibrationService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using framework::VibrationUtils;

namespace {

TEST(VibrationUtils, GoesThroughTheVibrationService) {
    engine::testing::Harness h;
    // Has to come before the first Vibrate, since the fake records just the calls made after it is
    // installed.
    auto& fake = engine::Services::Install(std::make_unique<engine::FakeVibrationService>());
    VibrationUtils::Vibrate();
    VibrationUtils::Vibrate(250);
    VibrationUtils::Vibrate({0, 100, 50, 100}, 1);
    VibrationUtils::Cancel();

    const auto& calls = fake.script.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "Vibrate");
    EXPECT_EQ(calls[1].method, "VibrateFor");
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"250"});
    EXPECT_EQ(calls[2].method, "VibratePattern");
    // The pattern is joined with commas into one argument, and the number after it is recorded as
    // a second one.
    EXPECT_EQ(calls[2].args, (std::vector<std::string>{"0,100,50,100", "1"}));
    EXPECT_EQ(calls[3].method, "Cancel");
    EXPECT_TRUE(VibrationUtils::HasVibrator());
}

} // namespace
