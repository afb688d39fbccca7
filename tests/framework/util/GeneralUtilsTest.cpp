/*
 * Covers small helpers that share no common path: device class, address check, string and JSON
 * lists, shuffling, vector maths and asset loading. What links the tests is engine state reached
 * through static calls. Screen, the Random script and the resources root outlive a test, so one
 * that changes them must leave them fit for the tests that follow.
 */
#include "framework/lib/DeviceUtils.h"
#include "framework/lib/GameHelper.h"
#include "framework/lib/IPValidator.h"
#include "framework/lib/RuntimeAssetUtils.h"
#include "framework/lib/Vector3Utils.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using namespace framework;

namespace {

TEST(DeviceUtils, TabletNeedsASquareAndLargeScreen) {
    struct Case {
        int w, h;
        float dpi;
        DeviceType type;
    };
    // 1536 by 2048 pixels has a diagonal of 2560, so 256 dpi gives 10 inches and 480 dpi gives
    // 5.3. The third row has the size without the shape and the fourth the shape without the size,
    // which tests each condition alone. A dpi of 0 gives nothing to divide by and must end as
    // Phone.
    const Case cases[] = {
        {1536, 2048, 256.f, DeviceType::Tablet}, // 4:3, 10 inches
        {2048, 1536, 256.f, DeviceType::Tablet}, // the same in landscape
        {1080, 1920, 220.3f, DeviceType::Phone}, // 16:9, 10 inches
        {1536, 2048, 480.f, DeviceType::Phone},  // 4:3, 5.3 inches
        {1536, 2048, 0.f, DeviceType::Phone},    // no dpi reported
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceUtils::GetDeviceType(c.w, c.h, c.dpi), c.type) << c.w << "x" << c.h;

    engine::Screen::SetResolution(1536, 2048);
    engine::Screen::SetDpi(256.f);
    EXPECT_NEAR(DeviceUtils::DeviceDiagonalSizeInInches(), 10.f, 1e-4f);
    EXPECT_EQ(DeviceUtils::GetDeviceType(), DeviceType::Tablet);
    // Leaves a 16:9 screen of about 5.2 inches behind, so later tests do not run on tablet values.
    engine::Screen::SetResolution(1080, 1920);
    engine::Screen::SetDpi(420.f);
}

TEST(IPValidator, FindsAnAddressBetweenWordBoundaries) {
    const std::pair<const char*, bool> cases[] = {
        {"192.168.0.1", true},
        {"0.0.0.0", true},
        {"255.255.255.255", true},
        {"010.001.09.1", true},
        {"host at 10.0.0.7 now", true},
        {"(8.8.8.8)", true},
        {"256.1.1.1", false},
        {"1.2.3", false},
        {"1.2.3.256", false},
        {"a1.2.3.4", false},
        {"", false},
        {"1.2.3.4x", false},
    };
    for (auto [text, valid] : cases)
        EXPECT_EQ(IPValidator::IsValidIPAddress(text), valid) << text;
}

// One call strips at most one suffix, and only when the text ends with it. An empty suffix changes
// nothing.
TEST(GameHelper, TrimEndRemovesOnlyTheLastOccurrence) {
    EXPECT_EQ(GameHelper::TrimEnd("name(Clone)(Clone)", "(Clone)"), "name(Clone)");
    EXPECT_EQ(GameHelper::TrimEnd("name(Clone)x", "(Clone)"), "name(Clone)x");
    EXPECT_EQ(GameHelper::TrimEnd("abc", ""), "abc");
    EXPECT_FLOAT_EQ(GameHelper::Remap(5.f, 0.f, 10.f, 100.f, 200.f), 150.f);
}

TEST(GameHelper, JsonListsTravelInAWrapper) {
    const std::vector<int> list{3, 1, 2};
    const std::string json = GameHelper::ToJson(list);
    EXPECT_EQ(json, R"({"Items":[3,1,2]})");
    EXPECT_EQ(GameHelper::FromJson<int>(json), list);
    EXPECT_EQ(GameHelper::FromJson<std::string>(GameHelper::ToJson(std::vector<std::string>{"a"}, true)),
              std::vector<std::string>{"a"});

    // Empty input is an ordinary empty list and logs no error. Cut-off JSON and an element of the
    // wrong type also return an empty list, so the log, one entry for each, is the only way to
    // tell them apart.
    engine::testing::Harness h;
    EXPECT_TRUE(GameHelper::FromJson<int>("").empty());
    EXPECT_FALSE(h.Logged("FromJson", engine::LogLevel::Error));
    EXPECT_TRUE(GameHelper::FromJson<int>("{\"Items\":[1,").empty());
    EXPECT_TRUE(GameHelper::FromJson<int>(R"({"Items":["x"]})").empty());
    EXPECT_EQ(h.CountLogged("FromJson"), 2);
}

TEST(GameHelper, ShuffleSwapsEachPositionWithAnyAndDrawsOnceMore) {
    // Draws 0.9, 0.0, 0.5 pick indices 2, 0, 1 of three; the fourth draw is the one past the end.
    engine::Random::Script({0.9f, 0.0f, 0.5f, 0.25f, 0.75f});
    std::vector<std::string> list{"a", "b", "c"};
    GameHelper::MixStringList(list);
    // i0<->2: c b a; i1<->0: b c a; i2<->1: b a c.
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a", "c"}));
    // The next value is the fifth scripted one, which proves that the shuffle of three used
    // exactly four draws.
    EXPECT_FLOAT_EQ(engine::Random::value(), 0.75f);
    engine::Random::ClearScript();
}

TEST(GameHelper, MixTwoListsPairsOnlyWhatBothHave) {
    engine::testing::Harness h;
    std::vector<std::string> prefix{"Red", "Blue", "Green"};
    std::vector<std::string> suffix{"Fox", "Owl"};
    const std::vector<std::string> names = GameHelper::MixTwoListString(prefix, suffix);
    ASSERT_EQ(names.size(), 2u);
    // Compares with the lists as they stand after the call, so the check holds in whatever order
    // the call leaves them, provided names are paired by index.
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], prefix[i] + " " + suffix[i]);
    EXPECT_TRUE(h.Logged("MixTwoListString", engine::LogLevel::Warning));
}

