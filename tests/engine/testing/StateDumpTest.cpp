/*
 * Checks the JSON snapshot of a running world: StateDump::Build makes the document, Text turns it
 * into a string and Write puts a string into a file. The tests put known values into the
 * preferences, analytics, log and scene, then compare either the whole text or single fields. What
 * belongs to the game comes through the fixture's probe, whose readers are optional and are called
 * when the dump is made. Strings the probe names as secrets must not appear in the output.
 */
#include "ScriptFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Services.h"

#include <cstdlib>
#include <ctime>

using namespace engine;
using engine::testing::StateDump;
using scripttest::RT;

namespace {

// Local time is UTC here, so "now" reads the same on every machine.
struct UtcZone {
    // A copy, because the pointer from getenv may no longer be valid after setenv.
    std::string previous;
    // Tells a TZ that was unset from one that was set but empty, so that the destructor can
    // restore either.
    bool had;
    UtcZone() : had(std::getenv("TZ") != nullptr) {
        if (had) previous = std::getenv("TZ");
        setenv("TZ", "UTC", 1);
        // The C library keeps its own idea of the zone; this makes it read TZ again.
        tzset();
    }
    // Runs even when an ASSERT leaves the test early, so later tests in the process get the old
    // zone back.
    ~UtcZone() {
        if (had)
            setenv("TZ", previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
};

class StateDumpTest : public scripttest::ScriptTest {
protected:
    // As a member it is in force before SetUp runs and until the test object is destroyed.
    UtcZone utc;
    // Gives the probe a full set of readers. It is not part of SetUp, so a test that does not call
    // it sees a dump without a game.
    void FillProbe() {
        probe.gameType = [] { return std::string("None"); };
        probe.gold = [] { return std::int64_t{120}; };
        probe.cups = [] { return std::int64_t{15}; };
        probe.adRequests = [this] {
            return std::vector<engine::testing::AdRequestRecord>{{"ShowAdsOpenFirt", "AppOpen", "", true, 1},
                                                                 {"Show", "Banner", "home", false, 2}};
        };
        // Captures this and not the panel, so the dump shows the panel that is set at the time it
        // is made.
        probe.visiblePanels = [this] { return std::vector<GameObject*>{panel}; };
        probe.audio = [] {
            engine::testing::AudioReadout a;
            a.musicClip = "home_theme";
            // A float whose nearest double is 0.30000001192...; the dump is expected to print 0.3.
            a.musicVolume = 0.3f;
            a.effectsVolume = 1;
            a.sfxSound = 10;
            return a;
        };
        probe.game = [] { return nlohmann::ordered_json{{"player", nullptr}, {"mode", "unit-123"}}; };
        probe.secrets = [] { return std::vector<std::string>{"unit-123", ""}; };
    }
    GameObject* panel = nullptr;
};

// Compares the whole text, so the order of keys, the indentation, the number format and the final
// newline are all part of the contract. Adding a field to the dump means changing the text here.
TEST_F(StateDumpTest, GoldenSchemaOnAFixture) {
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so this and the next lines give 2 January 2026,
    // 03:04:05.
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 2;
    tm.tm_hour = 3;
    tm.tm_min = 4;
    tm.tm_sec = 5;
    // timegm reads the fields as UTC. The clock then follows the frames, so it has to be set
    // before the first step: three frames of 1/60 s later, "now" ends in 05.050.
    h.world().wallClock().SetNowFollowingFrames(std::chrono::system_clock::from_time_t(timegm(&tm)));
    panel = UIFactory::CreateObject("HomePanel", canvas->transform());
    // The markup is dropped in the dump, which shows "Gold 120". The inactive text below is left
    // out, while the one moved off the screen stays.
    UIFactory::CreateText("Gold", panel->transform(), "<b>Gold</b> 120");
    UIFactory::CreateText("Hidden", panel->transform(), "secret panel")->gameObject()->SetActive(false);
    RT(UIFactory::CreateText("Off", panel->transform(), "off screen is still drawn"))
        ->SetAnchoredPosition({5000, 0});
    Prefs::SetInt("gold", 120);
    Prefs::SetFloat("music", 0.3f);
    Prefs::SetString("name", "Ada");
    Services::Analytics().LogEvent("game_select", {{"game", "LavaMode"}, {"level", 3}, {"ratio", 0.5}});
    Services::Analytics().LogEvent("custom_ad_impression", {{"ad_unit_name", "unit-123"}});
    Services::Analytics().SetUserProperty("is_developer", "false");
    auto* source = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    source->gameObject()->AddComponent<AudioListener>();
    // The steps fix the frame numbers in the text: the events above are logged in frame 0, the
    // sound starts in frame 2 and the dump is made in frame 3.
    h.Step(2);
    source->PlayOneShot(AudioClip::Tone("click", 440, 0.1f));
    Debug::Log("loaded {0}", "home");
    Debug::LogWarning("ad unit unit-123 not ready");
    FillProbe();
    h.Step();

    // Filled in by hand, since no script is played here: ok, line, action and error.
    engine::testing::ScriptStatus status{false, 4, "tap Canvas/Play", "'Canvas/Play' is not active"};
    EXPECT_EQ(StateDump::Text(probe, &status), R"({
  "frame": 3,
  "time": 0.05,
  "unscaledTime": 0.05,
  "now": "2026-01-02T03:04:05.050",
  "gameType": "None",
  "scenes": [],
  "activeScene": "Untitled",
  "gold": 120,
  "cups": 15,
  "prefs": {
    "gold": {
      "type": "int",
      "value": 120
    },
    "music": {
      "type": "float",
      "value": 0.3
    },
    "name": {
      "type": "string",
      "value": "Ada"
    }
  },
  "analytics": [
    {
      "name": "game_select",
      "params": [
        [
          "game",
          "LavaMode"
        ],
        [
          "level",
          3
        ],
        [
          "ratio",
          0.5
        ]
      ],
      "frame": 0
    },
    {
      "name": "custom_ad_impression",
      "params": [
        [
          "ad_unit_name",
          "<secret>"
        ]
      ],
      "frame": 0
    }
  ],
  "userProperties": {
    "is_developer": "false"
  },
  "adRequests": [
    {
      "op": "ShowAdsOpenFirt",
      "format": "AppOpen",
      "placement": "",
      "passed": true,
      "frame": 1
    },
    {
      "op": "Show",
      "format": "Banner",
      "placement": "home",
      "passed": false,
      "frame": 2
    }
  ],
  "visiblePanels": [
    "Canvas/HomePanel"
  ],
  "texts": {
    "Canvas/HomePanel/Gold": "Gold 120",
    "Canvas/HomePanel/Off": "off screen is still drawn"
  },
  "audio": {
    "music": "home_theme",
    "musicVolume": 0.3,
    "effectsVolume": 1.0,
    "sfxSound": 10.0,
    "oneShots": [
      {
        "clip": "click",
        "frame": 2
      }
    ]
  },
  "game": {
    "player": null,
    "mode": "<secret>"
  },
  "log": [
    {
      "level": "log",
      "text": "loaded home"
    },
    {
      "level": "warning",
      "text": "ad unit <secret> not ready"
    }
  ],
  "script": {
    "ok": false,
    "line": 4,
    "action": "tap Canvas/Play",
    "error": "'Canvas/Play' is not active"
  }
}
)");
}

TEST_F(StateDumpTest, WithoutAGameEveryGameReaderIsNull) {
    // The result is const, and operator[] on a const nlohmann object must not be given a missing
    // key. The keys read below therefore have to be present, with null as their value.
    const auto d = StateDump::Build(probe, nullptr);
    // Null means that nobody could answer, which differs from 0 gold or an empty list. "script" is
    // null for another reason: no status was passed.
    for (const char* key : {"gameType", "gold", "cups", "adRequests", "visiblePanels", "script"})
        EXPECT_TRUE(d[key].is_null()) << key;
    EXPECT_TRUE(d["audio"]["music"].is_null());
    // One-shots are recorded by the engine and not by the probe, so without a game this is an
    // empty list and not null.
    EXPECT_TRUE(d["audio"]["oneShots"].empty());
}

TEST_F(StateDumpTest, APrefShowsTheTypeItWasLastWrittenAs) {
    // One key changes from int to string and the other from string to float, so a fixed order of
    // looking through the types could not pass by luck.
    Prefs::SetInt("level", 3);
    Prefs::SetString("level", "three");
    Prefs::SetString("coins", "many");
    Prefs::SetFloat("coins", 2.5f);
    const auto d = StateDump::Build(probe, nullptr);
    EXPECT_EQ(d["prefs"]["level"].dump(), R"({"type":"string","value":"three"})");
    EXPECT_EQ(d["prefs"]["coins"].dump(), R"({"type":"float","value":2.5})");
}

TEST_F(StateDumpTest, KeepsTheLatestEventsAndLinesOldestFirst) {
    // 230 is more than the dump keeps of either list. With the five user properties set at 0, 50,
    // 100, 150 and 200 it makes 235 records, still under the service's 256.
    for (int i = 0; i < 230; ++i) {
        Services::Analytics().LogEvent("e" + std::to_string(i));
        Debug::Log("line {0}", i);
        if (i % 50 == 0) Services::Analytics().SetUserProperty("step", std::to_string(i));
    }
    const auto d = StateDump::Build(probe, nullptr);
    ASSERT_EQ(d["analytics"].size(), StateDump::kAnalytics);
    // The service keeps the latest 256 records, user properties among them.
    EXPECT_EQ(d["analytics"].back()["name"], "e229");
    // Compares the numbers after the "e", because as text "e99" would sort after "e100".
    for (std::size_t i = 1; i < d["analytics"].size(); ++i)
        EXPECT_LT(std::stoi(d["analytics"][i - 1]["name"].get<std::string>().substr(1)),
                  std::stoi(d["analytics"][i]["name"].get<std::string>().substr(1)));
    // The last value set wins, and it is the one from i = 200.
    EXPECT_EQ(d["userProperties"]["step"], "200");
    ASSERT_EQ(d["log"].size(), StateDump::kLog);
    EXPECT_EQ(d["log"].front()["text"], "line 30");
    EXPECT_EQ(d["log"].back()["text"], "line 229");
}

TEST_F(StateDumpTest, SecretsAreReplacedInKeysAndValues) {
    // One secret is the start of the other, with the shorter listed first. Replacing in that order
    // would turn "key-12" into "<secret>2".
    probe.secrets = [] { return std::vector<std::string>{"key-1", "key-12"}; };
    Prefs::SetString("token key-12", "key-1 and key-12");
    Debug::Log("sdk key-1");
    const std::string text = StateDump::Text(probe, nullptr);
    // Searches the whole text, so it covers the log line too, and a surviving "key-12" would also
    // be found.
    EXPECT_EQ(text.find("key-1"), std::string::npos);
    EXPECT_NE(text.find("\"token <secret>\""), std::string::npos);
    // The closing quote is part of the search, so a digit left behind after the second secret
    // would fail here.
    EXPECT_NE(text.find("\"<secret> and <secret>\""), std::string::npos);
}

TEST_F(StateDumpTest, WritesWholeFilesAndSaysWhenItCannot) {
    engine::testing::TempDir dir;
    std::string error;
    ASSERT_TRUE(StateDump::Write(dir.path() + "/dump.json", "{}\n", error)) << error;
    // The text goes to a .tmp file beside the target first; after a success that file must be
    // gone.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/dump.json.tmp"));
    // Write does not create missing folders. The error names the path the caller asked for.
    EXPECT_FALSE(StateDump::Write(dir.path() + "/missing/dump.json", "{}\n", error));
    EXPECT_NE(error.find("cannot write " + dir.path() + "/missing/dump.json"), std::string::npos);
}

} // namespace
