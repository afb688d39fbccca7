// The scriptable fakes: every answer comes on a later frame through the main-thread queue, as scripted.
#include "engine/services/Services.h"
#include "engine/services/ads/FakeAdsService.h"
#include "engine/services/analytics/FakeAnalyticsService.h"
#include "engine/services/attribution/FakeAttributionService.h"
#include "engine/services/remoteconfig/FakeRemoteConfigService.h"
#include "engine/services/review/FakeReviewService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::Harness;

namespace {

// One asynchronous call of some fake: `start` makes the call, scripted with the reply, and counts the
// answers (and whether the last one was a failure) in `Answers`.
struct Answers {
    int count = 0;
    bool failed = false;
    // Frame number of each answer in arrival order, which lets a test check how far apart two
    // answers came.
    std::vector<int> frames;
    // Zero means success. Callbacks that carry no error code are mapped by hand: the success event
    // passes 0, the failure event passes the code of its error. A scripted failure therefore needs
    // a code other than 0, such as 7 or 3, or it would be counted as a success. `failed` is
    // overwritten each time, so it speaks for the last answer.
    void Got(int error) {
        ++count;
        failed = error != 0;
        frames.push_back(Time::frameCount());
    }
};

// `start` installs a new fake in Services and registers callbacks that keep a reference to the
// Answers, so the Answers must stay alive while frames are being stepped.
struct AsyncCall {
    const char* name;
    std::function<void(Reply, Answers&)> start;
};

// Brings six services' calls to one shape, so that one table of scripts can be run against them
// all. In each entry the name handed to Script is the name of the method called right after it,
// and the script has to be set before that call.
std::vector<AsyncCall> AllAsyncCalls() {
    return {
        {"ads load",
         [](Reply r, Answers& a) {
             auto& ads = Services::Install(std::make_unique<FakeAdsService>());
             ads.script.Script("LoadAd", r);
             // Success and failure arrive on two separate events here, so both are joined to the
             // same counter; a load that raised both would show up as two answers.
             ads.interstitial.onLoaded.Add([&a](const std::string&, const AdInfo&) { a.Got(0); });
             ads.interstitial.onLoadFailed.Add(
                 [&a](const std::string&, const ServiceError& e) { a.Got(e.code); });
             ads.LoadAd(AdFormat::Interstitial, "inter-unit");
         }},
        {"ads show",
         [](Reply r, Answers& a) {
             auto& ads = Services::Install(std::make_unique<FakeAdsService>());
             ads.script.Script("ShowAd", r);
             // A successful show raises several callbacks (displayed, revenue, reward, hidden).
             // Counting the hidden one alone keeps a show at one answer per reply.
             ads.rewarded.onHidden.Add([&a](const std::string&, const AdInfo&) { a.Got(0); });
             ads.rewarded.onDisplayFailed.Add(
                 [&a](const std::string&, const ServiceError& e, const AdInfo&) { a.Got(e.code); });
             // No ad is loaded beforehand: with this fake the scripted reply decides how the show
             // ends.
             ads.ShowAd(AdFormat::Rewarded, "reward-unit", "reward_double", "");
         }},
        {"analytics dependencies",
         [](Reply r, Answers& a) {
             auto& an = Services::Install(std::make_unique<FakeAnalyticsService>());
             an.script.Script("CheckAndFixDependencies", r);
             an.CheckAndFixDependencies(
                 [&a](DependencyStatus s) { a.Got(s == DependencyStatus::Available ? 0 : 1); });
         }},
        {"remote config fetch",
         [](Reply r, Answers& a) {
             auto& rc = Services::Install(std::make_unique<FakeRemoteConfigService>());
             rc.script.Script("Fetch", r);
             rc.Fetch(0, [&a](const TaskResult& t) { a.Got(t.error.code); });
         }},
        {"review request",
         [](Reply r, Answers& a) {
             auto& rv = Services::Install(std::make_unique<FakeReviewService>());
             rv.script.Script("RequestReviewFlow", r);
             rv.RequestReviewFlow([&a](std::optional<ReviewInfo>, const ServiceError& e) { a.Got(e.code); });
         }},
        {"attribution init",
         [](Reply r, Answers& a) {
             // Attribution services are installed under an id, as two of them can exist side by
             // side; one is enough for this check.
             auto& at = Services::Install(std::make_unique<FakeAttributionService>(), AttributionId::Second);
             at.script.Script("Initialize", r);
             // The first callback of the config is left null because the result code given to the
             // second is the answer being counted.
             at.Initialize("", AttributionConfig{nullptr, [&a](int code) { a.Got(code); }});
         }},
    };
}

} // namespace

