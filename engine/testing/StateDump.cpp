/*
 * Gathers the running game's state into one JSON document and writes it to disk. Build asks the
 * current World, the engine's systems and the optional GameProbe callbacks, one helper per
 * section, and only then replaces the secrets throughout the finished tree. Text turns that tree
 * into a string and Write stores it by way of a temporary file. Lists that grow during a run are
 * cut to their newest entries. A callback the game does not supply gives null, so a reader can
 * tell "not known" from "none".
 */
#include "engine/testing/StateDump.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Services.h"
#include "engine/services/analytics/SimulatedAnalyticsService.h"
#include "engine/testing/UiScanner.h"
#include "engine/testing/UiPath.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>

namespace engine::testing {
namespace {

using Json = nlohmann::ordered_json;

// A float as its shortest decimal, so 0.3f dumps as 0.3 and not as the double nearest to it.
Json Number(float f) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(f)) return nullptr;
    char buf[32];
    // to_chars gives the fewest digits that still read back as the same float. Parsing them as a
    // double yields 0.3, where a plain conversion of 0.3f would dump as 0.30000001192092896.
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

// Iterator to the last n entries, oldest of them first: with 5 entries and n = 3 it is begin() +
// 2, and with n or fewer it is begin(). It points into seq, so pass a named container that
// outlives the loop, not a temporary.
template <class Seq> auto Tail(const Seq& seq, std::size_t n) {
    return seq.begin() + static_cast<std::ptrdiff_t>(seq.size() > n ? seq.size() - n : 0);
}

const char* LevelName(LogLevel l) {
    switch (l) {
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    default:
        return "log";
    }
}

// Lists only scenes with a build index; one with a negative index is left out here but can still
// be named as activeScene.
Json Scenes(const World& w) {
    Json out = Json::array();
    for (int h : w.loadedScenes())
        if (const World::SceneData* s = w.scene(h); s && s->buildIndex >= 0)
            out.push_back(Json{{"index", s->buildIndex}, {"name", s->name}});
    return out;
}

Json PrefsJson() {
    Json out = Json::object();
    for (const PrefEntry& e : Prefs::Entries()) {
        Json value;
        switch (e.type) {
        case PrefType::Int:
            value = e.intValue;
            break;
        case PrefType::Float:
            value = Number(e.floatValue);
            break;
        case PrefType::String:
            value = e.stringValue;
            break;
        }
        // The type stands beside the value because JSON alone would not reliably tell an int pref
        // from a float one.
        out[e.key] = Json{{"type", PrefTypeName(e.type)}, {"value", std::move(value)}};
    }
    return out;
}

Json ParamValue(const AnalyticsParameter::Value& v) {
    return std::visit([](const auto& x) { return Json(x); }, v);
}

// Fills both outputs in one pass over the service. Without the simulated service they stay an
// empty array and an empty object, not null.
void Analytics(Json& events, Json& properties) {
    events = Json::array();
    properties = Json::object();
    const auto* a = Services::As<SimulatedAnalyticsService>();
    if (!a) return;
    // Events are picked out before the tail is cut, so records of other kinds do not use up places
    // among the newest kAnalytics.
    std::vector<const AnalyticsRecord*> recent;
    for (const AnalyticsRecord& r : a->recent())
        if (r.kind == AnalyticsRecord::Kind::Event) recent.push_back(&r);
    for (auto it = Tail(recent, StateDump::kAnalytics); it != recent.end(); ++it) {
        Json params = Json::array();
        for (const AnalyticsParameter& p : (*it)->parameters)
            params.push_back(Json::array({p.name, ParamValue(p.value)}));
        events.push_back(Json{{"name", (*it)->name}, {"params", std::move(params)}, {"frame", (*it)->frame}});
    }
    for (const auto& [name, value] : a->userProperties())
        properties[name] = value;
}

Json AdRequests(const GameProbe& probe) {
    // Null means the game does not report its requests; an empty array means it has made none.
    if (!probe.adRequests) return nullptr;
    const std::vector<AdRequestRecord> all = probe.adRequests();
    Json out = Json::array();
    for (auto it = Tail(all, StateDump::kAdRequests); it != all.end(); ++it)
        out.push_back(Json{{"op", it->op},
                           {"format", it->format},
                           {"placement", it->placement},
                           {"passed", it->passed},
                           {"frame", it->frame}});
    return out;
}

Json VisiblePanels(const GameProbe& probe) {
    if (!probe.visiblePanels) return nullptr;
    std::vector<std::string> paths;
    for (GameObject* go : probe.visiblePanels())
        if (go) paths.push_back(UiPath::Of(go));
    // Sorted so that two dumps of the same screen compare equal whatever order the game lists its
    // panels in.
    std::sort(paths.begin(), paths.end());
    return paths;
}

Json Texts() {
    // The map sorts by path, which keeps dumps comparable. emplace does not overwrite, so when two
    // objects share a path the first one visited supplies the text.
    std::map<std::string, std::string> byPath;
    World::Current().ForEachGameObject(
        [&](GameObject* go) {
            const Text* t = go->GetComponent<Text>();
            // An object's text counts only if the component is enabled and the scanner finds the
            // object visible; empty texts are dropped below.
            if (!t || !t->enabled() || !UiScanner::Visible(go)) return;
            std::string plain = t->plainText();
            if (!plain.empty()) byPath.emplace(UiPath::Of(go), std::move(plain));
        },
        false);
    Json out = Json::object();
    for (auto& [path, text] : byPath)
        out[path] = std::move(text);
    return out;
}

Json Audio(const GameProbe& probe) {
    Json out = Json::object();
    if (probe.audio) {
        const AudioReadout a = probe.audio();
        out["music"] = a.musicClip ? Json(*a.musicClip) : Json(nullptr);
        out["musicVolume"] = Number(a.musicVolume);
        out["effectsVolume"] = Number(a.effectsVolume);
        out["sfxSound"] = a.sfxSound ? Number(*a.sfxSound) : Json(nullptr);
    } else {
        // The keys are there even without a probe, so readers need not test for them.
        for (const char* key : {"music", "musicVolume", "effectsVolume", "sfxSound"})
            out[key] = nullptr;
    }
    // Comes from the engine's audio system and not from the probe, so it is filled in either case;
    // with no audio system it is an empty array.
    Json shots = Json::array();
    if (const AudioSystem* audio = World::Current().Find<AudioSystem>()) {
        const auto& recent = audio->recentOneShots();
        for (auto it = Tail(recent, StateDump::kOneShots); it != recent.end(); ++it)
            shots.push_back(Json{{"clip", it->clip}, {"frame", it->frame}});
    }
    out["oneShots"] = std::move(shots);
    return out;
}

Json Log() {
    const auto& lines = Debug::Captured();
    Json out = Json::array();
    for (auto it = Tail(lines, StateDump::kLog); it != lines.end(); ++it)
        out.push_back(Json{{"level", LevelName(it->level)}, {"text", it->text}});
    return out;
}

// Replaces every occurrence in place. The search resumes after the inserted mark: with a
// three-character mark, "xabyab" and the secret "ab", the first hit at 1 continues from 4.
// Searching the mark again could loop forever if it contained the secret. Secrets must not be
// empty, since an empty one matches at every position.
void Scrub(std::string& s, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets)
        for (auto at = s.find(secret); at != std::string::npos;
             at = s.find(secret, at + std::strlen(StateDump::kRedacted)))
            s.replace(at, secret.size(), StateDump::kRedacted);
}

