/*
 * Follows remote parameters from the authored list to the typed getters. The manager waits until
 * analytics is ready and tidies the defaults; then it either finishes at once or hands them to the
 * service and fetches. isFetchSuccess rises at the end even when the fetch failed, so the tests
 * use it as the signal that the routine is over. The remaining tests call RemoteConfigData
 * directly, for its list check and its file loading.
 */
#include "framework/remoteconfig/RemoteConfigManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"
#include "engine/services/analytics/FakeAnalyticsService.h"
#include "engine/services/remoteconfig/FakeRemoteConfigService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;
using framework::RemoteConfigData;
using framework::RemoteConfigEntry;
using framework::RemoteConfigManager;
using framework::RemoteConfigType;
using framework::RemoteFetchStatus;

namespace {

// The padding, the upper case and the unparsable "12abc" are deliberate input for the normalising
// test. Order matters too, since tests read list[0] as is_ios and list[1] as level_cap.
std::vector<RemoteConfigEntry> Authored() {
    return {{"is_ios", RemoteConfigType::BOOL, " TRUE ", ""},
            {"level_cap", RemoteConfigType::INT, " 12 ", ""},
            {"broken_int", RemoteConfigType::INT, "12abc", ""},
            {"motd", RemoteConfigType::STRING, "  hello ", ""}};
}

class RemoteConfigTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    FakeAnalyticsService& analytics = Services::Install(std::make_unique<FakeAnalyticsService>());
    FakeRemoteConfigService& remote = Services::Install(std::make_unique<FakeRemoteConfigService>());

    // The tracking manager is instantiated first because the routine waits for analytics to become
    // ready. The list is filled in while the template is built, before the component has had a
    // frame.
    RemoteConfigManager* Make(bool useService = true) {
        Instantiate(framework::TrackingManager::kTemplateName);
        // useService is captured by value, so the registered template does not refer to a
        // parameter that ends with this call.
        Templates::Register("TestRemoteConfig", [useService](GameObject& root) {
            auto* m = root.AddComponent<RemoteConfigManager>();
            m->remoteConfigData.isGetRemoteConfig = useService;
            m->remoteConfigData.RemoteConfigList = Authored();
        });
        return Instantiate("TestRemoteConfig")->GetComponent<RemoteConfigManager>();
    }
};

} // namespace

TEST_F(RemoteConfigTest, AnalyticsNeverReadyKeepsTheFlagDown) {
    analytics.script.Script("CheckAndFixDependencies", Reply::Never());
    RemoteConfigManager* m = Make();
    // 600 frames are about ten seconds at 60 frames a second, far more than the single frame the
    // routine needs in the next test.
    h.Step(600);
    EXPECT_FALSE(m->isFetchSuccess);
    EXPECT_EQ(m->FetchStatus, RemoteFetchStatus::NotFetch);
    // Not even the defaults reach the service while analytics is unresolved.
    EXPECT_TRUE(remote.script.calls().empty());
}

TEST_F(RemoteConfigTest, WithoutTheServiceTheFlagRisesInTheFrameAnalyticsIsReady) {
    RemoteConfigManager* m = Make(false);
    EXPECT_FALSE(m->isFetchSuccess);
    h.Step(); // analytics reports ready in this frame's queue pump; the routine sees it in its update
    EXPECT_TRUE(m->isFetchSuccess);
    EXPECT_EQ(m->FetchStatus, RemoteFetchStatus::FetchFinish);
    // With the service switched off the routine finishes on the authored defaults, without a
    // single call to the fake.
    EXPECT_TRUE(remote.script.calls().empty());
    EXPECT_TRUE(m->GetBool("is_ios"));
}

