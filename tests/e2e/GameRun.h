#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace e2e {

// One run of the game binary (the one built beside this test), headless unless the arguments say
// otherwise, with local time in UTC so that "now" reads the same everywhere.
struct GameRun {
    int exitCode = -1;
    std::string out, err;
};

GameRun RunGame(const std::vector<std::string>& args);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
nlohmann::json ReadJson(const std::string& path);
// Every file below `dir` with its bytes, as "relative path: size" lines, sorted; "" when it does not exist.
std::string Listing(const std::string& dir);

} // namespace e2e