TEST(Vector3Utils, FastLerpExtrapolates) {
    engine::Vector3 r;
    // 0 + (2 - 0) * 1.5 = 3: the factor is not clamped to 1.
    Vector3Utils::FastLerp(Vector3Utils::Zero, Vector3Utils::Two, 1.5f, r);
    EXPECT_EQ(r, engine::Vector3(3, 3, 3));
    EXPECT_FLOAT_EQ(Vector3Utils::FastDistance(Vector3Utils::Zero, {3, 4, 0}), 5.f);
}

TEST(RuntimeAssetUtils, ReadsAssetsInsideTheFolderOnly) {
    engine::testing::Harness h;
    engine::testing::TempDir dir;
    // A copy, because resourcesRoot() returns a reference that the next line overwrites; the last
    // line of the test puts it back.
    const std::string saved = RuntimeAssetUtils::resourcesRoot();
    RuntimeAssetUtils::resourcesRoot() = dir.path();
    std::filesystem::create_directories(dir.path() + "/Levels");
    std::ofstream(dir.path() + "/Levels/a.json") << R"({"speed": 3})";
    std::ofstream(dir.path() + "/Levels/b.json") << R"({"speed": 5})";
    std::ofstream(dir.path() + "/Levels/c.json") << R"([1, 2])";

    using Asset = std::map<std::string, int>;
    EXPECT_EQ(RuntimeAssetUtils::GetDataAssetFromResources<Asset>("Levels/a"), (Asset{{"speed", 3}}));
    EXPECT_FALSE(RuntimeAssetUtils::GetDataAssetFromResources<Asset>("Levels/missing"));
    EXPECT_FALSE(RuntimeAssetUtils::GetDataAssetFromResources<Asset>("../Levels/a"));
    EXPECT_FALSE(RuntimeAssetUtils::GetDataAssetFromResources<Asset>("/etc/hostname"));
    // Distinguishes a refused path from a file that is merely missing, as both return nothing.
    EXPECT_TRUE(h.Logged("refused the resource path", engine::LogLevel::Error));

    const auto all = RuntimeAssetUtils::GetDataAssetsFromResources("Levels");
    ASSERT_EQ(all.size(), 3u);
    // No assets gives no array, rather than an empty one. Below, index 1 must be b.json, so the
    // order of the folder listing matters, and one element that does not convert rejects the whole
    // array.
    EXPECT_FALSE(RuntimeAssetUtils::GetDataAssetArray<Asset>({}));
    EXPECT_EQ(RuntimeAssetUtils::GetDataAssetArray<Asset>({all[0], all[1]})->at(1).at("speed"), 5);
    EXPECT_FALSE(RuntimeAssetUtils::GetDataAssetArray<Asset>(all)); // the array is not an Asset
    RuntimeAssetUtils::resourcesRoot() = saved;
}

} // namespace