TEST_F(RemoteConfigTest, DefaultsAreNormalisedAndUnparsableOnesLeftOut) {
    RemoteConfigManager* m = Make(false);
    h.Step();
    const auto& list = m->remoteConfigData.RemoteConfigList;
    // " TRUE " is trimmed and rewritten as "True", the same form the fetch test sees handed to the
    // service.
    EXPECT_EQ(list[0].value, "True");
    EXPECT_TRUE(m->GetBool("is_ios"));
    EXPECT_EQ(m->GetInt("level_cap"), 12);
    EXPECT_EQ(m->GetString("motd"), "hello");
    EXPECT_EQ(m->remoteConfigData.RemoteConfigDict.count("broken_int"), 0u);
    h.ClearLogs();
    // An unknown key reads as 0 and logs an error, so the return value alone cannot tell a missing
    // parameter from a real zero.
    EXPECT_EQ(m->GetInt("broken_int"), 0);
    EXPECT_TRUE(h.Logged("REMOTE CONFIG : cannot find parameter : broken_int", LogLevel::Error));
    EXPECT_EQ(m->GetString("is_ios"), "") << "a getter of another type is refused, not a crash";
}

TEST_F(RemoteConfigTest, ASuccessfulFetchOverridesKeyByKey) {
    // Two of the keys get a remote value, which leaves is_ios to show that an unfetched key keeps
    // its default.
    remote.remoteValues = {{"level_cap", "40"}, {"motd", "welcome"}};
    RemoteConfigManager* m = Make();
    ASSERT_TRUE(h.StepUntil([&] { return m->isFetchSuccess; }, 20));
    // The service was handed the table's own defaults, so unfetched keys read back the same values.
    EXPECT_EQ(remote.script.LastCall("SetDefaults")->args,
              (std::vector<std::string>{"is_ios=True", "level_cap=12", "motd=hello"}));
    EXPECT_EQ(remote.script.LastCall("Fetch")->args, std::vector<std::string>{"0"});
    EXPECT_EQ(m->FetchStatus, RemoteFetchStatus::FetchFinish);
    EXPECT_TRUE(m->GetBool("is_ios"));
    EXPECT_EQ(m->GetInt("level_cap"), 40);
    EXPECT_EQ(m->GetString("motd"), "welcome");
    // "12abc" was left out of the defaults and the service has no value for it either, so a
    // successful fetch does not bring the key into being.
    EXPECT_EQ(m->GetInt("broken_int"), 0);
    // The fetched value is written back into the list entry as text, besides being what GetInt
    // returns.
    EXPECT_EQ(m->remoteConfigData.RemoteConfigList[1].value, "40");
    EXPECT_TRUE(h.Logged("RemoteConfig configured and ready!"));
    EXPECT_TRUE(h.Logged("Fetch completed successfully!"));
    EXPECT_TRUE(h.Logged("Remote data loaded and ready (last fetch time"));
    EXPECT_TRUE(h.Logged("level_cap = 40"));
    // The logged lines must carry no colour markup.
    EXPECT_FALSE(h.Logged("<color"));
    EXPECT_TRUE(h.Logged("RemoteConfig Fetched True"));
}

