/*
 * Runs the simulated services for analytics, remote configuration, review, messaging, attribution,
 * device and vibration inside a Harness, and checks what the game sees of them. A test makes a
 * call, steps frames or seconds until the answer is due, and then looks at the callback results,
 * the service's own records, the log or the files it wrote. Services::As gives access to the
 * simulated class where a test has to set or read something the common interface does not offer.
 * Tests that need files create a TempDir, prepare its contents and only then start the Harness on
 * it.
 */
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/services/Services.h"
#include "engine/services/analytics/SimulatedAnalyticsService.h"
#include "engine/services/attribution/SimulatedAttributionService.h"
#include "engine/services/device/SimulatedDeviceService.h"
#include "engine/services/messaging/SimulatedMessagingService.h"
#include "engine/services/network/SimulatedNetworkService.h"
#include "engine/services/remoteconfig/SimulatedRemoteConfigService.h"
#include "engine/services/review/SimulatedReviewService.h"
#include "engine/services/vibration/SimulatedVibrationService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace engine;
using engine::testing::Harness;
using engine::testing::HarnessOptions;
using engine::testing::TempDir;

namespace {

// Declare the TempDir before the Harness built from these options: locals are destroyed in reverse
// order, so the directory then outlives the services that write to it.
HarnessOptions InDir(const TempDir& dir) {
    HarnessOptions o;
    o.dataDir = dir.path();
    return o;
}

// Reads one JSON value per line. A line that does not parse, a blank one included, throws and
// fails the test; a file that cannot be opened gives an empty list, which the size check of the
// caller catches.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}

} // namespace

TEST(SimulatedAnalytics, TheLogFileHoldsTheEventsInOrder) {
    TempDir dir;
    {
        // The inner block ends this Harness, and with it the first run, before a second one opens
        // the same directory.
        Harness h(InDir(dir));
        auto& an = Services::Analytics();
        // Starts as something other than Available, so that the check proves the callback ran.
        DependencyStatus status = DependencyStatus::UnavailableOther;
        an.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
        h.Step();
        EXPECT_EQ(status, DependencyStatus::Available);
        // A user property gets a line of its own in the same log, which is why the first event is
        // found at index 1.
        an.SetUserProperty("is_developer", "false");
        an.LogEvent("game_select", std::vector<AnalyticsParameter>{{"game", "LavaMode"}, {"level", "3"}});
        h.Step();
        an.LogEvent("custom_ad_impression",
                    std::vector<AnalyticsParameter>{{"ad_unit_name", "u"}, {"value", 0.015}, {"count", 2}});
        an.LogScreenView("Home");
        an.LogEvent("AdsInter_CallLoad");
    }
    Harness h(InDir(dir)); // a second run appends
    Services::Analytics().LogEvent("play_level", {"level", 1});

    const auto lines = ReadLines(dir.path() + "/" + SimulatedAnalyticsService::kFileName);
    // One user property, four events of the first run (the screen view among them) and one of the
    // second: 1 + 4 + 1 = 6.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["user_property"], "is_developer");
    EXPECT_EQ(lines[0]["value"], "false");
    EXPECT_EQ(lines[1]["event"], "game_select");
    // The level was passed as text and stays text, "3" in quotes.
    EXPECT_EQ(lines[1]["params"].dump(), R"({"game":"LavaMode","level":"3"})");
    // Logged after one step, so in frame 1.
    EXPECT_EQ(lines[1]["frame"], 1);
    // Numbers keep their type in the file: 0.015 and 2 are written without quotes.
    EXPECT_EQ(lines[2]["params"]["value"], 0.015);
    EXPECT_EQ(lines[2]["params"]["count"], 2);
    EXPECT_EQ(lines[3]["event"], "screen_view");
    EXPECT_EQ(lines[3]["params"]["screen_name"], "Home");
    // An event without parameters still gets an empty object, so readers of the log can rely on
    // "params" being there.
    EXPECT_EQ(lines[4]["params"].dump(), "{}");
    EXPECT_EQ(lines[5]["params"]["level"], 1);

    const auto& recent = Services::As<SimulatedAnalyticsService>()->recent();
    // The file joins the runs together, whereas the list in memory starts afresh with each
    // service.
    ASSERT_EQ(recent.size(), 1u) << "memory holds this run only";
    // Param gives the value as text, so the number 1 reads as "1".
    EXPECT_EQ(recent[0].Param("level"), "1");
}

