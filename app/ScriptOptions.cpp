/*
 * Parses the flags of scripted play and the two value formats that need more than a number,
 * preferences and local times. ParseScriptFlag recognises a flag, fetches its text through the
 * caller's reader and passes it to ParsePref or ParseLocalTime where needed. Results are stored in
 * ScriptOptions only after they have parsed; nothing is applied to the game here.
 */
#include "app/ScriptOptions.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace app {
namespace {

// Checks each character first because from_chars alone would accept a minus sign and would stop
// quietly at a stray letter. After that, only a number too large for an int can still fail.
bool Digits(std::string_view s, int& out) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return std::from_chars(s.data(), s.data() + s.size(), out).ec == std::errc();
}

} // namespace

bool ParsePref(std::string_view text, PrefAssignment& out, std::string& error) {
    const auto eq = text.find('=');
    // The colon is searched for only after the equals sign, so a key may contain colons. For
    // "a:b=string:x=y:z" the key is "a:b" and the value "x=y:z". When there is no equals sign,
    // npos is passed on, since npos + 1 would wrap to 0.
    const auto colon = eq == std::string_view::npos ? eq : text.find(':', eq + 1);
    // An equals sign at position 0 would mean an empty key, which is refused.
    if (eq == 0 || eq == std::string_view::npos || colon == std::string_view::npos)
        return error =
                   "--pref needs KEY=TYPE:VALUE (TYPE int, float or string), got '" + std::string(text) + "'",
               false;
    // Clears whatever the caller's object held, so that only the field matching the type differs
    // from its default.
    out = {};
    out.key = std::string(text.substr(0, eq));
    const std::string_view type = text.substr(eq + 1, colon - eq - 1);
    const std::string_view value = text.substr(colon + 1);
    if (type == "int") {
        out.type = engine::PrefType::Int;
        const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), out.intValue);
        // The number must fill the whole value: "12abc" and "1.5" are not ints, and an
        // out-of-range number fails through ec.
        if (value.empty() || ec != std::errc() || p != value.data() + value.size())
            return error = "--pref " + out.key + ": '" + std::string(value) + "' is not an int", false;
    } else if (type == "float") {
        out.type = engine::PrefType::Float;
        const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), out.floatValue);
        // Besides the checks made for an int, this refuses "inf" and "nan", which from_chars would
        // accept.
        if (value.empty() || ec != std::errc() || p != value.data() + value.size() ||
            !std::isfinite(out.floatValue))
            return error = "--pref " + out.key + ": '" + std::string(value) + "' is not a float", false;
    } else if (type == "string") {
        out.type = engine::PrefType::String;
        // An empty value is allowed here, unlike for the numbers: "KEY=string:" stores an empty
        // string.
        out.stringValue = std::string(value);
    } else {
        return error = "--pref " + out.key + ": the type must be int, float or string, got '" +
                       std::string(type) + "'",
               false;
    }
    return true;
}

bool ParseLocalTime(std::string_view text, std::chrono::sys_seconds& out, std::string& error) {
    // Written in advance as the message for both format checks below; the later failures replace
    // it, and success clears it.
    error = "--now needs a local time like 2026-03-01T09:30:00, got '" + std::string(text) + "'";
    // The length is tested first, which keeps the fixed positions here and in the substr calls
    // inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return false;
    int year, month, day, hour, minute, second;
    if (!Digits(text.substr(0, 4), year) || !Digits(text.substr(5, 2), month) ||
        !Digits(text.substr(8, 2), day) || !Digits(text.substr(11, 2), hour) ||
        !Digits(text.substr(14, 2), minute) || !Digits(text.substr(17, 2), second))
        return false;
    // The wall clock and the dates it is shown in hold these years.
    if (year < 1970 || year > 9999) {
        error = "--now: the year must be within 1970-9999, got '" + std::string(text) + "'";
        return false;
    }
    // A tm counts years from 1900 and months from 0, so 2026-03 is stored as 126 and 2.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value makes mktime work out for itself whether daylight saving time applies on
    // that date.
    tm.tm_isdst = -1;
    // mktime normalises its argument in place, so a copy is kept for comparison. 2026-02-30 comes
    // back as March 2: the month is 2 where 1 was asked for, and the time is refused.
    const std::tm asked = tm;
    const std::time_t t = std::mktime(&tm);
    // mktime moves days past the month's end and times in a clock change along: such a time does not exist.
    if (t == static_cast<std::time_t>(-1) || tm.tm_year != asked.tm_year || tm.tm_mon != asked.tm_mon ||
        tm.tm_mday != asked.tm_mday || tm.tm_hour != asked.tm_hour || tm.tm_min != asked.tm_min ||
        tm.tm_sec != asked.tm_sec) {
        error = "--now: " + std::string(text) + " is not a time of the local calendar";
        return false;
    }
    out = std::chrono::sys_seconds(std::chrono::seconds(t));
    error.clear();
    return true;
}

int ParseScriptFlag(std::string_view a, const std::function<bool(std::string_view&)>& value, ScriptOptions& o,
                    std::string& error) {
    std::string_view v;
    if (a == "--list-ui") {
        o.listUi = true;
    } else if (a == "--script") {
        if (!value(v)) return -1;
        // The comma operator sets the message and then returns -1; the same form is used for
        // --dump-state.
        if (v.empty()) return error = "--script needs a file name", -1;
        o.script = std::string(v);
    } else if (a == "--dump-state") {
        if (!value(v)) return -1;
        if (v.empty()) return error = "--dump-state needs a file name", -1;
        o.dumpState = std::string(v);
    } else if (a == "--pref") {
        if (!value(v)) return -1;
        PrefAssignment p;
        if (!ParsePref(v, p, error)) return -1;
        // Repeated flags add up in command-line order, which is also the order in which
        // ScriptSession stores them.
        o.prefs.push_back(std::move(p));
    } else if (a == "--now") {
        if (!value(v)) return -1;
        std::chrono::sys_seconds t;
        if (!ParseLocalTime(v, t, error)) return -1;
        o.now = t;
    } else {
        // Neither value nor error has been touched at this point, so the caller can still treat
        // the flag as its own or report it as unknown.
        return 0;
    }
    return 1;
}

std::string ScriptHelpText() {
    return R"(
Scripted play (headless or in a window; see README "Scripted play"):
  --script FILE     play FILE's actions from the first frame (tap/hold/drag UI objects by path, stick,
                    key, wait, wait-for, wait-scene, network, ads next, clock, list-ui, dump, quit);
                    the run ends a frame after the last action; the full-screen ad's close button
                    is Advertisement/BtnClose
  --list-ui         at the end, print each visible interactive object: PATH, KIND, on|off, x,y,w,h
                    (reference pixels of 1080x1920 from the bottom left)
  --dump-state FILE at the end (also after a failure) write the game's state as JSON
  --pref KEY=TYPE:VALUE  store a preference (TYPE int, float or string) before the first scene loads;
                    repeatable
  --now YYYY-MM-DDTHH:MM:SS  start the wall clock there (local time, years 1970-9999); it then follows
                    the frame clock
  With --script, --frames and --seconds are limits: reaching one before the script ends is a failure.
  Exit codes: 0 done, 2 the command line or the script is wrong (nothing runs), 3 an action failed or the
  limit came first (FILE:LINE: message on standard error), 1 anything else.
)";
}

} // namespace app
