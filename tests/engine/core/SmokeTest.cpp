/*
 * Steps a harness three frames and checks the frame count.
 */
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

TEST(Smoke, FrameRuns) {
    engine::testing::Harness h;
    h.Step(3);
    EXPECT_EQ(engine::Time::frameCount(), 3);
}
