/*
 * Checks the lookup between layer names and numbers and the bit masks built from them. The table
 * is static, so the test resets it at both ends.
 */
#include "engine/core/LayerMask.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LayerMask, NamesMasksAndTheSettableTable) {
    engine::testing::Harness h;
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    LayerMask::SetLayerName(8, "Player");
    LayerMask::SetLayerName(9, "Ground");
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Ground");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // A name without a layer adds no bit, so the result is 256 | 512 = 768.
    EXPECT_EQ(LayerMask::GetMask("Player", "Ground", "Nope"), (1 << 8) | (1 << 9));
    const LayerMask m = LayerMask::GetMask("Ground");
    EXPECT_TRUE(m.Contains(9));
    EXPECT_FALSE(m.Contains(8));
    EXPECT_FALSE(m.Contains(-1));
    // Valid layers are 0 to 31, one for each bit of the mask, so 32 is the first one refused.
    LayerMask::SetLayerName(32, "Bad");
    EXPECT_TRUE(h.Logged("out of range", LogLevel::Error));
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
}