// A plain TEST rather than a fixture test, because each case needs its own harness and fakes.
TEST(RemoteConfig, AFailedOrPendingFetchKeepsTheDefaultsAndEndsAllTheSame) {
    struct Case {
        const char* name;
        std::function<void(FakeRemoteConfigService&)> script;
        const char* line;
    };
    // Three ways for a fetch to bring nothing new: refused by throttling, failed with another
    // error, or reported as still pending. In the last one no failure is scripted; just the
    // reported fetch status differs.
    const Case cases[] = {
        {"throttled",
         [](FakeRemoteConfigService& r) {
             r.failureInfo = {LastFetchStatus::Failure, FetchFailureReason::Throttled, 1'900'000'000, 0};
             r.script.Script("Fetch", Reply::Fail({8001, "throttled"}));
         },
         "Fetch throttled until "},
        {"error",
         [](FakeRemoteConfigService& r) {
             r.script.Script("Fetch", Reply::Fail({1, "offline"}));
         },
         "Fetch failed for unknown reason"},
        {"pending",
         [](FakeRemoteConfigService& r) { r.fetchInfo.lastFetchStatus = LastFetchStatus::Pending; },
         "Latest Fetch call still pending."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness local;
        Services::Install(std::make_unique<FakeAnalyticsService>());
        auto& fake = Services::Install(std::make_unique<FakeRemoteConfigService>());
        // The service has 40 on offer in all three cases, so reading 12 below proves that the
        // default was kept and not that nothing was available.
        fake.remoteValues = {{"level_cap", "40"}};
        // The case must be scripted before the manager is instantiated, since the fetch starts by
        // itself once analytics is ready.
        c.script(fake);
        Instantiate(framework::TrackingManager::kTemplateName);
        Templates::Register("TestRemoteConfig", [](GameObject& root) {
            auto* m = root.AddComponent<RemoteConfigManager>();
            m->remoteConfigData.isGetRemoteConfig = true;
            m->remoteConfigData.RemoteConfigList = Authored();
        });
        auto* m = Instantiate("TestRemoteConfig")->GetComponent<RemoteConfigManager>();
        ASSERT_TRUE(local.StepUntil([&] { return m->isFetchSuccess; }, 20));
        EXPECT_EQ(m->GetInt("level_cap"), 12);
        // Values that were not fetched must not be activated.
        EXPECT_EQ(fake.script.CallCount("Activate"), 0);
        EXPECT_TRUE(local.Logged(c.line));
        // The same closing line as after a successful fetch; code that waits for the flag is
        // released either way.
        EXPECT_TRUE(local.Logged("RemoteConfig Fetched True"));
    }
}

TEST(RemoteConfigData, TheListCheckNamesTheFirstBadEntry) {
    using E = RemoteConfigEntry;
    struct Case {
        std::vector<E> list;
        bool valid;
        const char* message;
    };
    // The number in a message is the zero-based position of the first bad entry, so the blank name
    // in second place is "element 1". 99999999999 is all digits but exceeds the 32-bit maximum of
    // 2147483647. For a repeated key it is the second occurrence that gets reported.
    const Case cases[] = {
        {{}, true, "untouched"},
        {{{"a", RemoteConfigType::BOOL, "false", ""}, {"b", RemoteConfigType::INT, "-7", ""}}, true, ""},
        {{{"a", RemoteConfigType::STRING, "x", ""}, {"  ", RemoteConfigType::STRING, "x", ""}},
         false,
         "element 1 : name or default value MUST NOT EMPTY"},
        {{{"a", RemoteConfigType::INT, "12abc", ""}}, false, "element 0 : default value IS INVALID"},
        {{{"a", RemoteConfigType::BOOL, "yes", ""}}, false, "element 0 : default value IS INVALID"},
        {{{"a", RemoteConfigType::INT, "99999999999", ""}}, false, "element 0 : default value IS INVALID"},
        {{{"a", RemoteConfigType::STRING, "x", ""}, {"a", RemoteConfigType::STRING, "y", ""}},
         false,
         "element 1 : Key is already existed"},
    };
    for (const Case& c : cases) {
        // The starting text tells two valid results apart: an empty list leaves the message as it
        // was, while a list of good entries sets it to an empty string.
        std::string message = "untouched";
        EXPECT_EQ(RemoteConfigData::IsValidRemoteConfigList(c.list, message), c.valid) << c.message;
        EXPECT_EQ(message, c.message);
    }
}

TEST(RemoteConfigData, TheShippedAssetReadsItsOneKey) {
    engine::testing::Harness h;
    const RemoteConfigData data = RemoteConfigData::Load(RemoteConfigData::DefaultPath());
    EXPECT_TRUE(data.isGetRemoteConfig);
    // Stops the test here if the size is wrong, since the next line indexes the list.
    ASSERT_EQ(data.RemoteConfigList.size(), 1u);
    EXPECT_EQ(data.RemoteConfigList[0].key, "is_ios");
    EXPECT_FALSE(h.Logged("RemoteConfigData", LogLevel::Error));
    // Loaded after the check that no error was logged, because both checks search the same log and
    // this load adds an error to it.
    const RemoteConfigData missing = RemoteConfigData::Load("/nonexistent/remote.json");
    EXPECT_FALSE(missing.isGetRemoteConfig);
    EXPECT_TRUE(h.Logged("RemoteConfigData", LogLevel::Error));
}
