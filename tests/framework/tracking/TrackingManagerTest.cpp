/*
 * Checks the path from the static TrackingManager calls to the records kept by the fake analytics
 * service. The manager sets up trackers from its trackerTypes list, and calls get through once the
 * service has reported ready and while collection is enabled. At other times they are dropped and
 * not queued. The collection choice is static and outlives a manager, so the fixture switches it
 * back on after each test.
 */
#include "framework/tracking/AnalyticsTracker.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"
#include "engine/services/analytics/AnalyticsCollection.h"
#include "engine/services/analytics/FakeAnalyticsService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;
using framework::TrackerType;
using framework::TrackingManager;

namespace {

class TrackingTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    FakeAnalyticsService& analytics = Services::Install(std::make_unique<FakeAnalyticsService>());

    // Without this a test that ends with collection off, as the one about an early choice does,
    // would silence the tests that run after it.
    void TearDown() override { TrackingManager::SetEnableUserDataCollected(true); }

    // The list is assigned while the template is built, before the manager's first frame, and is
    // captured by value so that the registered template does not depend on the parameter.
    TrackingManager* Make(std::vector<TrackerType> types) {
        Templates::Register("TestTracking", [types](GameObject& root) {
            root.AddComponent<TrackingManager>()->trackerTypes = types;
        });
        return Instantiate("TestTracking")->GetComponent<TrackingManager>();
    }
    // One call through every kind of operation the game and the framework use.
    static void TrackSome() {
        // Four calls give four records when everything passes. The expected names and the count of
        // 4 in the tests rely on this number and order.
        TrackingManager::TrackEvent("game_select", "game", "LavaMode", "level", "3");
        TrackingManager::TrackUserProperty("is_developer", "false");
        TrackingManager::TrackScreen("home");
        TrackingManager::TrackLevelStart(2);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const AnalyticsRecord& r : analytics.records)
            out.push_back(r.name);
        return out;
    }
};

} // namespace

TEST_F(TrackingTest, CallsBeforeTheServiceIsAvailableAreLost) {
    TrackingManager* m = Make({TrackerType::CloudAnalytics});
    EXPECT_FALSE(Debug::logEnabled()) << "tracking switches the platform log off";
    TrackSome();
    EXPECT_FALSE(m->analytics_init);
    h.Step();
    EXPECT_TRUE(m->analytics_init);
    EXPECT_TRUE(analytics.records.empty()) << "nothing was queued";
    // The same calls now arrive, so the earlier loss came from their timing and not from the calls
    // themselves.
    TrackSome();
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"game_select", "is_developer", "screen_view", "play_level"}));
}

TEST_F(TrackingTest, CollectionOffDropsEveryCallScreenViewsIncluded) {
    Make({TrackerType::CloudAnalytics});
    h.Step();
    TrackingManager::SetEnableUserDataCollected(false);
    EXPECT_FALSE(AnalyticsCollection::enabled()) << "the service's own switch follows the choice";
    TrackSome();
    // Adds the overload that takes a parameter list, which TrackSome does not use.
    TrackingManager::TrackEvent("custom_ad_impression", {{"value", 0.5}});
    EXPECT_TRUE(analytics.records.empty());
    TrackingManager::SetEnableUserDataCollected(true);
    EXPECT_TRUE(AnalyticsCollection::enabled());
    TrackSome();
    // Four, not more: calls dropped while collection was off are not replayed when it comes back
    // on.
    EXPECT_EQ(analytics.records.size(), 4u);
}

TEST_F(TrackingTest, AChoiceMadeBeforeTheManagerWokeHoldsForItsTrackers) {
    // No manager exists yet, so the choice has to be remembered statically and applied to the
    // trackers made later.
    TrackingManager::SetEnableUserDataCollected(false);
    TrackingManager* m = Make({TrackerType::CloudAnalytics});
    h.Step();
    // The static cast is unchecked and holds because the list above names CloudAnalytics as its
    // one entry. Another type in that position would need another cast.
    auto* tracker = static_cast<framework::AnalyticsTracker*>(m->trackers()[0].get());
    EXPECT_FALSE(tracker->canCollectData);
    EXPECT_FALSE(AnalyticsCollection::enabled());
}

