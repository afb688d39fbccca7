// What the binary tells its user: problems on the terminal, a wrong command line refused before anything
// runs, and the window's ad within a script's reach.
#include "GameRun.h"

#include "engine/render/window/VirtualDisplay.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>

using e2e::GameRun;
using e2e::RunGame;

namespace {

namespace fs = std::filesystem;

// SDL and the GL driver leak by design (D-Bus, driver caches): window runs under the sanitizers check
// memory errors, not leaks.
const std::pair<std::string, std::string> kWindowLeaks{"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"};

// gtest builds a new fixture for each test, so no saves pass from one test to another, though runs
// within a test share them. `data` is built from `dir` and must stay declared after it. The
// fixture only names the data directory and does not create it.
struct CommandLine : ::testing::Test {
    engine::testing::TempDir dir;
    std::string data = dir.path() + "/data";

    // Counts overlapping matches too, since the search resumes one character after the last hit:
    // "aa" is found twice in "aaa".
    static int Count(const std::string& text, const std::string& needle) {
        int n = 0;
        for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
            ++n;
        return n;
    }
};

TEST_F(CommandLine, ProblemsWithThePlayersDataReachTheTerminalOnceEach) {
    // This also creates `data` itself, which the next line needs because an ofstream makes no
    // folders.
    fs::create_directories(data + "/analytics.jsonl"); // a directory where the events go
    e2e::WriteFile(data + "/prefs.db", "not a database, not at all; only words in the way of the saves");
    const GameRun r = RunGame({"--headless", "--seed", "1", "--frames", "120", "--data-dir", data});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A count of exactly one over 120 frames shows that the warning is not repeated as the game
    // keeps running.
    EXPECT_EQ(Count(r.err, "Preferences file " + data + "/prefs.db is unreadable"), 1) << r.err;
    EXPECT_EQ(Count(r.err, "Analytics: cannot append to " + data + "/analytics.jsonl"), 1) << r.err;
    // The game's own chatter stays off.
    EXPECT_EQ(Count(r.err, "\n"), 2) << r.err;
}

// Exit code 2 marks a refused command line here, for an unknown scene and for a known one without
// content alike. The data directory is checked after both runs, so neither may have created it.
TEST_F(CommandLine, AWrongSceneIsRefusedBeforeTheDataDirectoryIsMadeAndTheScenesAreNamed) {
    const GameRun nowhere = RunGame({"--headless", "--scene", "nowhere", "--data-dir", data});
    EXPECT_EQ(nowhere.exitCode, 2);
    EXPECT_NE(nowhere.err.find("no scene named 'nowhere'; the scenes are: loading, home"), std::string::npos)
        << nowhere.err;
    EXPECT_NE(nowhere.err.find("BikeMaster"), std::string::npos) << nowhere.err;

    const GameRun empty = RunGame({"--headless", "--scene", "TTH_Map5", "--data-dir", data});
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_NE(empty.err.find("the scene 'TTH_Map5' has no content yet"), std::string::npos) << empty.err;
    EXPECT_FALSE(fs::exists(data));

    const GameRun help = RunGame({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The shell's scenes first, then those of the modes in this build (the course among them).
    const std::size_t playable = help.out.find("Scenes for --scene:\n  loading, home");
    EXPECT_NE(playable, std::string::npos) << help.out;
    // The search for Skarrow starts at the playable heading, so an earlier mention does not count.
    // A missing name gives npos, the largest size_t, which cannot be less than anything and fails
    // the check.
    EXPECT_LT(help.out.find("Skarrow", playable), help.out.find("No content yet")) << help.out;
    EXPECT_NE(help.out.find("LM_Map_1"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("TTH_Map5"), std::string::npos) << help.out;
}

// The two targets fail for different reasons: the first one's parent folder was never made, the
// second is the existing temporary directory itself. Exit code 1 sets this apart from the 2 of a
// refused scene.
TEST_F(CommandLine, AScreenshotThatCannotBeWrittenSaysWhy) {
    const struct {
        std::string target;
        const char* message;
    } cases[] = {
        {dir.path() + "/missing/shot.png", "there is no folder"},
        {dir.path(), "it is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const GameRun r = RunGame({"--screenshot", c.target, "--data-dir", data});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("ninefold: cannot write the screenshot to " + c.target + ": " + c.message),
                  std::string::npos)
            << r.err;
    }
}

// The message has to name both ways out: running with --headless, or under xvfb-run.
TEST_F(CommandLine, WithoutADisplayPlayStopsAndSaysWhatToDo) {
    // SDL's off-screen driver is what a machine without a display falls back to.
    const GameRun r = RunGame({"--frames", "5", "--data-dir", data}, {{"SDL_VIDEODRIVER", "offscreen"}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("xvfb-run -a"), std::string::npos) << r.err;
}

TEST_F(CommandLine, StartingInAWindowPrintsOnlyTheGamesOwnLines) {
    // Without a display, Wayland's probe complains of a missing runtime directory; no longer on our terminal.
    const GameRun bare = RunGame({"--frames", "5", "--data-dir", data},
                                 {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", ""}});
    // The exit code of this run is left unchecked, as it has no display to open a window on. It
    // comes before the display is asked for, so it is judged even where the rest of the test is
    // skipped.
    EXPECT_EQ(bare.err.find("XDG_RUNTIME_DIR"), std::string::npos) << bare.err;

    // Declared at test scope so that the display object outlives the game run below.
    std::unique_ptr<engine::VirtualDisplay> display;
    std::string error;
    if (!engine::VirtualDisplay::Ensure(display, error)) GTEST_SKIP() << "no display server: " << error;
    // The empty value removes XDG_RUNTIME_DIR for this run too, so stderr is also checked with a
    // display present but no runtime directory.
    const GameRun r = RunGame({"--frames", "20", "--seed", "1", "--data-dir", data},
                              {{"XDG_RUNTIME_DIR", ""}, kWindowLeaks});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // On a machine without a sound card the one line the game writes; the sound libraries stay quiet.
    EXPECT_TRUE(r.err.empty() ||
                (r.err.rfind("warning: Playing without sound: ", 0) == 0 && Count(r.err, "\n") == 1))
        << r.err;
}

TEST_F(CommandLine, ListUiWithNothingToListSaysSo) {
    const GameRun r =
        RunGame({"--headless", "--seed", "1", "--frames", "1", "--data-dir", data, "--list-ui"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Compared whole, so nothing else may be printed to stdout.
    EXPECT_EQ(r.out, "(no visible buttons, toggles, scroll views or pointer areas)\n");
}

TEST_F(CommandLine, TheLogHoldsPlainText) {
    const std::string dump = dir.path() + "/dump.json";
    const GameRun r =
        RunGame({"--headless", "--seed", "1", "--now", "2026-03-01T09:30:00", "--data-dir", data, "--script",
                 "tests/e2e/scripts/boot_to_home.play", "--dump-state", dump});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json d = e2e::ReadJson(dump);
    // Ending each entry with a newline lets the search below match "is_ios = False" only at the
    // end of an entry, not as the start of a longer text.
    std::string log;
    for (const auto& line : d["log"])
        log += line["text"].get<std::string>() + "\n";
    EXPECT_NE(log.find("is_ios = False\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("<color"), std::string::npos) << log;
}

// Four runs follow the ad's close button: absent at the start, present but off during the
// countdown, closed on the way to the hub, and listed as on. The first two are headless and still
// count where no display can be had; the last two take a screenshot.
TEST_F(CommandLine, AScriptClosesTheAdAndTheScreenshotShowsTheHub) {
    // Headless the ad closes itself; the button is there all the same, off while the countdown runs.
    const std::string early = dir.path() + "/early.play";
    e2e::WriteFile(early, "tap Advertisement/BtnClose\n");
    const GameRun none = RunGame({"--headless", "--seed", "1", "--data-dir", data, "--script", early});
    // A failed script step ends the run with 3, distinct from the 1 and 2 used for other failures
    // in these tests.
    EXPECT_EQ(none.exitCode, 3);
    EXPECT_NE(none.err.find("no object at 'Advertisement/BtnClose': no full-screen ad is showing"),
              std::string::npos)
        << none.err;
    const std::string counting = dir.path() + "/counting.play";
    // One second is too short for the countdown to finish, so this wait is meant to time out.
    e2e::WriteFile(counting, "wait-for Advertisement/BtnClose 1\n");
    const GameRun soon =
        RunGame({"--headless", "--seed", "1", "--data-dir", data, "--script", counting, "--list-ui"});
    EXPECT_EQ(soon.exitCode, 3);
    EXPECT_NE(soon.err.find("'Advertisement/BtnClose' is not on after 1 s: the ad's countdown has "),
              std::string::npos)
        << soon.err;
    // --list-ui still prints although the script failed. The tab-separated line gives path, kind,
    // on or off, and four numbers.
    EXPECT_EQ(soon.out, "Advertisement/BtnClose\tbutton\toff\t930,1770,110,110\n");

    std::unique_ptr<engine::VirtualDisplay> display;
    std::string error;
    if (!engine::VirtualDisplay::Ensure(display, error)) GTEST_SKIP() << "no display server: " << error;
    const std::string shot = dir.path() + "/hub.png", dump = dir.path() + "/dump.json";
    const std::string script = dir.path() + "/listed.play";
    // The order matters: 20 seconds lets the countdown run out, the listing must come while the
    // button is still there, and only then does the tap close the ad.
    e2e::WriteFile(script, "wait-for Advertisement/BtnClose 20\nlist-ui\ntap Advertisement/BtnClose\n"
                           "wait-scene home 40\n");
    const GameRun r =
        RunGame({"--screenshot", shot, "--seed", "1", "--now", "2026-03-01T09:30:00", "--data-dir", data,
                 "--script", "tests/e2e/scripts/past_the_ad.play", "--dump-state", dump},
                {kWindowLeaks});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("ninefold: saved " + shot), std::string::npos) << r.err;
    // The size check catches an empty or barely started file; it does not look at the picture.
    EXPECT_GT(fs::file_size(shot), 1000u);
    // The whole array is compared, so home must be the only scene loaded. The explicit array()
    // keeps the outer braces a list, while the inner name and value pairs become one object.
    EXPECT_EQ(e2e::ReadJson(dump)["scenes"], (nlohmann::json::array({{{"index", 1}, {"name", "home"}}})));

    const GameRun listed = RunGame(
        {"--screenshot", shot, "--seed", "1", "--data-dir", data, "--script", script}, {kWindowLeaks});
    // `shot` is overwritten by this run, so its checks above have to come first.
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_NE(listed.out.find("Advertisement/BtnClose\tbutton\ton\t"), std::string::npos) << listed.out;
}

} // namespace
