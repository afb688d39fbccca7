/*
 * Runs the game binary as a child process and gives tests the means to prepare its input and read
 * its results. The script helpers copy a play script, build the shared arguments and hand them to
 * the runner, which blocks until the game exits and returns its exit code and captured output. The
 * state dump is a separate JSON file that the test loads afterwards and passes to the query
 * helpers. Script paths are relative, so tests must run from the directory that holds tests/e2e.
 */
#include "GameRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace e2e {
namespace fs = std::filesystem;

namespace {
// <build>/tests/test_e2e -> <build>/app/ninefold
std::string GameBinary() {
    // canonical resolves the /proc link to the real test binary; the first parent_path drops its
    // file name, the second the tests folder.
    return (fs::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "ninefold").string();
}
} // namespace

GameRun RunGame(const std::vector<std::string>& args,
                const std::vector<std::pair<std::string, std::string>>& env) {
    const std::string bin = GameBinary();
    if (!fs::exists(bin)) throw std::runtime_error("no game binary at " + bin);
    // mkstemp writes the final name over the X's, so these must be writable arrays. Files, unlike
    // pipes, let the game write any amount while the parent only waits.
    char outName[] = "/tmp/ninefold-e2e-out-XXXXXX";
    char errName[] = "/tmp/ninefold-e2e-err-XXXXXX";
    const int out = mkstemp(outName), err = mkstemp(errName);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out, 1);
        dup2(err, 2);
        setenv("TZ", "UTC", 1);
        // Applied after TZ, so a caller can override the time zone too. These changes happen in
        // the child and leave the test's own environment alone.
        for (const auto& [name, value] : env)
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        // argv only borrows the strings' storage, so `bin` and `args` must stay alive and
        // unchanged until execv, which also needs the closing null.
        std::vector<char*> argv{const_cast<char*>(bin.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        // Reached only if execv fails. _exit keeps the child from running on into the test code or
        // its exit handlers.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(out);
    close(err);
    GameRun run;
    // A signal becomes 128 plus its number, as in a shell: SIGSEGV, 11, gives 139.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadFile(outName);
    run.err = ReadFile(errName);
    unlink(outName);
    unlink(errName);
    return run;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A missing or empty file gives null, while malformed text throws from parse.
nlohmann::json ReadJson(const std::string& path) {
    const std::string text = ReadFile(path);
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
}

int CountEvents(const nlohmann::json& dump, const std::string& event) {
    int n = 0;
    for (const auto& e : dump["analytics"])
        n += e["name"] == event;
    return n;
}

// Each match overwrites the one before, so the last in dump order remains.
nlohmann::json LastParams(const nlohmann::json& dump, const std::string& event) {
    nlohmann::json out;
    for (const auto& e : dump["analytics"])
        if (e["name"] == event) out = e["params"];
    return out;
}

nlohmann::json Params(std::initializer_list<std::pair<const char*, const char*>> kv) {
    // Starting from an array makes an empty list compare as [] and not as null.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [k, v] : kv)
        out.push_back({k, v});
    return out;
}

bool ShownText(const nlohmann::json& dump, const std::string& text) {
    for (const auto& [path, t] : dump["texts"].items())
        if (t == text) return true;
    return false;
}

std::string Listing(const std::string& dir) {
    if (!fs::exists(dir)) return {};
    std::vector<std::string> lines;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        lines.push_back(fs::relative(e.path(), dir).string() + ": " +
                        (e.is_regular_file() ? std::to_string(e.file_size()) : std::string("dir")));
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    // An existing but empty directory thus differs from a missing one, which gives "".
    return out.empty() ? "(empty)\n" : out;
}

std::vector<std::string> ScriptArgs(const std::string& dir, const std::string& script, const std::string& dump) {
    return {"--headless", "--seed",   "3",    "--now",         "2026-03-01T09:30:00", "--data-dir",
            dir + "/data", "--script", script, "--dump-state", dump};
}

std::string CopyScriptDumpingInto(const std::string& script, const std::string& dir) {
    const std::string copy = dir + "/" + std::filesystem::path(script).filename().string();
    // With multiline, ^ matches at each line start: "dump a.json" becomes "dump <dir>/a.json",
    // while "dump " later in a line stays.
    WriteFile(copy, std::regex_replace(ReadFile(script), std::regex("^dump ", std::regex_constants::multiline),
                                       "dump " + dir + "/"));
    return copy;
}

GameRun PlayScript(const std::string& dir, const std::string& name, const std::vector<std::string>& more) {
    const std::string copy = CopyScriptDumpingInto("tests/e2e/scripts/" + name, dir);
    std::vector<std::string> args = ScriptArgs(dir, copy, dir + "/dump.json");
    args.insert(args.end(), more.begin(), more.end());
    return RunGame(args);
}

} // namespace e2e
