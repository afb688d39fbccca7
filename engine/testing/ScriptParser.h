#pragma once
#include "engine/testing/Script.h"

#include <string>
#include <string_view>

namespace engine::testing {

// Reads play scripts: UTF-8 text, one action a line, "#" starts a comment, blank lines are skipped.
// Words are separated by blanks; a word in double quotes may hold blanks ("Canvas/Main Menu/Play").
//
//   wait S | wait-frames N | wait-for PATH [T] | wait-scene NAME [T]
//   tap PATH | hold PATH S | drag PATH DX DY S | stick DX DY S | key NAME [S]
//   network on|off | ads next reward|no-reward|fail | clock S
//   list-ui | dump FILE | quit
//
// The whole file is checked before anything runs; the first fault is reported with its line.
class ScriptParser {
public:
    static constexpr double kDefaultTimeout = 10.0;

    static bool Parse(std::string_view text, Script& out, ScriptError& error);
    // Reads the file first; a file that cannot be read is an error without a line.
    static bool ParseFile(const std::string& path, Script& out, ScriptError& error);
};

} // namespace engine::testing
