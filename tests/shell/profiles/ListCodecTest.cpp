/*
 * Pins how a list of ints is stored as comma-joined decimal text under one preference key, and how
 * much of a damaged text still reads back.
 */
#include "shell/profiles/PrefsListExtension.h"

#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace shell;
using engine::Prefs;

TEST(PrefsListExtension, WritesDecimalsJoinedByCommas) {
    engine::testing::Harness h;
    PrefsListExtension::SetListInt("k", std::vector<int>{3, 0, 12});
    EXPECT_EQ(Prefs::GetString("k"), "3,0,12");
    PrefsListExtension::SetListInt("k", std::vector<int>{});
    EXPECT_EQ(Prefs::GetString("k", "x"), "");
    PrefsListExtension::SetListInt("k", nullptr);
    EXPECT_EQ(Prefs::GetString("k", "x"), "");
}

TEST(PrefsListExtension, ReadsWhatParsesAndReportsTheRest) {
    engine::testing::Harness h;
    EXPECT_FALSE(PrefsListExtension::GetListInt("absent").has_value());
    Prefs::SetString("k", "");
    EXPECT_FALSE(PrefsListExtension::GetListInt("k").has_value());

    // The empty piece and x each log one error and are dropped, so four pieces give two numbers
    // and two errors.
    Prefs::SetString("k", "4,,x,5");
    EXPECT_EQ(PrefsListExtension::GetListInt("k"), (std::vector<int>{4, 5}));
    EXPECT_EQ(h.CountLogged("GetListInt error : parse to int failed : "), 2);

    // Spaces and a leading plus are accepted, but 2147483648 is one past the 32-bit maximum and
    // 1e2 is not a plain decimal.
    Prefs::SetString("k", " 7 ,+8,-9,2147483648,1e2");
    EXPECT_EQ(PrefsListExtension::GetListInt("k"), (std::vector<int>{7, 8, -9}));
}
