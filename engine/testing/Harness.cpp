/*
 * Builds and drives a headless World for tests, and supplies throwaway folders. The constructor
 * sets up logging, then the World from MakeOptions; the stepping methods advance it by whole
 * frames, and the log queries read the shared Debug capture buffer.
 */
#include "engine/testing/Harness.h"

#include <filesystem>
#include <random>
#include <stdexcept>

namespace engine::testing {

TempDir::TempDir() {
    namespace fs = std::filesystem;
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        fs::path p = fs::temp_directory_path() / ("ninefold-test-" + std::to_string(rd()));
        std::error_code ec;
        // False without an error when the name is already taken, so another random name is tried
        // and an existing folder is never adopted.
        if (fs::create_directory(p, ec)) {
            path_ = p.string();
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

WorldOptions Harness::MakeOptions(const HarnessOptions& o) {
    WorldOptions w;
    w.clock = std::make_unique<FixedStepClock>(o.frameStep);
    w.dataDir = o.dataDir;
    w.seed = o.seed;
    w.fixedDeltaTime = o.fixedDeltaTime;
    w.headless = true;
    return w;
}

Harness::LogScope::LogScope(bool output) : previous(Debug::logEnabled()) {
    Debug::ClearCaptured();
    Debug::SetLogEnabled(output);
}

Harness::LogScope::~LogScope() { Debug::SetLogEnabled(previous); }

// log_ is declared before world_, so it is built first and destroyed last; messages from the
// World's own start are captured after the clearing.
Harness::Harness(HarnessOptions options) : log_(options.logOutput), world_(MakeOptions(options)) {}

Harness::~Harness() = default;

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_.Frame();
}

void Harness::StepSeconds(double seconds) {
    // The small allowance absorbs rounding in the summed frame times; without it, half a second at
    // 1/60 could take a 31st frame.
    const double end = world_.time().unscaledTime + seconds - 1e-9;
    while (world_.time().unscaledTime < end) world_.Frame();
}

bool Harness::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the last.
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        world_.Frame();
    }
    return pred();
}

void Harness::SetBuildTable(std::vector<SceneBuildEntry> table) { world_.buildTable = std::move(table); }

void Harness::LoadScene(std::string_view name, LoadSceneMode mode) {
    SceneManager::LoadScene(name, mode);
    Step();
}

void Harness::LoadScene(int buildIndex, LoadSceneMode mode) {
    SceneManager::LoadScene(buildIndex, mode);
    Step();
}

bool Harness::Logged(std::string_view needle, LogLevel level) const { return Debug::CapturedContains(needle, level); }

int Harness::CountLogged(std::string_view needle) const {
    int n = 0;
    // Counts matching lines, so a line with the text twice adds one.
    for (const auto& l : Debug::Captured())
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}

} // namespace engine::testing
