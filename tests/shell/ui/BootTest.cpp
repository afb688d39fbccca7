#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/ui/Loading.h"

#include "framework/ads/AdManager.h"
#include "framework/remoteconfig/RemoteConfigManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"
#include "engine/services/ads/FakeAdsService.h"
#include "engine/services/analytics/FakeAnalyticsService.h"
#include "engine/services/remoteconfig/FakeRemoteConfigService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace shell;

namespace {

constexpr double kFrame = 1.0 / 60;

// The boot over fake services that answer on the next frame unless a test scripts otherwise.
class BootTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    FakeAnalyticsService& analytics = Services::Install(std::make_unique<FakeAnalyticsService>());
    FakeRemoteConfigService& remote = Services::Install(std::make_unique<FakeRemoteConfigService>());
    FakeAdsService& ads = Services::Install(std::make_unique<FakeAdsService>());
    double homeRequestedAt = -1; // game time of the frame that asked for the hub
    int homeRequestFrame = -1;
    int callback = 0;

    void SetUp() override {
        shell::SetUpWorld(h.world());
        callback = SceneManager::AddSceneLoaded([this](Scene s, LoadSceneMode) {
            if (s.buildIndex() != BuildConstants::Scenes::home) return;
            homeRequestedAt = Time::timeAsDouble();
            homeRequestFrame = Time::frameCount();
        });
    }
    void TearDown() override { SceneManager::RemoveCallback(callback); }

    // Loads the boot scene; returns the game time of the frame in which Loading starts (the next one).
    double Boot() {
        h.LoadScene(BuildConstants::Scenes::loading);
        return Time::timeAsDouble() + kFrame;
    }
    bool StepUntilHome(double seconds) {
        return h.StepUntil([&] { return homeRequestFrame >= 0; }, static_cast<int>(seconds * 60) + 10);
    }
    int AppOpenShows() const {
        int n = 0;
        for (const FakeCall& c : ads.script.CallsTo("ShowAd"))
            n += !c.args.empty() && c.args[0] == "AppOpen";
        return n;
    }
};

} // namespace

// The remote values already fetched and an app-open ad already loaded when the boot scene starts: the
// managers made before it stay, the scene's copies go, and the hub is asked for 0.5 s and two frames on.
TEST_F(BootTest, WithEverythingReadyTheHubIsRequestedAfterHalfASecondAndTwoFrames) {
    Instantiate(framework::TrackingManager::kTemplateName);
    Instantiate(framework::RemoteConfigManager::kTemplateName);
    Instantiate(framework::AdManager::kTemplateName);
    const auto remoteConfig = framework::RemoteConfigManager::Instance();
    const auto adManager = framework::AdManager::Instance();
    ASSERT_TRUE(h.StepUntil(
        [&] { return remoteConfig->isFetchSuccess && adManager->IsLoaded(framework::AdsType::AppOpen); },
        600));

    const double start = Boot();
    ASSERT_TRUE(StepUntilHome(2));
    EXPECT_EQ(framework::RemoteConfigManager::Instance(), remoteConfig);
    EXPECT_EQ(framework::AdManager::Instance(), adManager);
    EXPECT_NEAR(homeRequestedAt - start, 0.5 + 2 * kFrame, kFrame / 2);
    EXPECT_EQ(AppOpenShows(), 1);
    EXPECT_TRUE(SceneManager::IsSceneLoaded("home"));
    EXPECT_FALSE(SceneManager::IsSceneLoaded("loading"));
}

TEST_F(BootTest, AFetchThatNeverEndsHoldsTheBootForFifteenSecondsOfGameTime) {
    remote.script.SetDefault("Fetch", Reply::Never());
    const double start = Boot();
    h.StepSeconds(15);
    EXPECT_LT(homeRequestFrame, 0);
    ASSERT_TRUE(StepUntilHome(2));
    EXPECT_FALSE(framework::RemoteConfigManager::Instance()->isFetchSuccess);
    // 15 s, then the app-open wait (the ad has loaded meanwhile: a frame), then 0.5 s.
    EXPECT_NEAR(homeRequestedAt - start, 15.5, 3 * kFrame);
}

// An app-open ad that never loads holds the boot 15 s; one that is switched off holds nothing.
TEST(Boot, AppOpenWaitOnlyWhenAppOpenAdsAreOn) {
    struct Case {
        bool appOpenOn;
        double atLeast, atMost;
    };
    for (const Case c : {Case{true, 15.5, 16.0}, Case{false, 0.5, 1.0}}) {
        engine::testing::Harness world;
        Services::Install(std::make_unique<FakeAnalyticsService>());
        Services::Install(std::make_unique<FakeRemoteConfigService>());
        auto& fakeAds = Services::Install(std::make_unique<FakeAdsService>());
        fakeAds.script.SetDefault("LoadAd", Reply::Never());
        shell::SetUpWorld(world.world());
        world.LoadScene(BuildConstants::Scenes::loading);
        framework::AdManager::Instance()->adsConfig.shouldShowAppOpen = c.appOpenOn;
        const double start = Time::timeAsDouble();
        ASSERT_TRUE(world.StepUntil([] { return SceneManager::IsSceneLoaded("home"); }, 60 * 20));
        const double took = Time::timeAsDouble() - start;
        EXPECT_GE(took, c.atLeast) << c.appOpenOn;
        EXPECT_LE(took, c.atMost) << c.appOpenOn;
    }
}

TEST_F(BootTest, ManagersPersistAndALaterCopyIsDestroyedWithoutInit) {
    Boot();
    ASSERT_TRUE(StepUntilHome(20));
    h.Step();
    const auto manager = GameManager::Instance();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(GameController::Instance());
    EXPECT_EQ(manager->gameObject()->scene().handle(), h.world().persistentSceneHandle());
    EXPECT_TRUE(FindObjectsOfType<Loading>().empty());

    // A scene that brings its own manager: the copy stays disabled, runs no Init and goes at the frame's end.
    SceneManager::CreateScene("extra");
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("extra"));
    auto* copy = GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(copy->PlayerProfile, nullptr);
    EXPECT_FALSE(copy->enabled());
    const Ref<GameManager> copyRef = copy;
    h.Step();
    EXPECT_FALSE(copyRef);
    EXPECT_TRUE(GameManager::Instance());
}

TEST_F(BootTest, TracksTheDeveloperFlagAndClearsTheIosSwitch) {
    Boot();
    GameManager::Instance()->GameConfig.IsIos = true;
    ASSERT_TRUE(StepUntilHome(20));
    EXPECT_FALSE(GameManager::Instance()->GameConfig.IsIos);
    int properties = 0;
    for (const AnalyticsRecord& r : analytics.records)
        if (r.kind == AnalyticsRecord::Kind::UserProperty && r.name == "is_developer") {
            ++properties;
            EXPECT_EQ(r.value, "false");
        }
    EXPECT_EQ(properties, 1);
}

// The formats are loaded and the banner shown once, in the frame the hub is asked for and not before.
TEST_F(BootTest, AdsStartInGameOnceAfterTheHubRequest) {
    Boot();
    ASSERT_TRUE(StepUntilHome(20));
    h.Step(120);
    for (const char* call : {"CreateBanner", "ShowBanner"}) {
        const std::vector<FakeCall> calls = ads.script.CallsTo(call);
        ASSERT_EQ(calls.size(), 1u) << call;
        EXPECT_EQ(calls[0].frame, homeRequestFrame) << call;
    }
}
