#include "shell/profiles/PrefsListExtension.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace shell;
using engine::PlayerPrefs;

TEST(PrefsListExtension, WritesDecimalsJoinedByCommas) {
    engine::testing::Harness h;
    PrefsListExtension::SetListInt("k", std::vector<int>{3, 0, 12});
    EXPECT_EQ(PlayerPrefs::GetString("k"), "3,0,12");
    PrefsListExtension::SetListInt("k", std::vector<int>{});
    EXPECT_EQ(PlayerPrefs::GetString("k", "x"), "");
    PrefsListExtension::SetListInt("k", nullptr);
    EXPECT_EQ(PlayerPrefs::GetString("k", "x"), "");
}

TEST(PrefsListExtension, ReadsWhatParsesAndReportsTheRest) {
    engine::testing::Harness h;
    EXPECT_FALSE(PrefsListExtension::GetListInt("absent").has_value());
    PlayerPrefs::SetString("k", "");
    EXPECT_FALSE(PrefsListExtension::GetListInt("k").has_value());

    PlayerPrefs::SetString("k", "4,,x,5");
    EXPECT_EQ(PrefsListExtension::GetListInt("k"), (std::vector<int>{4, 5}));
    EXPECT_EQ(h.CountLogged("GetListInt error : parse to int failed : "), 2);

    PlayerPrefs::SetString("k", " 7 ,+8,-9,2147483648,1e2");
    EXPECT_EQ(PrefsListExtension::GetListInt("k"), (std::vector<int>{7, 8, -9}));
}
