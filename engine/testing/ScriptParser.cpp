/*
 * Turns play-script text into checked ScriptActions. Parse cuts the text into lines, checks their
 * encoding, has Split break them into words, finds the action in kForms and lets LineParser check
 * and store the arguments. The first error stops the parse with its line number and empties the
 * action list, so a caller never gets half a script. ParseFile adds reading from disk.
 */
#include "engine/testing/ScriptParser.h"

#include "engine/input/KeyCode.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::testing {
namespace {

// The argument limits leave out the action name itself; `usage` is quoted in error messages.
struct Form {
    std::string_view name;
    ScriptOp op;
    int minArgs, maxArgs;
    std::string_view usage;
};

// LineParser::Run indexes words by number on the strength of these limits, so a change to a row's
// counts must go together with its case there.
constexpr Form kForms[] = {
    {"wait", ScriptOp::Wait, 1, 1, "wait S"},
    {"wait-frames", ScriptOp::WaitFrames, 1, 1, "wait-frames N"},
    {"wait-for", ScriptOp::WaitFor, 1, 2, "wait-for PATH [T]"},
    {"wait-scene", ScriptOp::WaitScene, 1, 2, "wait-scene NAME [T]"},
    {"tap", ScriptOp::Tap, 1, 1, "tap PATH"},
    {"hold", ScriptOp::Hold, 2, 2, "hold PATH S"},
    {"drag", ScriptOp::Drag, 4, 4, "drag PATH DX DY S"},
    {"stick", ScriptOp::Stick, 3, 3, "stick DX DY S"},
    {"key", ScriptOp::Key, 1, 2, "key NAME [S]"},
    {"network", ScriptOp::Network, 1, 1, "network on|off"},
    {"ads", ScriptOp::AdsNext, 2, 2, "ads next reward|no-reward|fail"},
    {"clock", ScriptOp::Clock, 1, 1, "clock S"},
    {"list-ui", ScriptOp::ListUi, 0, 0, "list-ui"},
    {"dump", ScriptOp::Dump, 1, 1, "dump FILE"},
    {"quit", ScriptOp::Quit, 0, 0, "quit"},
};

// '\r' counts as blank so that lines ending in CR LF parse like the others. '\n' is absent because
// Parse has already cut the text there.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Whether `s` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool ValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A zero byte is valid UTF-8 but is refused here as not being text.
        if (c == 0) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the sequence length and the top bits of the code point, and the
        // bytes after it add six bits apiece. For C3 A9, cp starts at 3 and becomes (3 << 6) |
        // 0x29 = 0xE9.
        int len = 0;
        unsigned cp = 0;
        if ((c & 0xE0) == 0xC0)
            len = 2, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0)
            len = 3, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0)
            len = 4, cp = c & 0x07;
        else
            return false;
        // Keeps the loop below from reading past the end when a sequence is cut short.
        if (i + static_cast<std::size_t>(len) > s.size()) return false;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to
        // 0, below 0x80, and is rejected as overlong.
        static constexpr unsigned kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(len);
    }
    return true;
}

// Splits a line into words; a '#' that starts a word starts the comment. `source` gets the line up to it.
bool Split(std::string_view line, std::vector<std::string_view>& words, std::string_view& source,
           std::string& error) {
    // The words are views into `line`, so they last no longer than the script text.
    words.clear();
    std::size_t i = 0, end = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        // '#' counts only at the start of a word: in "tap a#b" it belongs to the path.
        if (i >= line.size() || line[i] == '#') break;
        // Quotes let a word hold blanks or '#'. There is no escape for a quote inside, and ""
        // gives an empty word, which is why Run tests some texts for being empty.
        if (line[i] == '"') {
            const auto close = line.find('"', i + 1);
            if (close == std::string_view::npos) return error = "unclosed '\"'", false;
            if (close + 1 < line.size() && !IsBlank(line[close + 1]))
                return error = "a quoted word must end at a blank", false;
            words.push_back(line.substr(i + 1, close - i - 1));
            i = end = close + 1;
        } else {
            const std::size_t start = i;
            while (i < line.size() && !IsBlank(line[i]))
                ++i;
            words.push_back(line.substr(start, i - start));
            end = i;
        }
    }
    const std::size_t first = line.find_first_not_of(" \t\r\v\f");
    // `end` sits just behind the last word, so "  tap Menu/Play  # go" yields "tap Menu/Play",
    // with any quotes and inner spacing kept.
    source = first == std::string_view::npos || words.empty() ? std::string_view{}
                                                              : line.substr(first, end - first);
    return true;
}