void Scrub(Json& j, const std::vector<std::string>& secrets) {
    if (j.is_string()) {
        Scrub(j.get_ref<std::string&>(), secrets);
    } else if (j.is_array()) {
        for (Json& e : j)
            Scrub(e, secrets);
    } else if (j.is_object()) {
        // Keys cannot be changed in place, so the object is rebuilt, in the same order. If two
        // keys become equal once replaced, the later value remains.
        Json fixed = Json::object();
        for (auto& [key, value] : j.items()) {
            std::string k = key;
            Scrub(k, secrets);
            Scrub(value, secrets);
            fixed[k] = std::move(value);
        }
        j = std::move(fixed);
    }
}

} // namespace

std::string StateDump::LocalTime(double epochSeconds) {
    // Rounds to whole milliseconds before splitting, so 1.9996 s becomes 2.000 and the fraction
    // can never print as 1000.
    const long long ms = std::llround(epochSeconds * 1000.0);
    long long secs = ms / 1000, frac = ms % 1000;
    // Division truncates towards zero, so times before the epoch need a borrow: -250 ms splits
    // into 0 and -250, which becomes -1 s and 750 ms.
    if (frac < 0) frac += 1000, secs -= 1;
    const std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    // Uses the machine's time zone, so the same instant prints differently elsewhere. The _r form
    // fills our own tm instead of a shared one.
    localtime_r(&t, &tm);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", tm.tm_year + 1900, tm.tm_mon + 1,
                       tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, frac);
}

