// The game binary played from scripts, as CI and players' bug reports run it.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>

using e2e::GameRun;
using e2e::ReadJson;
using e2e::RunGame;
using e2e::WriteFile;

namespace {

// Each test gets a temporary directory of its own. Members are initialised in the order they are
// declared, so `dir` must stay above the two paths built from it. The data directory lasts for the
// whole test, which lets a second run find what the first one stored.
struct ScriptedPlay : ::testing::Test {
    engine::testing::TempDir dir;
    std::string data = dir.path() + "/data";
    std::string dump = dir.path() + "/dump.json";

    // The returned path is also the prefix of the game's error messages, which the tests match. A
    // second script in the same test needs a name of its own if the first is still wanted, because
    // the same name overwrites it.
    std::string Script(const std::string& text, const std::string& name = "play.txt") {
        const std::string path = dir.path() + "/" + name;
        WriteFile(path, text);
        return path;
    }
    // The caller's flags come first and the fixed ones are added to the by-value copy. A fixed
    // seed and start time make the results repeatable, and the tests below rely on that 09:30:00.
    GameRun Run(std::vector<std::string> args) {
        for (const char* a : {"--headless", "--seed", "7", "--now", "2026-03-01T09:30:00"})
            args.push_back(a);
        args.insert(args.end(), {"--data-dir", data, "--dump-state", dump});
        return RunGame(args);
    }
};

TEST_F(ScriptedPlay, AScriptThatDoesNotParseRunsNothing) {
    // The data directory exists beforehand and holds a file, so the two listings would show a file
    // added as well as one removed.
    std::filesystem::create_directories(data);
    WriteFile(data + "/keep.txt", "as it was");
    const std::string before = e2e::Listing(data);
    const std::string script = Script("wait 1\n\ntap Canvas/Play\nhold Canvas/Jet soon\n");
    const GameRun r = Run({"--script", script, "--pref", "gold=int:5"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, script + ":4: 'hold' needs a number, got 'soon'\n");
    EXPECT_EQ(e2e::Listing(data), before);
    EXPECT_FALSE(std::filesystem::exists(dump));

    // An unreadable script ends with the same exit code, but its message has no line number.
    const GameRun missing = Run({"--script", dir.path() + "/nope.txt"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, dir.path() + "/nope.txt: cannot read the script\n");
}

TEST_F(ScriptedPlay, BadFlagValuesAreRefused) {
    // Each case pairs the flags with a part of the expected message. The dates cover different
    // refusals: a space in place of the T is the wrong form, February 30 is well formed but not a
    // day, and 1969-12-31T23:59:59 is one second before the first year allowed.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--pref", "gold=int:many"}, "--pref gold: 'many' is not an int"},
        {{"--pref", "gold:5"}, "--pref needs KEY=TYPE:VALUE"},
        {{"--pref", "=int:5"}, "--pref needs KEY=TYPE:VALUE"},
        {{"--pref", "gold=bool:1"}, "the type must be int, float or string"},
        {{"--pref", "speed=float:fast"}, "is not a float"},
        {{"--now", "2026-03-01 09:30:00"}, "--now needs a local time like"},
        {{"--now", "2026-02-30T09:30:00"}, "is not a time of the local calendar"},
        {{"--script"}, "--script needs a value"},
        // Plain, finite decimals only; the clock holds the years 1970-9999.
        {{"--seconds", "nan"}, "--seconds needs a number"},
        {{"--seconds", "inf"}, "--seconds needs a number"},
        {{"--seconds", "0x10"}, "--seconds needs a number"},
        {{"--seconds", "1e999"}, "--seconds needs a number"},
        {{"--seconds", " 2"}, "--seconds needs a number"},
        {{"--frames", "0x10"}, "--frames needs a whole number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--now", "1677-01-01T00:00:00"}, "--now: the year must be within 1970-9999"},
        {{"--now", "1969-12-31T23:59:59"}, "--now: the year must be within 1970-9999"},
        {{"--now", "0000-01-01T00:00:00"}, "--now: the year must be within 1970-9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        // Calls RunGame directly, so the flags under test are not mixed with the fixture's own
        // --now and --seed.
        const GameRun r = RunGame(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(ScriptedPlay, PrefsAndTheClockStartTheRunAndTheDumpShowsThem) {
    const std::string script = Script("wait 1.5\nclock 3600\n");
    // The string value contains both separators, so the split must stop at the first "=" and the
    // first ":" after it, leaving "a=b:c" whole.
    const GameRun r = Run({"--script", script, "--pref", "gold=int:5", "--pref", "volume=float:0.25",
                           "--pref", "name=string:a=b:c"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto d = ReadJson(dump);
    EXPECT_EQ(d["prefs"]["gold"], (nlohmann::json{{"type", "int"}, {"value", 5}}));
    EXPECT_EQ(d["prefs"]["volume"]["value"], 0.25);
    EXPECT_EQ(d["prefs"]["name"]["value"], "a=b:c");
    // 09:30:00 plus 1.5 s of waiting and 3600 s from the clock action is 10:30:01.5. The first 19
    // characters end at the whole seconds, which gives 10:30:01.
    EXPECT_EQ(d["now"].get<std::string>().substr(0, 19), "2026-03-01T10:30:01");
    EXPECT_EQ(d["script"],
              (nlohmann::json{{"ok", true}, {"line", 2}, {"action", "clock 3600"}, {"error", nullptr}}));

    // They were stored: the next run reads them from the data directory.
    ASSERT_EQ(Run({"--frames", "1"}).exitCode, 0);
    EXPECT_EQ(ReadJson(dump)["prefs"]["name"]["value"], "a=b:c");
}

TEST_F(ScriptedPlay, AFailedActionAndTheLimitExitWithThreeAndStillDump) {
    const std::string waits = Script("wait 0.25\nwait-for Nope/Thing 0.5\nwait 1\n");
    GameRun r = Run({"--script", waits});
    EXPECT_EQ(r.exitCode, 3);
    // Other output may come before the message, so the text is cut from the last mention of the
    // script's path and compared to the end.
    EXPECT_EQ(r.err.substr(r.err.rfind(waits)),
              waits + ":2: 'Nope/Thing' is not on after 0.5 s: no object at 'Nope/Thing'\n");
    auto d = ReadJson(dump);
    EXPECT_EQ(d["script"]["ok"], false);
    EXPECT_EQ(d["script"]["line"], 2);
    // The first wait takes 0.25 s and the failed one its full 0.5 s, so the run stops near 0.75 s
    // and the last wait is not played. The tolerance leaves room for time that moves in frames.
    EXPECT_NEAR(d["unscaledTime"].get<double>(), 0.75, 0.02);

    const std::string slow = Script("wait 5\nquit\n", "slow.txt");
    r = Run({"--script", slow, "--frames", "30"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find(slow + ":1: the limit of 30 frames came first\n"), std::string::npos) << r.err;
    d = ReadJson(dump);
    EXPECT_EQ(d["frame"], 30);
    EXPECT_EQ(d["script"]["error"], "the limit of 30 frames came first");

    r = Run({"--script", slow, "--seconds", "1"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find(slow + ":1: the limit of 1 seconds came first\n"), std::string::npos) << r.err;
}

TEST_F(ScriptedPlay, QuitEndsTheRunAtOnce) {
    // The limit of 100 frames is a safeguard: if quit were ignored, the long wait would run into
    // it and the exit code would be 3.
    const GameRun r = Run({"--script", Script("wait-frames 3\nquit\nwait 100\n"), "--frames", "100"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Three frames are waited for and the run ends on the fourth.
    EXPECT_EQ(ReadJson(dump)["frame"], 4);
}

TEST_F(ScriptedPlay, TheSameRunGivesTheSameDumpByteForByte) {
    const std::string script =
        Script("wait 2\nlist-ui\ndump " + dir.path() + "/mid.json\nwait 1\nnetwork off\n");
    std::string dumps[2], mids[2], lists[2];
    for (int i = 0; i < 2; ++i) {
        // The second run must start as empty as the first, since stored preferences would carry
        // over and could change its dump.
        std::filesystem::remove_all(data);
        const GameRun r = Run({"--script", script, "--list-ui"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        dumps[i] = e2e::ReadFile(dump);
        mids[i] = e2e::ReadFile(dir.path() + "/mid.json");
        lists[i] = r.out;
    }
    // Two empty files would also be equal, so the dump must hold something for the comparison to
    // mean anything.
    EXPECT_FALSE(dumps[0].empty());
    EXPECT_EQ(dumps[0], dumps[1]);
    EXPECT_EQ(mids[0], mids[1]);
    EXPECT_EQ(lists[0], lists[1]);
    // The script goes on after the middle dump, so the two differ; equal ones would mean the
    // middle dump did not record its own moment.
    EXPECT_NE(mids[0], dumps[0]);
}

} // namespace