// Runs every script against every call, 6 calls times 9 scripts, which makes 54 runs. A new
// asynchronous method of a fake is covered by adding an entry to AllAsyncCalls.
TEST(FakeServices, EveryAnswerComesOnALaterFrameAsScripted) {
    struct Script {
        const char* name;
        Reply reply;
        int frames;   // frames stepped after the call
        int expected; // answers by then
        bool failed;
    };
    // Delays are tested in pairs around the frame on which they fall due. Half a second is 30
    // frames at 60 frames a second, so there is no answer after 29 steps and one after 30;
    // likewise 2 and 3 steps for AfterFrames(3).
    const Script scripts[] = {
        {"succeed", Reply::Succeed(), 1, 1, false},
        {"fail", Reply::Fail({7, "no fill"}), 1, 1, true},
        {"after 3 frames, not yet", Reply::Succeed().AfterFrames(3), 2, 0, false},
        {"after 3 frames", Reply::Succeed().AfterFrames(3), 3, 1, false},
        {"after half a second, not yet", Reply::Succeed().AfterSeconds(0.5), 29, 0, false},
        {"after half a second", Reply::Succeed().AfterSeconds(0.5), 30, 1, false},
        {"never", Reply::Never(), 600, 0, false},
        {"twice", Reply::Succeed().Twice(), 5, 2, false},
        {"fail twice", Reply::Fail({3, "x"}).Twice(), 5, 2, true},
    };
    for (const AsyncCall& call : AllAsyncCalls()) {
        for (const Script& s : scripts) {
            SCOPED_TRACE(std::string(call.name) + ": " + s.name);
            // A new Harness for each pair keeps scripts, installed fakes and answers still pending
            // from reaching the next run.
            Harness h;
            h.Step();
            Answers a;
            call.start(s.reply, a);
            // Even a reply without a delay must wait for the next step, so code under test cannot
            // come to rely on an answer arriving before the call returns.
            EXPECT_EQ(a.count, 0) << "answered inside the call";
            h.Step(s.frames);
            EXPECT_EQ(a.count, s.expected);
            // With no answer `failed` still has its initial value and says nothing, so it is
            // compared only once something has arrived.
            if (a.count > 0) {
                EXPECT_EQ(a.failed, s.failed);
            }
            if (a.count == 2) {
                EXPECT_EQ(a.frames[1], a.frames[0] + 1) << "a second answer comes a frame later";
            }
        }
    }
}

// Scripted replies form a queue per method name, one taken by each call. Here "a" takes Succeed,
// "b" takes Never, and "c" finds the queue empty and gets the default failure.
TEST(FakeServices, ScriptsAreUsedPerCallInOrderThenTheDefault) {
    Harness h;
    auto& ads = Services::Install(std::make_unique<FakeAdsService>());
    ads.script.SetDefault("LoadAd", Reply::Fail({2, "default"}));
    ads.script.Script("LoadAd", Reply::Succeed());
    ads.script.Script("LoadAd", Reply::Never());
    std::vector<std::string> seen;
    ads.interstitial.onLoaded.Add(
        [&](const std::string& unit, const AdInfo&) { seen.push_back("loaded " + unit); });
    ads.interstitial.onLoadFailed.Add([&](const std::string& unit, const ServiceError& e) {
        seen.push_back("failed " + unit + " " + e.message);
    });
    // Two frames are run first so that the calls carry a frame number that can be told from the
    // start; it is checked as 2 below.
    h.Step(2);
    ads.LoadAd(AdFormat::Interstitial, "a");
    ads.LoadAd(AdFormat::Interstitial, "b");
    ads.LoadAd(AdFormat::Interstitial, "c");
    h.Step(3);
    // "b" leaves no trace in the list, and its silence does not hold up the answer to "c".
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded a", "failed c default"}));
    EXPECT_TRUE(ads.IsAdReady(AdFormat::Interstitial, "a"));
    EXPECT_FALSE(ads.IsAdReady(AdFormat::Interstitial, "c"));

    const auto loads = ads.script.CallsTo("LoadAd");
    ASSERT_EQ(loads.size(), 3u);
    // Arguments are recorded as text, the ad format by its name.
    EXPECT_EQ(loads[1].args, (std::vector<std::string>{"Interstitial", "b"}));
    EXPECT_EQ(loads[1].frame, 2);
    // Plain queries are recorded as well: the two calls are the IsAdReady checks just above.
    EXPECT_EQ(ads.script.CallCount("IsAdReady"), 2);
}