// Needs a current World. The JSON type keeps insertion order, so the order of the assignments
// below is the order in the file.
nlohmann::ordered_json StateDump::Build(const GameProbe& probe, const ScriptStatus* script) {
    World& w = World::Current();
    const TimeState& t = w.time();
    Json d = Json::object();
    d["frame"] = t.frameCount;
    d["time"] = t.time;
    d["unscaledTime"] = t.unscaledTime;
    d["now"] = LocalTime(w.wallClock().NowSeconds());
    d["gameType"] = probe.gameType ? Json(probe.gameType()) : Json(nullptr);
    d["scenes"] = Scenes(w);
    const World::SceneData* active = w.scene(w.activeSceneHandle());
    d["activeScene"] = active ? Json(active->name) : Json(nullptr);
    d["gold"] = probe.gold ? Json(probe.gold()) : Json(nullptr);
    d["cups"] = probe.cups ? Json(probe.cups()) : Json(nullptr);
    d["prefs"] = PrefsJson();
    Json events, properties;
    Analytics(events, properties);
    d["analytics"] = std::move(events);
    d["userProperties"] = std::move(properties);
    d["adRequests"] = AdRequests(probe);
    d["visiblePanels"] = VisiblePanels(probe);
    d["texts"] = Texts();
    d["audio"] = Audio(probe);
    d["game"] = probe.game ? probe.game() : Json(nullptr);
    d["log"] = Log();
    if (script) {
        d["script"] = Json{{"ok", script->ok},
                           {"line", script->line},
                           {"action", script->action},
                           {"error", script->ok ? Json(nullptr) : Json(script->error)}};
    } else {
        d["script"] = nullptr;
    }
    // Must stay after the last section is added: secrets may turn up in logs, texts, prefs or the
    // script's error, and only what is already in d gets replaced.
    if (probe.secrets) {
        std::vector<std::string> secrets = probe.secrets();
        // An empty secret would make Scrub insert marks without end.
        std::erase_if(secrets, [](const std::string& s) { return s.empty(); });
        // Longest first, so a secret that contains another is replaced whole.
        std::sort(secrets.begin(), secrets.end(),
                  [](const auto& a, const auto& b) { return a.size() > b.size(); });
        if (!secrets.empty()) Scrub(d, secrets);
    }
    return d;
}

// Indents by two blanks and leaves non-ASCII characters as UTF-8 instead of escaping them.
std::string StateDump::Text(const GameProbe& probe, const ScriptStatus* script) {
    // Invalid UTF-8 from game texts is replaced rather than thrown on.
    return Build(probe, script).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool StateDump::Write(const std::string& file, const std::string& text, std::string& error) {
    namespace fs = std::filesystem;
    // Written beside the target and then renamed, so anyone reading `file` sees the old dump or
    // the whole new one, never half of it. Being in the same directory keeps the rename within one
    // file system.
    const std::string tmp = file + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return error = "cannot write " + file + ": " + std::strerror(errno), false;
    // Each failure keeps its own reason: the clean-up after it must not overwrite errno or the code.
    std::string why;
    if (std::fwrite(text.data(), 1, text.size(), f) != text.size()) why = std::strerror(errno);
    // Closes the file even when the write failed. Buffered data may reach the disk only here, so a
    // full disk can show up as a failed close after a write that seemed to succeed.
    if (std::fclose(f) != 0 && why.empty()) why = std::strerror(errno);
    std::error_code ec;
    if (why.empty()) {
        fs::rename(tmp, file, ec);
        if (ec) why = ec.message();
    }
    if (why.empty()) return true;
    std::error_code ignored;
    // Has its own error code, so a failed removal neither hides the real reason nor throws. An
    // earlier dump under the final name is left as it was.
    fs::remove(tmp, ignored);
    error = "cannot write " + file + ": " + why;
    return false;
}

} // namespace engine::testing