bool Number(std::string_view w, double& out) {
    // from_chars does not accept a leading '+', so it is dropped first.
    if (!w.empty() && w.front() == '+') w.remove_prefix(1);
    const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    // The whole word must be used up, which rejects "5s"; isfinite rejects "inf" and "nan", which
    // from_chars reads as numbers.
    return !w.empty() && ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

// Checks one line's words against its form and writes the results into the action. It holds
// references only, so it must not outlive the objects passed in; Parse uses it as a temporary.
class LineParser {
public:
    LineParser(const Form& form, const std::vector<std::string_view>& words, ScriptAction& a,
               std::string& error)
        : form_(form), words_(words), a_(a), error_(error) {}

    bool Run() {
        // words_ starts with the action name, so argument n is words_[n]. Parse skips lines
        // without words, so this is never negative.
        const int args = static_cast<int>(words_.size()) - 1;
        if (args < form_.minArgs || args > form_.maxArgs)
            return Fail("'" + std::string(form_.name) + "' takes " + Count() +
                        " (usage: " + std::string(form_.usage) + ")");
        switch (form_.op) {
        case ScriptOp::Wait:
            return Seconds(1, a_.seconds);
        case ScriptOp::WaitFrames:
            return Frames(1);
        case ScriptOp::WaitFor:
            // The default goes in first, and a given timeout then overwrites it.
            a_.seconds = ScriptParser::kDefaultTimeout;
            return Path(1) && (args < 2 || Seconds(2, a_.seconds));
        case ScriptOp::WaitScene:
            a_.seconds = ScriptParser::kDefaultTimeout;
            a_.text = std::string(words_[1]);
            if (a_.text.empty()) return Fail("empty scene name");
            return args < 2 || Seconds(2, a_.seconds);
        case ScriptOp::Tap:
            return Path(1);
        case ScriptOp::Hold:
            return Path(1) && Seconds(2, a_.seconds);
        case ScriptOp::Drag:
            // The chain stops at the first bad argument, so error_ describes that one.
            return Path(1) && Signed(2, a_.dx) && Signed(3, a_.dy) && Seconds(4, a_.seconds);
        case ScriptOp::Stick:
            return Signed(1, a_.dx) && Signed(2, a_.dy) && Seconds(3, a_.seconds);
        case ScriptOp::Key:
            // The name is checked now but stored as text, so a misspelt key fails the parse and
            // not the run.
            if (KeyCodeFromName(words_[1]) == KeyCode::None)
                return Fail("unknown key '" + std::string(words_[1]) + "'");
            a_.text = std::string(words_[1]);
            return args < 2 || Seconds(2, a_.seconds);
        case ScriptOp::Network:
            if (words_[1] != "on" && words_[1] != "off") return Fail("'network' takes on or off");
            a_.on = words_[1] == "on";
            return true;
        case ScriptOp::AdsNext:
            // "next" is an ordinary word to Split, so it counts towards the two arguments and has
            // to be checked here.
            if (words_[1] != "next") return Fail("usage: " + std::string(form_.usage));
            if (words_[2] != "reward" && words_[2] != "no-reward" && words_[2] != "fail")
                return Fail("'ads next' takes reward, no-reward or fail, got '" + std::string(words_[2]) +
                            "'");
            a_.text = std::string(words_[2]);
            return true;
        case ScriptOp::Clock:
            // Signed and not Seconds, since the clock may be moved back.
            return Signed(1, a_.seconds);
        case ScriptOp::Dump:
            a_.text = std::string(words_[1]);
            return !a_.text.empty() || Fail("empty file name");
        case ScriptOp::ListUi:
        case ScriptOp::Quit:
            return true;
        }
        // An op without a case above would end here and be accepted with its arguments unread.
        return true;
    }

private:
    // Words the allowed count for the message: "no arguments" for quit, "1 argument" for tap, "1
    // or 2 arguments" for wait-for.
    std::string Count() const {
        auto n = [](int k) { return std::to_string(k) + (k == 1 ? " argument" : " arguments"); };
        if (form_.minArgs == form_.maxArgs) return form_.maxArgs == 0 ? "no arguments" : n(form_.minArgs);
        return std::to_string(form_.minArgs) + " or " + n(form_.maxArgs);
    }
    // Returns false so that callers can set the message and leave in one expression.
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    bool Signed(int i, double& out) {
        if (Number(words_[static_cast<std::size_t>(i)], out)) return true;
        return Fail("'" + std::string(form_.name) + "' needs a number, got '" +
                    std::string(words_[static_cast<std::size_t>(i)]) + "'");
    }
    bool Seconds(int i, double& out) {
        if (!Signed(i, out)) return false;
        return out >= 0 || Fail("'" + std::string(form_.name) + "' needs seconds of 0 or more, got '" +
                                std::string(words_[static_cast<std::size_t>(i)]) + "'");
    }
    bool Frames(int i) {
        const std::string_view w = words_[static_cast<std::size_t>(i)];
        const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), a_.frames);
        // from_chars stops at the '.' in "1.5", so the end check turns fractions away; a value too
        // large for long is caught through `ec`.
        if (w.empty() || ec != std::errc() || p != w.data() + w.size() || a_.frames < 0)
            return Fail("'" + std::string(form_.name) + "' needs a whole number of frames, got '" +
                        std::string(w) + "'");
        return true;
    }
    bool Path(int i) {
        std::string why;
        return UiPath::Parse(words_[static_cast<std::size_t>(i)], a_.path, why) || Fail(why);
    }

    const Form& form_;
    const std::vector<std::string_view>& words_;
    ScriptAction& a_;
    std::string& error_;
};

} // namespace