TEST(SimulatedAnalytics, MemoryKeepsTheLatestWithoutADataDirectory) {
    Harness h;
    auto& an = *Services::As<SimulatedAnalyticsService>();
    // Five events more than the limit: e0 to e4 are pushed out, and e5 becomes the oldest one
    // kept.
    for (std::size_t i = 0; i < SimulatedAnalyticsService::kRecentLimit + 5; ++i)
        an.LogEvent("e" + std::to_string(i));
    EXPECT_TRUE(an.logPath().empty());
    EXPECT_EQ(an.recent().size(), SimulatedAnalyticsService::kRecentLimit);
    EXPECT_EQ(an.recent().front().name, "e5");
}

// Walks through the stages of a value: default, fetched but not active, then active. Each call
// answers on a later frame, so a step separates every stage from the next.
TEST(SimulatedRemoteConfig, DefaultsThenTheLocalFileOnceActivated) {
    TempDir dir;
    std::ofstream(dir.path() + "/" + SimulatedRemoteConfigService::kFileName)
        << R"({"inter_interval": 45, "ads_on": true, "title": "Hi", "ratio": 0.5})";
    Harness h(InDir(dir));
    auto& rc = Services::RemoteConfig();
    bool set = false;
    rc.SetDefaults({{"inter_interval", "30"}, {"ads_on", "false"}, {"only_default", "x"}},
                   [&](const TaskResult& t) { set = t.status == TaskStatus::Completed; });
    EXPECT_FALSE(set);
    h.Step();
    EXPECT_TRUE(set);
    EXPECT_EQ(rc.GetValue("inter_interval").LongValue(), 30);

    // Set to Canceled so that Completed can only come from the callback.
    TaskResult fetched{TaskStatus::Canceled, {}};
    rc.Fetch(0, [&](const TaskResult& t) { fetched = t; });
    // The state changes within the Fetch call, before a frame has run.
    EXPECT_EQ(rc.Info().lastFetchStatus, LastFetchStatus::Pending);
    h.StepSeconds(1);
    EXPECT_EQ(fetched.status, TaskStatus::Completed);
    EXPECT_EQ(rc.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_GT(rc.Info().fetchTime, 0);
    EXPECT_EQ(rc.GetValue("inter_interval").LongValue(), 30) << "not active before Activate";

    bool activated = false;
    rc.Activate([&](bool a) { activated = a; });
    h.Step();
    EXPECT_TRUE(activated);
    EXPECT_EQ(rc.GetValue("inter_interval").LongValue(), 45);
    // Values of the file are JSON of several types but are read through the same accessors as the
    // text defaults: true as a boolean, 45 as a long, 0.5 as a double.
    EXPECT_TRUE(rc.GetValue("ads_on").BooleanValue());
    EXPECT_EQ(rc.GetValue("title").StringValue(), "Hi");
    EXPECT_DOUBLE_EQ(rc.GetValue("ratio").DoubleValue(), 0.5);
    EXPECT_EQ(rc.GetValue("only_default").source, ConfigValueSource::Default);
    // Keys of both sources are merged without repeats: four from the file, of which two also have
    // defaults, and "only_default" make 5.
    EXPECT_EQ(rc.Keys().size(), 5u);
    // The fetched values were used up by the first Activate; another one answers false until a new
    // fetch succeeds.
    rc.Activate([&](bool a) { activated = a; });
    h.Step();
    EXPECT_FALSE(activated) << "nothing new to activate";
}

TEST(SimulatedRemoteConfig, AMalformedFileOrNoNetworkFailsTheFetch) {
    TempDir dir;
    std::ofstream(dir.path() + "/" + SimulatedRemoteConfigService::kFileName) << "{ not json";
    Harness h(InDir(dir));
    auto& rc = Services::RemoteConfig();
    TaskResult result;
    rc.Fetch(0, [&](const TaskResult& t) { result = t; });
    h.StepSeconds(1);
    EXPECT_EQ(result.status, TaskStatus::Faulted);
    EXPECT_EQ(rc.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(rc.Info().lastFetchFailureReason, FetchFailureReason::Error);
    // The reason for the failure goes to the log as a warning, as the fetch info holds only the
    // general Error.
    EXPECT_TRUE(h.Logged("is not a JSON object", LogLevel::Warning));

    // The bad file is taken away first, so that the second failure can only be due to the network.
    std::filesystem::remove(dir.path() + "/" + SimulatedRemoteConfigService::kFileName);
    Services::As<SimulatedNetworkService>()->SetReachability(NetworkReachability::NotReachable);
    rc.Fetch(0, [&](const TaskResult& t) { result = t; });
    h.StepSeconds(1);
    EXPECT_EQ(result.status, TaskStatus::Faulted);
    EXPECT_EQ(result.error.message, "no network connection");
}

// Text that does not fit the type asked for gives 0 or false and no error, so a typing mistake in
// the configuration reads like a real zero.
TEST(ConfigValue, ReadsTextAsTypes) {
    struct Case {
        const char* text;
        std::int64_t asLong;
        double asDouble;
        bool asBool;
    };
    // Blanks around a number are ignored, but the whole text must fit: "12abc" gives 0, not 12,
    // and "2.5" read as a long gives 0, not 2. Booleans ignore case, and of the numbers here just
    // "1" is true. The last row is 2^53 + 1, which a double cannot hold, so it becomes
    // 9007199254740992 while the long stays exact.
    const Case cases[] = {
        {"42", 42, 42, false},
        {" -7 ", -7, -7, false},
        {"1", 1, 1, true},
        {"TRUE", 0, 0, true},
        {"yes", 0, 0, true},
        {"12abc", 0, 0, false},
        {"2.5", 0, 2.5, false},
        {"", 0, 0, false},
        {"9007199254740993", 9007199254740993, 9007199254740992.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ConfigValue v{c.text, ConfigValueSource::Remote};
        EXPECT_EQ(v.LongValue(), c.asLong);
        EXPECT_DOUBLE_EQ(v.DoubleValue(), c.asDouble);
        EXPECT_EQ(v.BooleanValue(), c.asBool);
    }
}

TEST(SimulatedReview, InfoIsGoodForOneLaunchAndStorePagesAreOnlyRecorded) {
    Harness h;
    auto& rv = Services::Review();
    std::optional<ReviewInfo> info;
    rv.RequestReviewFlow([&](std::optional<ReviewInfo> i, const ServiceError& e) {
        EXPECT_TRUE(e.ok());
        info = i;
    });
    h.StepSeconds(0.5);
    // ASSERT, because the launches below need a real info to pass on.
    ASSERT_TRUE(info);
    // Collects the codes in the order in which the answers arrive, which is not the order of the
    // calls.
    std::vector<int> launches;
    rv.LaunchReviewFlow(info, [&](const ServiceError& e) { launches.push_back(e.code); });
    rv.LaunchReviewFlow(info, [&](const ServiceError& e) { launches.push_back(e.code); });
    rv.LaunchReviewFlow(std::nullopt, [&](const ServiceError& e) { launches.push_back(e.code); });
    h.StepSeconds(1);
    // Of the three launches the first is good and answers 0, but it takes longer than the
    // refusals. The reuse of the same info and the call without one are turned down sooner, so
    // their two codes come first.
    EXPECT_EQ(launches, (std::vector<int>{ReviewService::kErrorInvalidRequest,
                                          ReviewService::kErrorInvalidRequest, 0}));

    const std::string url = "https://store.example/store/apps/details?id=com.ninefold.game; rm -rf ~";
    rv.OpenStorePage(url);
    // The address is kept exactly as given, with its blanks and semicolon.
    EXPECT_EQ(Services::As<SimulatedReviewService>()->openedUrls(), std::vector<std::string>{url});
    EXPECT_EQ(Application::lastOpenedURL(), url);
}

TEST(SimulatedMessaging, TokensReachHandlersLaterAndAreNeverLogged) {
    Harness h;
    auto& msg = Services::Messaging();
    std::vector<std::string> tokens;
    std::vector<std::string> messages;
    // The id is kept because it is what RemoveHandler needs later on.
    const int tokenId = msg.AddTokenReceivedHandler([&](const std::string& t) { tokens.push_back(t); });
    msg.AddMessageReceivedHandler([&](const PushMessage& m) { messages.push_back(m.notificationTitle); });
    h.Step();
    // The first token takes longer than one frame, so a game cannot expect it right at the start.
    EXPECT_TRUE(tokens.empty());
    h.StepSeconds(0.5);
    // ASSERT, since tokens[0] is read below and in the log check.
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_FALSE(tokens[0].empty());

    auto& sim = *Services::As<SimulatedMessagingService>();
    sim.SimulateMessage({"sender", "m1", "Come back!", "", {}});
    // Removed before the refresh, so the new token finds no handler, while the message handler
    // stays in place and still gets its message on the next step.
    msg.RemoveHandler(tokenId);
    sim.SimulateTokenRefresh();
    h.Step();
    EXPECT_EQ(messages, std::vector<std::string>{"Come back!"});
    EXPECT_EQ(tokens.size(), 1u) << "removed handlers get nothing";
    for (const LogLine& l : h.Logs())
        EXPECT_EQ(l.text.find(tokens[0]), std::string::npos);
}

TEST(SimulatedAttribution, StartsWithAnAppKeyKeepsRecordsAndNeverLogsTheKey) {
    Harness h;
    std::vector<int> codes;
    std::string data;
    // Both services share this config, so `codes` gathers the results of the two in the order of
    // arrival.
    AttributionConfig config{[&](int, const std::string& d) { data = d; },
                             [&](int code) { codes.push_back(code); }};
    auto& first = Services::Attribution(AttributionId::First);
    auto& second = Services::Attribution(AttributionId::Second);
    // Each id stands for a service object of its own, with separate state and records.
    EXPECT_NE(&first, &second);
    first.Initialize("", config);
    second.PreInitialize("APP-KEY-123");
    second.Initialize("APP-KEY-123", config);
    h.StepSeconds(1.1);
    EXPECT_EQ(codes, (std::vector<int>{AttributionService::kResultNoAppKey, AttributionService::kResultOk}));
    EXPECT_FALSE(data.empty());
    // The line names the service by its id, which tells the two apart in a common log.
    EXPECT_TRUE(h.Logged("(first): no app key is set", LogLevel::Warning));
    for (const LogLine& l : h.Logs())
        EXPECT_EQ(l.text.find("APP-KEY"), std::string::npos);

    first.TrackAdRevenue({"Mediation", "USD", 0.015, "unit", "Mediation", "Rewarded"});
    second.TrackAdImpression({"Mediation", "Mediation", "unit", 2, 15.0, "USD", true});
    // Casts the reference already held, which makes sure that the records read are those of the
    // second service and not of the first.
    auto* sim = dynamic_cast<SimulatedAttributionService*>(&second);
    ASSERT_TRUE(sim);
    // Ad revenue and ad impressions go to separate services here; the one impression sent to
    // `second` is the one found in its records.
    ASSERT_EQ(sim->impressionRecords().size(), 1u);
    EXPECT_DOUBLE_EQ(sim->impressionRecords()[0].ecpm, 15.0);
    EXPECT_TRUE(sim->initialized());
}

TEST(SimulatedDevice, CultureDateTimeTextRoundTrips) {
    struct Case {
        const char* culture;
        const char* text; // 2026-03-04 17:05:09 local
    };
    // The cultures differ in the order of day and month, separators, leading zeros and 12 or 24
    // hour time. "xx-XX" stands for an unknown culture and falls back to month first with leading
    // zeros and 24 hours.
    const Case cases[] = {
        {"en-US", "3/4/2026 5:05:09 PM"}, {"en-GB", "04/03/2026 17:05:09"}, {"de-DE", "04.03.2026 17:05:09"},
        {"ja-JP", "2026/03/04 17:05:09"}, {"xx-XX", "03/04/2026 17:05:09"},
    };
    Harness h;
    auto& dev = *Services::As<SimulatedDeviceService>();
    // Two hours ahead of UTC, so 15:05:09 UTC below is shown as 17:05:09.
    dev.profile.utcOffsetMinutes = 120;
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so 126 and 2 mean March 2026.
    tm.tm_year = 126, tm.tm_mon = 2, tm.tm_mday = 4, tm.tm_hour = 15, tm.tm_min = 5, tm.tm_sec = 9; // UTC
    // timegm reads the fields as UTC, so the result does not depend on the time zone of the
    // machine running the test.
    const auto t = std::chrono::system_clock::from_time_t(timegm(&tm));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture);
        dev.profile.cultureName = c.culture;
        EXPECT_EQ(Services::Device().FormatDateTime(t), c.text);
        // The round trip is exact because the moment has whole seconds, and the text shows nothing
        // finer.
        EXPECT_EQ(Services::Device().ParseDateTime(c.text), t);
    }
    // The rejected texts are bad under the rules of this culture: a month 13, a 30th of February,
    // an hour of 17 without AM or PM, and a letter left over at the end.
    dev.profile.cultureName = "en-US";
    for (const char* bad :
         {"", "13/1/2026 1:00:00 PM", "2/30/2026 1:00:00 PM", "3/4/2026 17:05:09", "3/4/2026 5:05:09 PMx"})
        EXPECT_FALSE(Services::Device().ParseDateTime(bad)) << bad;
    // 17:05:09 less 15 hours is 02:05:09 on the same day, which covers the AM half of the clock.
    EXPECT_EQ(Services::Device().FormatDateTime(t - std::chrono::hours(15)), "3/4/2026 2:05:09 AM");
}

TEST(SimulatedDevice, ReportsItsProfile) {
    Harness h;
    auto& dev = Services::Device();
    EXPECT_EQ(dev.screenWidth(), 1080);
    EXPECT_FLOAT_EQ(dev.density(), 2.625f);
    EXPECT_TRUE(dev.isAndroid());
    EXPECT_FALSE(dev.isIOS());
    EXPECT_EQ(dev.applicationId(), Application::identifier());
    auto& sim = *Services::As<SimulatedDeviceService>();
    // The interface and the simulated class are the same object, so a changed profile shows at
    // once, without a step.
    sim.profile.SetRegion("VN");
    // The platform rests on a single flag: setting it turns isAndroid off as well.
    sim.profile.isIOS = true;
    EXPECT_EQ(dev.regionEnglishName(), "Vietnam");
    EXPECT_TRUE(dev.isIOS());
    EXPECT_FALSE(dev.isAndroid());
}

TEST(SimulatedVibration, FollowsTimedAndPatternRequests) {
    Harness h;
    auto& vib = *Services::As<SimulatedVibrationService>();
    EXPECT_FALSE(vib.isVibrating());
    vib.Vibrate();
    EXPECT_TRUE(vib.isVibrating());
    // A vibration without a length stops by itself within half a second.
    h.StepSeconds(0.5);
    EXPECT_FALSE(vib.isVibrating());

    // Lengths are in milliseconds and alternate, starting with a pause. The 2 is the index to
    // repeat from, so the opening 100 and 200 play once and the last two entries go round.
    vib.VibratePattern({100, 200, 100, 300}, 2); // off 0.1, on 0.2, then (off 0.1, on 0.3) forever
    std::vector<bool> on;
    h.StepSeconds(0.05); // sample in the middle of each tenth
    for (int i = 0; i < 12; ++i) {
        on.push_back(vib.isVibrating());
        h.StepSeconds(0.1);
    }
    // Samples fall at 0.05, 0.15 and so on. On from 0.1 to 0.3 gives two trues, then each round of
    // 0.4 seconds gives one false and three trues: off from 0.3 to 0.4, on to 0.7, off to 0.8, on
    // to 1.1, off again.
    EXPECT_EQ(
        on, (std::vector<bool>{false, true, true, false, true, true, true, false, true, true, true, false}));
    vib.Cancel();
    EXPECT_FALSE(vib.isVibrating());
    // Vibrate, VibratePattern and Cancel: a cancel is recorded as a request too.
    EXPECT_EQ(vib.requests().size(), 3u);
}

// Files of the data directory that are not what they should be: the services fall back, never throw or hang.
namespace {

// What may stand where a file of the data directory should be.
const struct Obstacle {
    const char* name;
    // Takes the full path where the service expects its file. An ASSERT inside only leaves the
    // lambda, so the test itself carries on after a failed mkfifo.
    std::function<void(const std::string&)> make;
} kObstacles[] = {
    {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
    {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
    {"65 levels deep",
     [](const std::string& p) { std::ofstream(p) << std::string(65, '[') << std::string(65, ']'); }},
    {"50,000 levels deep",
     [](const std::string& p) { std::ofstream(p) << "{\"a\":" << std::string(50000, '[') << "}"; }},
};

// Starts a fetch of the remote configuration and lets it end.
TaskResult FetchAndWait(Harness& h) {
    // The callback writes to this local by reference, so the fetch has to be over before the
    // function returns; the second stepped below sees to that.
    TaskResult result;
    Services::RemoteConfig().Fetch(0, [&](const TaskResult& t) { result = t; });
    h.StepSeconds(1);
    return result;
}

} // namespace

TEST(HostileFiles, ARemoteConfigFileThatIsNoFileFailsTheFetchWithALine) {
    for (const Obstacle& o : kObstacles) {
        SCOPED_TRACE(o.name);
        TempDir dir;
        // The obstacle is put in place before the Harness starts, as if left over from an earlier
        // run.
        o.make(dir.path() + "/" + SimulatedRemoteConfigService::kFileName);
        Harness h(InDir(dir));
        EXPECT_EQ(FetchAndWait(h).status, TaskStatus::Faulted);
        EXPECT_EQ(Services::RemoteConfig().Info().lastFetchStatus, LastFetchStatus::Failure);
        // The same warning covers all four cases, whether the file could not be read or its
        // contents are no JSON object.
        EXPECT_TRUE(h.Logged("remote_config.json is not a JSON object", LogLevel::Warning));
    }
}

TEST(HostileFiles, AnAnalyticsLogThatIsNoFileKeepsEventsInMemory) {
    // The two nested cases are left out, since they are regular files and appending to them works.
    for (const Obstacle& o : {kObstacles[0], kObstacles[1]}) {
        SCOPED_TRACE(o.name);
        TempDir dir;
        o.make(dir.path() + "/" + SimulatedAnalyticsService::kFileName);
        Harness h(InDir(dir));
        Services::Analytics().LogEvent("game_select");
        Services::Analytics().LogEvent("play_level");
        EXPECT_EQ(h.CountLogged("Analytics: cannot append"), 1);
        // Events that cannot be written are still kept in the list, so nothing is lost for the
        // current run.
        EXPECT_EQ(Services::As<SimulatedAnalyticsService>()->recent().size(), 2u);
    }
}

TEST(HostileFiles, TheWallClockStaysWithinWhatItsDatesCanShow) {
    TempDir dir;
    Harness h(InDir(dir));
    WallClock& clock = h.world().wallClock();
    clock.SetNowFollowingFrames(1e300);
    // The bounds are exact values, so equality is the right check here, unlike after ordinary
    // arithmetic.
    EXPECT_EQ(clock.NowSeconds(), WallClock::kLatest);
    clock.Advance(std::numeric_limits<double>::infinity());
    // NaN needs a case of its own, as it fails every comparison a simple limit would make; the
    // clock must stay where it was.
    clock.Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.NowSeconds(), WallClock::kLatest);
    Services::Analytics().LogEvent("late");
    clock.Advance(-1e300);
    EXPECT_EQ(clock.NowSeconds(), WallClock::kEarliest);
    Services::Analytics().LogEvent("early");
    // Setting an ordinary time after the limits shows that the clock does not stick at either end.
    clock.SetNowFollowingFrames(1'800'000'000.0);
    clock.Advance(-3600);
    EXPECT_NEAR(clock.NowSeconds(), 1'800'000'000.0 - 3600, 0.1);

    std::ifstream in(dir.path() + "/" + SimulatedAnalyticsService::kFileName);
    std::string late, early;
    std::getline(in, late);
    std::getline(in, early);
    // The latest time still has a four-digit year, so the fixed layout of the timestamp holds.
    EXPECT_EQ(nlohmann::json::parse(late)["time"], "9999-12-30T23:59:59.000Z");
    EXPECT_EQ(nlohmann::json::parse(early)["time"], "1969-12-31T00:00:00.000Z");
}
