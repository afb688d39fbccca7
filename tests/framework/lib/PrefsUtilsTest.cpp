/*
 * Checks the preference wrapper: booleans kept as integers, typed values read back, and keys
 * removed. Both tests clear the store first, so that leftover keys cannot affect the results.
 */
#include "framework/lib/PrefsUtils.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using framework::PrefsUtils;

TEST(PrefsUtilsTest, BooleansAreOneAndZero) {
    engine::testing::Harness h;
    PrefsUtils::DeleteAll();
    EXPECT_TRUE(PrefsUtils::GetBool("sound", true)) << "an absent key reads as its default";
    EXPECT_FALSE(PrefsUtils::GetBool("sound", false));
    PrefsUtils::SetBool("sound", true);
    // The default of -1 differs from both stored forms, so reading 1 or 0 proves the key was
    // written.
    EXPECT_EQ(PrefsUtils::GetInt("sound", -1), 1);
    EXPECT_TRUE(PrefsUtils::GetBool("sound", false));
    PrefsUtils::SetBool("sound", false);
    EXPECT_EQ(PrefsUtils::GetInt("sound", -1), 0);
    PrefsUtils::SetInt("sound", 2);
    // The key exists, so the default of true is not used, and 2 is not 1.
    EXPECT_FALSE(PrefsUtils::GetBool("sound", true)) << "only 1 reads as true";
}

TEST(PrefsUtilsTest, TypedValuesPassThrough) {
    engine::testing::Harness h;
    PrefsUtils::DeleteAll();
    EXPECT_EQ(PrefsUtils::GetInt("gold", 7), 7);
    PrefsUtils::SetInt("gold", 120);
    PrefsUtils::SetFloat("volume", 0.25f);
    PrefsUtils::SetString("name", "Mika");
    EXPECT_EQ(PrefsUtils::GetInt("gold", 0), 120);
    EXPECT_FLOAT_EQ(PrefsUtils::GetFloat("volume", 1.f), 0.25f);
    EXPECT_EQ(PrefsUtils::GetString("name", ""), "Mika");
    EXPECT_TRUE(PrefsUtils::HasKey("gold"));
    PrefsUtils::DeleteKey("gold");
    EXPECT_FALSE(PrefsUtils::HasKey("gold"));
    // "name" is still stored at this point, since DeleteKey removed just "gold".
    PrefsUtils::DeleteAll();
    EXPECT_FALSE(PrefsUtils::HasKey("name"));
    PrefsUtils::Save();
}
