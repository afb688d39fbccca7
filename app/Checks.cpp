/*
 * Vets a scene name and a screenshot path, and builds the scene list for the help text. The scene
 * checks and the list read the same build table, split by whether a scene has content, so messages
 * and help agree. A check that fails puts its reason in the caller's string; one that passes
 * leaves that string alone.
 */
#include "app/Checks.h"

#include "shell/content/SceneTable.h"

#include <fmt/format.h>

#include <filesystem>
#include <unistd.h>

namespace app {
namespace {
// "a, b, c", of the scenes with content or of those without.
std::string Names(bool withContent) {
    std::string out;
    for (const engine::SceneBuildEntry& e : shell::SceneTable::BuildTable())
        if (shell::SceneTable::HasContent(e.name) == withContent) out += (out.empty() ? "" : ", ") + e.name;
    return out;
}

bool InTable(const std::string& name) {
    for (const engine::SceneBuildEntry& e : shell::SceneTable::BuildTable())
        if (e.name == name) return true;
    return false;
}

// `title` and the list, wrapped at a terminal's width under a two-space indent.
std::string Wrapped(const std::string& title, const std::string& list) {
    constexpr std::size_t kWidth = 100;
    std::string text = title + "\n ", word;
    std::size_t column = 1;
    // The index runs one past the end, so the last word is written out as if a space followed it.
    for (std::size_t i = 0; i <= list.size(); ++i) {
        if (i < list.size() && list[i] != ' ') {
            word += list[i];
            continue;
        }
        if (word.empty()) continue;
        // Each word brings its own leading space, which after the one-space line start gives the
        // two-space indent. At column 95 a 4-letter word still fits (95 + 1 + 4 = 100), while a
        // 5-letter one opens a new line.
        if (column + 1 + word.size() > kWidth) text += "\n ", column = 1;
        text += " " + word;
        column += 1 + word.size();
        word.clear();
    }
    return text + "\n";
}
} // namespace

bool CheckStartScene(const std::string& name, std::string& error) {
    // Unknown names are sorted out first, so that a scene which exists but has no content gets its
    // own message below.
    if (!InTable(name)) {
        error = fmt::format("no scene named '{}'; the scenes are: {}", name, Names(true));
        if (const std::string empty = Names(false); !empty.empty())
            error += " (no content yet: " + empty + ")";
        return false;
    }
    if (!shell::SceneTable::HasContent(name)) {
        error = fmt::format("the scene '{}' has no content yet (its mode is not in this build); scenes that "
                            "play: {}",
                            name, Names(true));
        return false;
    }
    return true;
}

std::string SceneHelpText() {
    std::string text = "\n" + Wrapped("Scenes for --scene:", Names(true));
    if (const std::string empty = Names(false); !empty.empty())
        text += Wrapped("No content yet (their modes are not in this build):", empty);
    return text;
}

bool CheckScreenshotTarget(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    // A bare file name has no parent path, so the current folder is checked instead.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // With an error code passed in, is_directory answers false for a missing path instead of
    // throwing, so a file yet to be created goes on to the folder checks.
    if (fs::is_directory(target, ec))
        error = "cannot write the screenshot to " + path + ": it is a directory";
    else if (!fs::is_directory(folder, ec))
        error = "cannot write the screenshot to " + path + ": there is no folder " + folder.string();
    else if (access(folder.c_str(), W_OK) != 0)
        error =
            "cannot write the screenshot to " + path + ": the folder " + folder.string() + " is not writable";
    else
        return true;
    return false;
}

} // namespace app