bool ScriptParser::Parse(std::string_view text, Script& out, ScriptError& error) {
    out.actions.clear();
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // a byte-order mark some editors write
    std::vector<std::string_view> words;
    int lineNo = 0;
    // `<=` gives the text after the last newline a turn as well, and size + 1 ends the loop. For
    // "a\nb", pos goes 0, 2, 4. Empty text is one blank line and parses to no actions.
    for (std::size_t pos = 0; pos <= text.size();) {
        const auto nl = text.find('\n', pos);
        const std::string_view line = text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        // Counted before blank and comment lines are skipped, so the numbers match those in an
        // editor.
        ++lineNo;
        auto fail = [&](std::string message) {
            error = {lineNo, std::move(message)};
            out.actions.clear();
            return false;
        };
        // Covers the whole line, so a badly encoded comment fails the script too.
        if (!ValidUtf8(line)) return fail("not UTF-8 text");
        std::string_view source;
        std::string why;
        if (!Split(line, words, source, why)) return fail(why);
        if (words.empty()) continue;
        const Form* form = nullptr;
        for (const Form& f : kForms)
            if (f.name == words[0]) form = &f;
        if (!form) return fail("unknown action '" + std::string(words[0]) + "'");
        ScriptAction a;
        a.op = form->op;
        a.line = lineNo;
        // Copied because `source` points into the caller's text, which in ParseFile is a temporary
        // string.
        a.source = std::string(source);
        if (!LineParser(*form, words, a, why).Run()) return fail(why);
        out.actions.push_back(std::move(a));
    }
    return true;
}

bool ScriptParser::ParseFile(const std::string& path, Script& out, ScriptError& error) {
    out.file = path;
    std::error_code ec;
    std::ifstream in;
    // Only a regular file is opened, so a directory ends in the error below; binary mode passes
    // the bytes on unchanged.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        error = {0, "cannot read the script"};
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    // Tests the input stream and not `s`: an empty file sets the fail state on `s` when nothing is
    // inserted, yet it is a valid script without actions.
    if (in.bad()) {
        error = {0, "cannot read the script"};
        return false;
    }
    return Parse(s.str(), out, error);
}

} // namespace engine::testing
