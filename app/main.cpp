// ninefold: the game, in a window or headless.
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/core/GameSetup.h"

#include <cstdio>
#include <filesystem>

using namespace engine;

int main(int argc, char** argv) {
    app::Options opt;
    std::string error;
    if (!app::ParseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "ninefold: %s\n(see --help)\n", error.c_str());
        return 2;
    }
    if (opt.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }

    std::error_code ec;
    std::filesystem::create_directories(opt.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "ninefold: cannot use data directory %s: %s\n", opt.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }

    if (!opt.headless)
        std::fprintf(stderr, "ninefold: this build has no window yet; running headless on the real clock\n");

    WorldOptions wo;
    wo.dataDir = opt.dataDir;
    wo.seed = opt.seed;
    wo.headless = true;
    const bool realtime = opt.realtime || !opt.headless;
    if (realtime) wo.clock = std::make_unique<RealClock>(true);
    else wo.clock = std::make_unique<FixedStepClock>();
    World world(std::move(wo));
    GameSetup::RunAll(world);

    if (!opt.scene.empty()) {
        if (SceneManager::BuildIndexOf(opt.scene) < 0) {
            std::fprintf(stderr, "ninefold: no scene named '%s'\n", opt.scene.c_str());
            return 2;
        }
        SceneManager::LoadScene(opt.scene);
    } else if (!SceneManager::buildTable().empty()) {
        SceneManager::LoadScene(SceneManager::buildTable().front().buildIndex);
    }

    while (!world.quitRequested()) {
        if (opt.frames >= 0 && world.time().frameCount >= opt.frames) break;
        if (opt.seconds >= 0 && world.time().unscaledTime >= opt.seconds) break;
        world.Frame();
    }
    world.SendFocus(false);
    world.SendQuit();
    return 0;
}