TEST_F(TrackingTest, ParametersKeepTheirOrderAndTypes) {
    Make({TrackerType::CloudAnalytics});
    h.Step();
    using P = AnalyticsParameter;
    struct Case {
        std::function<void()> call;
        std::vector<P> parameters;
    };
    // A row pairs a call with the exact parameters that must arrive. The level calls send the
    // level as text, "4", but keep play_time as a number, and 2.5f arrives as 2.5.
    const Case cases[] = {
        {[] { TrackingManager::TrackEvent("e"); }, {}},
        {[] { TrackingManager::TrackEvent("e", std::vector<P>{}); }, {}},
        {[] { TrackingManager::TrackEvent("e", "a", "x"); }, {{"a", "x"}}},
        {[] { TrackingManager::TrackEvent("e", "a", 7); }, {{"a", 7}}},
        {[] { TrackingManager::TrackEvent("e", "a", 1, "b", 2); }, {{"a", 1}, {"b", 2}}},
        {[] { TrackingManager::TrackEvent("e", "a", "x", "b", 2.5f); }, {{"a", "x"}, {"b", 2.5}}},
        {[] { TrackingManager::TrackEvent("e", "a", "x", "b", "y", "c", 3); },
         {{"a", "x"}, {"b", "y"}, {"c", 3}}},
        {[] { TrackingManager::TrackLevelCompleted(4, 65); }, {{"level", "4"}, {"play_time", 65}}},
        {[] { TrackingManager::TrackLevelFail(4, 9); }, {{"level", "4"}, {"play_time", 9}}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Cleared so that records[0] belongs to the call of this row.
        analytics.records.clear();
        cases[i].call();
        // An assertion that stops the test, because the next line indexes the first record.
        ASSERT_EQ(analytics.records.size(), 1u);
        EXPECT_EQ(analytics.records[0].parameters, cases[i].parameters);
    }
    // Reads what the final row left behind, so TrackLevelFail has to stay last in the table.
    EXPECT_EQ(analytics.records[0].name, "fail_level");
}

TEST(Tracking, TheTrackerListDecidesWhereCallsGo) {
    struct Case {
        std::vector<TrackerType> types;
        std::size_t sent;
        bool ready;
    };
    // Listing a tracker twice sends an event twice, AltAnalytics adds nothing to this fake, and an
    // empty list leaves the manager not ready.
    const Case cases[] = {
        {{TrackerType::CloudAnalytics, TrackerType::CloudAnalytics}, 2, true},
        {{TrackerType::AltAnalytics, TrackerType::CloudAnalytics}, 1, true},
        {{}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types.size());
        engine::testing::Harness local;
        auto& fake = Services::Install(std::make_unique<FakeAnalyticsService>());
        // Capturing the row by reference works because the template is instantiated within the
        // same loop pass.
        Templates::Register("TestTracking", [&c](GameObject& root) {
            root.AddComponent<TrackingManager>()->trackerTypes = c.types;
        });
        TrackingManager* m = Instantiate("TestTracking")->GetComponent<TrackingManager>();
        local.Step();
        TrackingManager::TrackEvent("game_select", "game", "Skarrow");
        EXPECT_EQ(fake.records.size(), c.sent);
        EXPECT_EQ(m->analytics_init, c.ready);
    }
}

TEST_F(TrackingTest, UnresolvedDependenciesKeepEveryCallDropped) {
    // Set before the manager is made, so that its dependency check gets an answer, but a negative
    // one.
    analytics.status = DependencyStatus::UnavailableMissing;
    TrackingManager* m = Make({TrackerType::CloudAnalytics});
    h.Step(5);
    TrackSome();
    EXPECT_FALSE(m->analytics_init);
    EXPECT_TRUE(analytics.records.empty());
    EXPECT_TRUE(h.Logged("UnavailableMissing", LogLevel::Error));
}

TEST_F(TrackingTest, NoManagerNoCalls) {
    // The static calls must cope with having no instance to forward to.
    TrackSome();
    EXPECT_TRUE(analytics.records.empty());
    EXPECT_EQ(TrackingManager::Instance().get(), nullptr);
}
