// The framework's configuration files when something else stands in their place: a line and the defaults.
#include "framework/ads/AdManager.h"
#include "framework/ads/AdManagerAsset.h"
#include "framework/remoteconfig/RemoteConfigData.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>

using namespace engine;
using framework::AdManager;
using framework::AdManagerAsset;
using framework::RemoteConfigData;

namespace {

// A row puts something unusable at the path where a JSON file is expected and names the reason the
// loader must log. Both loader tests below run through all the rows, so a new obstacle is tried
// against both.
const struct Obstacle {
    const char* name;
    std::function<void(const std::string&)> make;
    // Fragment expected in the error log. For deep nesting, {"a": fills columns 1 to 5 and its
    // object is level 1. Brackets in columns 6 to 68 bring the depth to 64, so the bracket in
    // column 69 is the first one too deep.
    const char* why;
} kObstacles[] = {
    {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }, "it is a directory"},
    {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
    {"deep nesting",
     [](const std::string& p) { std::ofstream(p) << "{\"a\":" << std::string(20000, '[') << "}"; },
     "line 1, column 69: nested deeper than 64 levels"},
};

} // namespace

TEST(HostileConfigFiles, AdManagerJsonThatIsNoFileLeavesEveryFormatOff) {
    for (const Obstacle& o : kObstacles) {
        SCOPED_TRACE(o.name);
        // Created inside the loop, so that a message logged for one obstacle cannot satisfy the
        // check for the next.
        engine::testing::Harness h;
        engine::testing::TempDir dir;
        const std::string path = dir.path() + "/AdManager.json";
        // A plain blocking open of the FIFO for reading would wait for a writer, and none exists
        // here, so the loader has to recognise the file type to get past that row.
        o.make(path);
        AdManager m;
        EXPECT_FALSE(AdManagerAsset::Load(path, m));
        EXPECT_TRUE(h.Logged("AdManager: the ads configuration \"" + path + "\" is not a JSON object",
                             LogLevel::Error));
        EXPECT_TRUE(h.Logged(o.why, LogLevel::Error));
        EXPECT_TRUE(m.adsNetworkConfig.extras.empty());
    }
}

TEST(HostileConfigFiles, RemoteConfigDataJsonThatIsNoFileGivesNoParameters) {
    for (const Obstacle& o : kObstacles) {
        SCOPED_TRACE(o.name);
        engine::testing::Harness h;
        engine::testing::TempDir dir;
        const std::string path = dir.path() + "/RemoteConfigData.json";
        o.make(path);
        // Load returns a value even on failure. The caller gets the flag off and an empty list,
        // and the reason goes to the log.
        const RemoteConfigData data = RemoteConfigData::Load(path);
        EXPECT_FALSE(data.isGetRemoteConfig);
        EXPECT_TRUE(data.RemoteConfigList.empty());
        EXPECT_TRUE(h.Logged("is missing or not a JSON object", LogLevel::Error));
        EXPECT_TRUE(h.Logged(o.why, LogLevel::Error));
    }
}

TEST(HostileConfigFiles, ATypeNumberPastEveryIntegerIsNoType) {
    engine::testing::Harness h;
    engine::testing::TempDir dir;
    const std::string path = dir.path() + "/RemoteConfigData.json";
    // 4294967296 wraps to 0 (BOOL) through get<int>().
    std::ofstream(path) << R"({"RemoteConfigList": [{"key": "a", "type": 4294967296, "defaultValue": "1"},)"
                        << R"({"key": "b", "type": 18446744073709551615, "defaultValue": "1"}]})";
    const RemoteConfigData data = RemoteConfigData::Load(path);
    // Both rows have a usable key and default value, so the type number alone causes them to be
    // dropped. The second number is the largest unsigned 64-bit value.
    EXPECT_TRUE(data.RemoteConfigList.empty());
    EXPECT_EQ(h.CountLogged("needs a text key, a type"), 2);
}