// The variant text of a reply picks which callbacks a successful show raises and in what order, so
// that game code can be tested against a reward that comes late or not at all.
TEST(FakeServices, RewardedShowVariantsOrderTheCallbacks) {
    struct Case {
        const char* variant;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"", {"displayed", "revenue 0.01", "reward", "hidden"}},
        {"reward-after-hidden", {"displayed", "revenue 0.01", "hidden", "reward"}},
        {"no-reward", {"displayed", "revenue 0.01", "hidden"}},
        {"no-revenue", {"displayed", "reward", "hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        Harness h;
        auto& ads = Services::Install(std::make_unique<FakeAdsService>());
        ads.script.Script("ShowAd", Reply::Succeed().Variant(c.variant));
        std::vector<std::string> order;
        auto& cb = ads.rewarded;
        cb.onDisplayed.Add([&](const std::string&, const AdInfo&) { order.push_back("displayed"); });
        cb.onRevenuePaid.Add([&](const std::string&, const AdInfo& i) {
            order.push_back(fmt::format("revenue {}", i.revenue));
            EXPECT_EQ(i.placement, "revive");
        });
        cb.onReceivedReward.Add(
            [&](const std::string&, const AdReward&, const AdInfo&) { order.push_back("reward"); });
        cb.onHidden.Add([&](const std::string&, const AdInfo&) { order.push_back("hidden"); });
        // Makes the ad ready directly, without a load and its callbacks, so the recorded order
        // starts with the show.
        ads.SetReady(AdFormat::Rewarded, "r", true);
        ads.ShowAd(AdFormat::Rewarded, "r", "revive", "");
        // Readiness is dropped inside ShowAd itself, before a frame has run, so a second show
        // cannot count on the same ad.
        EXPECT_FALSE(ads.IsAdReady(AdFormat::Rewarded, "r")) << "a shown ad is used up";
        // One step brings the whole series; the callbacks share a frame and differ only in their
        // order.
        h.Step();
        EXPECT_EQ(order, c.order);
    }
}

TEST(FakeServices, AReplacedServiceNeverCallsBack) {
    Harness h;
    auto& first = Services::Install(std::make_unique<FakeReviewService>());
    int answers = 0;
    first.RequestReviewFlow([&](std::optional<ReviewInfo>, const ServiceError&) { ++answers; });
    // Later puts any function on the same delayed path as the replies. Two frames fall well within
    // the five stepped below, so the count would show it if it still ran.
    first.script.Later([&] { ++answers; }, Delay::Frames(2));
    // Both answers are still pending when the new fake takes the slot, and replacing the service
    // must drop them. `first` is not used from here on, since its service is no longer the
    // installed one.
    Services::Install(std::make_unique<FakeReviewService>());
    h.Step(5);
    EXPECT_EQ(answers, 0);
}

// Follows a failed fetch and then a good one, to show that values change only after a fetch that
// succeeded and an Activate after it.
TEST(FakeServices, RemoteConfigScriptsTheFetchInfo) {
    Harness h;
    auto& rc = Services::Install(std::make_unique<FakeRemoteConfigService>());
    rc.remoteValues = {{"interval", "45"}};
    // What Info() reports after a failing fetch; the reply itself carries just the error code and
    // message.
    rc.failureInfo = {LastFetchStatus::Failure, FetchFailureReason::Throttled, 1234, 0};
    // One failure is scripted, so the second Fetch below falls through to the ordinary successful
    // reply.
    rc.script.Script("Fetch", Reply::Fail({1, "throttled"}));
    // Starts as true so that the false expected later can only have come from the callback.
    bool activated = true;
    rc.SetDefaults({{"interval", "30"}, {"on", "true"}}, nullptr);
    rc.Fetch(0, nullptr);
    h.Step();
    EXPECT_EQ(rc.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(rc.Info().throttledEndTime, 1234);
    rc.Activate([&](bool a) { activated = a; });
    h.Step();
    EXPECT_FALSE(activated) << "nothing was fetched";
    // The failed fetch left the remote "45" out of reach, so the default "30" is still read.
    EXPECT_EQ(rc.GetValue("interval").LongValue(), 30);

    rc.Fetch(0, nullptr);
    h.Step();
    EXPECT_EQ(rc.Info().lastFetchStatus, LastFetchStatus::Success);
    rc.Activate([&](bool a) { activated = a; });
    h.Step();
    EXPECT_TRUE(activated);
    EXPECT_EQ(rc.GetValue("interval").LongValue(), 45);
    EXPECT_EQ(rc.GetValue("interval").source, ConfigValueSource::Remote);
    // "on" is not among the remote values, so its default shows through after the activation too.
    EXPECT_TRUE(rc.GetValue("on").BooleanValue());
    // Static marks a key that has neither a remote value nor a default.
    EXPECT_EQ(rc.GetValue("missing").source, ConfigValueSource::Static);
}
