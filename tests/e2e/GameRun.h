#pragma once
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// One run of the game binary (the one built beside this test), headless unless the arguments say
// otherwise, with local time in UTC so that "now" reads the same everywhere.
struct GameRun {
    int exitCode = -1;
    std::string out, err;
};

// `env` sets variables for the game alone; an empty value removes the variable.
GameRun RunGame(const std::vector<std::string>& args,
                const std::vector<std::pair<std::string, std::string>>& env = {});
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
nlohmann::json ReadJson(const std::string& path);
// A headless scripted run with the seed and clock the end-to-end tests share, its saves in `dir`/data.
std::vector<std::string> ScriptArgs(const std::string& dir, const std::string& script, const std::string& dump);
// Copies a script into `dir` with its `dump` actions writing there; returns the copy's path.
std::string CopyScriptDumpingInto(const std::string& script, const std::string& dir);
// Plays tests/e2e/scripts/<name> headless on the data directory `dir`: its dumps and a final dump.json land
// in `dir`, `more` adds arguments.
GameRun PlayScript(const std::string& dir, const std::string& name, const std::vector<std::string>& more = {});
// Every file below `dir` with its bytes, as "relative path: size" lines, sorted; "" when it does not exist.
std::string Listing(const std::string& dir);

// Reads of a state dump: how many analytics events of a name it holds, the parameters of the last one as
// [name, value] pairs (null without one), such pairs written out, and whether a visible text reads `text`.
int CountEvents(const nlohmann::json& dump, const std::string& event);
nlohmann::json LastParams(const nlohmann::json& dump, const std::string& event);
nlohmann::json Params(std::initializer_list<std::pair<const char*, const char*>> kv);
bool ShownText(const nlohmann::json& dump, const std::string& text);

} // namespace e2e
