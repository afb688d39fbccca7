/*
 * Feeds script text to ScriptParser::Parse and compares the actions or the error that come back.
 * Two tables do most of the work: good lines are parsed one at a time and compared field by field,
 * and bad lines are set among good ones to check the message, the line number and that no action
 * survives. The remaining tests cover path segments, line endings and error formatting. The tests
 * share no fixture; Script and ScriptError are locals, and nothing is played.
 */
#include "engine/testing/ScriptParser.h"

#include <gtest/gtest.h>

using namespace engine::testing;

namespace {

// One row of expected values. Fields an action does not use are listed as zero or empty, so a row
// also checks that the parser leaves them alone.
struct Good {
    const char* line;
    ScriptOp op;
    const char* path; // path text, or the action's text (scene, key, outcome, file)
    // A wait-for or wait-scene without a timeout is expected to get 10 seconds. For clock this
    // column is the shift, the one place where a negative value is good.
    double seconds, dx, dy;
    long frames;
};

TEST(ScriptParser, EveryActionInItsGoodForms) {
    // The columns do not follow the order of the script's arguments: "drag Canvas/List -20 300.5
    // 0.5" gives seconds 0.5 first, then dx -20 and dy 300.5. The last two rows show that # starts
    // a comment after a blank but is part of the name in "Btn#1".
    const Good cases[] = {
        {"wait 1.5", ScriptOp::Wait, "", 1.5, 0, 0, 0},
        {"wait 0", ScriptOp::Wait, "", 0, 0, 0, 0},
        {"wait-frames 3", ScriptOp::WaitFrames, "", 0, 0, 0, 3},
        {"wait-for Canvas/Home/BtnPlay", ScriptOp::WaitFor, "Canvas/Home/BtnPlay", 10, 0, 0, 0},
        {"wait-for Canvas/Item[2] 4", ScriptOp::WaitFor, "Canvas/Item[2]", 4, 0, 0, 0},
        {"wait-scene home", ScriptOp::WaitScene, "home", 10, 0, 0, 0},
        {"wait-scene home 30", ScriptOp::WaitScene, "home", 30, 0, 0, 0},
        {"tap Canvas/Btn", ScriptOp::Tap, "Canvas/Btn", 0, 0, 0, 0},
        {"tap \"Canvas/Main Menu/Play\"", ScriptOp::Tap, "Canvas/Main Menu/Play", 0, 0, 0, 0},
        {"hold Canvas/Jet 2", ScriptOp::Hold, "Canvas/Jet", 2, 0, 0, 0},
        {"drag Canvas/List -20 300.5 0.5", ScriptOp::Drag, "Canvas/List", 0.5, -20, 300.5, 0},
        {"stick 0 1 2", ScriptOp::Stick, "", 2, 0, 1, 0},
        {"stick -0.5 +0.5 0", ScriptOp::Stick, "", 0, -0.5, 0.5, 0},
        {"key space", ScriptOp::Key, "space", 0, 0, 0, 0},
        {"key \"Left Shift\" 1", ScriptOp::Key, "Left Shift", 1, 0, 0, 0},
        {"network off", ScriptOp::Network, "", 0, 0, 0, 0},
        {"ads next no-reward", ScriptOp::AdsNext, "no-reward", 0, 0, 0, 0},
        {"clock -3600", ScriptOp::Clock, "", -3600, 0, 0, 0},
        {"list-ui", ScriptOp::ListUi, "", 0, 0, 0, 0},
        {"dump out/state.json", ScriptOp::Dump, "out/state.json", 0, 0, 0, 0},
        {"quit", ScriptOp::Quit, "", 0, 0, 0, 0},
        {"  tap\tCanvas/Btn   # a comment", ScriptOp::Tap, "Canvas/Btn", 0, 0, 0, 0},
        {"tap Canvas/Btn#1", ScriptOp::Tap, "Canvas/Btn#1", 0, 0, 0, 0},
    };
    for (const Good& c : cases) {
        SCOPED_TRACE(c.line);
        Script s;
        ScriptError e;
        ASSERT_TRUE(ScriptParser::Parse(c.line, s, e)) << e.message;
        // Must stop the test on failure, since the next line reads actions[0].
        ASSERT_EQ(s.actions.size(), 1u);
        const ScriptAction& a = s.actions[0];
        EXPECT_EQ(a.op, c.op);
        EXPECT_EQ(a.line, 1);
        // An action fills either its path or its text, so one column serves both; for "quit" both
        // are empty and match "".
        EXPECT_EQ(a.path.empty() ? a.text : a.path.text(), c.path);
        EXPECT_DOUBLE_EQ(a.seconds, c.seconds);
        EXPECT_DOUBLE_EQ(a.dx, c.dx);
        EXPECT_DOUBLE_EQ(a.dy, c.dy);
        EXPECT_EQ(a.frames, c.frames);
    }
}

TEST(ScriptParser, PathsSplitIntoNamesAndIndices) {
    Script s;
    ScriptError e;
    ASSERT_TRUE(ScriptParser::Parse("tap Canvas/Row[1]/Btn[0]", s, e)) << e.message;
    const auto& seg = s.actions[0].path.segments();
    ASSERT_EQ(seg.size(), 3u);
    EXPECT_EQ(seg[0].name, "Canvas");
    // -1 marks a name written without an index. It differs from [0], which asks for the first
    // match, while a bare name that fits several objects is refused by the runner.
    EXPECT_EQ(seg[0].index, -1);
    EXPECT_EQ(seg[1].name, "Row");
    EXPECT_EQ(seg[1].index, 1);
    EXPECT_EQ(seg[2].index, 0);
}

TEST(ScriptParser, BadFormsNameTheLineAndWhy) {
    struct Bad {
        const char* line;
        const char* message; // a part of the error
    };
    // "Tap" fails because action names are case-sensitive. 1e999 overflows a double and is refused
    // like nan and inf. The bytes c0 af are an overlong encoding of '/', which UTF-8 forbids.
    const Bad cases[] = {
        {"jump", "unknown action 'jump'"},
        {"Tap Canvas/Btn", "unknown action 'Tap'"},
        {"wait", "'wait' takes 1 argument"},
        {"wait 1 2", "'wait' takes 1 argument"},
        {"wait soon", "needs a number, got 'soon'"},
        {"wait 1s", "got '1s'"},
        {"wait -1", "seconds of 0 or more"},
        {"wait nan", "needs a number"},
        {"wait inf", "needs a number"},
        {"wait 1e999", "needs a number"},
        {"wait-frames 2.5", "whole number of frames"},
        {"wait-frames -1", "whole number of frames"},
        {"wait-for", "takes 1 or 2 arguments"},
        {"wait-for Canvas/Btn never", "got 'never'"},
        {"wait-scene \"\"", "empty scene name"},
        {"tap \"\"", "empty path"},
        {"tap Canvas//Btn", "empty name"},
        {"tap Canvas/", "empty name"},
        {"tap Canvas/Btn[x]", "bad index"},
        {"tap Canvas/Btn[-1]", "bad index"},
        {"tap Canvas/Btn[]", "bad index"},
        {"tap Canvas/[2]", "index without a name"},
        {"tap Canvas/Btn]", "']' without '['"},
        {"tap \"Canvas/Btn", "unclosed"},
        {"tap \"Canvas\"/Btn", "must end at a blank"},
        {"tap A B", "usage: tap PATH"},
        {"hold Canvas/Btn", "usage: hold PATH S"},
        {"drag Canvas/Btn 1 2", "usage: drag PATH DX DY S"},
        {"drag Canvas/Btn 1 x 2", "got 'x'"},
        {"stick 1 1", "usage: stick DX DY S"},
        {"key", "usage: key NAME [S]"},
        {"key hyperspace", "unknown key 'hyperspace'"},
        {"key space -1", "0 or more"},
        {"network maybe", "on or off"},
        {"ads reward", "usage: ads next"},
        {"ads later reward", "usage: ads next"},
        {"ads next jackpot", "got 'jackpot'"},
        {"clock", "usage: clock S"},
        {"list-ui now", "takes no arguments"},
        {"dump", "usage: dump FILE"},
        {"quit now", "takes no arguments"},
        {"tap Canvas/\xff", "not UTF-8"},
        {"tap Canvas/\xc0\xaf", "not UTF-8"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.line);
        // Good lines around the bad one: the line number is the bad one's and nothing is kept.
        const std::string text = "wait 1\n# comment\n\n" + std::string(c.line) + "\nquit\n";
        Script s;
        ScriptError e;
        EXPECT_FALSE(ScriptParser::Parse(text, s, e));
        EXPECT_EQ(e.line, 4);
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
        // The good "wait 1" was read before the error, so an empty list means that a failed parse
        // gives no partial script.
        EXPECT_TRUE(s.actions.empty());
    }
}

TEST(ScriptParser, LinesCommentsAndLineEndings) {
    Script s;
    ScriptError e;
    ASSERT_TRUE(ScriptParser::Parse("\xEF\xBB\xBF# boot\r\nwait 1\r\n\r\n   \t\n  # indented\ntap Canvas/B\n"
                                    "tap \"Canvas/Ä Ö\" # names are UTF-8",
                                    s, e))
        << e.message;
    ASSERT_EQ(s.actions.size(), 3u);
    EXPECT_EQ(s.actions[0].line, 2);
    EXPECT_EQ(s.actions[1].line, 6);
    EXPECT_EQ(s.actions[1].source, "tap Canvas/B");
    EXPECT_EQ(s.actions[2].line, 7);
    EXPECT_EQ(s.actions[2].path.text(), "Canvas/Ä Ö");
    // The source keeps the quotes as written but loses the trailing comment, whereas the path
    // above has the quotes removed.
    EXPECT_EQ(s.actions[2].source, "tap \"Canvas/Ä Ö\"");

    // An empty script is valid. Since s still holds three actions here, this also shows that Parse
    // replaces the list rather than adding to it.
    ASSERT_TRUE(ScriptParser::Parse("", s, e));
    EXPECT_TRUE(s.actions.empty());
}

TEST(ScriptParser, ErrorsFormatAsFileAndLine) {
    EXPECT_EQ((ScriptError{7, "unknown action 'x'"}.Format("play.txt")), "play.txt:7: unknown action 'x'");
    Script s;
    ScriptError e;
    EXPECT_FALSE(ScriptParser::ParseFile("/nonexistent/play.txt", s, e));
    // A file that cannot be read has no line to blame, so the formatted error goes from the name
    // straight to the message.
    EXPECT_EQ(e.Format("/nonexistent/play.txt"), "/nonexistent/play.txt: cannot read the script");
    // On Linux a folder can be opened for reading and only the read itself fails, so a check of
    // the open alone would not catch this.
    EXPECT_FALSE(ScriptParser::ParseFile("/tmp", s, e)); // a folder is not a script
}

} // namespace
