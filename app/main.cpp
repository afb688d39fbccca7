// ninefold: the game, in a window or headless.
#include "app/Options.h"
#include "app/Checks.h"
#include "app/ChaseStart.h"
#include "app/ModeStart.h"
#include "app/ScriptSession.h"
#include "engine/Engine.h"
#include "engine/core/GameSetup.h"
#include "engine/render/window/Desktop.h"
#include "shell/content/ShellInstall.h" // registers the game with the start-up steps

#include <cstdio>
#include <filesystem>

using namespace engine;

namespace {
// A mode's scene is reached through the boot and the hub, as its card reaches it (app::ModeStart).
void LoadFirstScene(const app::Options& opt, const app::ModeStart& modeStart) {
    if (!opt.scene.empty() && modeStart.loadsDirectly())
        SceneManager::LoadScene(opt.scene);
    else if (!SceneManager::buildTable().empty()) SceneManager::LoadScene(SceneManager::buildTable().front().buildIndex);
}
} // namespace

int main(int argc, char** argv) {
    app::Options opt;
    std::string error;
    if (!app::ParseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "ninefold: %s\n(see --help)\n", error.c_str());
        return 2;
    }
    if (opt.help) {
        std::fputs((app::HelpText() + app::SceneHelpText()).c_str(), stdout);
        return 0;
    }
    app::ScriptSession session(opt);
    // The command line is checked whole before the data directory is touched.
    if (!session.Prepare()) return app::ScriptSession::kExitScriptError;
    if (!opt.scene.empty() && !app::CheckStartScene(opt.scene, error)) {
        std::fprintf(stderr, "ninefold: %s\n", error.c_str());
        return 2;
    }
    if (opt.chaseMap > 0 && !app::ChaseStart::Check(opt.chaseMap, error)) {
        std::fprintf(stderr, "ninefold: %s\n", error.c_str());
        return 2;
    }
    if (!opt.screenshot.empty() && !app::CheckScreenshotTarget(opt.screenshot, error)) {
        std::fprintf(stderr, "ninefold: %s\n", error.c_str());
        return 1;
    }

    std::error_code ec;
    std::filesystem::create_directories(opt.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "ninefold: cannot use data directory %s: %s\n", opt.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }

    const bool screenshot = !opt.screenshot.empty();
    WorldOptions wo;
    wo.dataDir = opt.dataDir;
    wo.seed = opt.seed;
    wo.headless = opt.headless;
    // A screenshot steps the fixed clock so that a seed always gives the same picture.
    const bool realtime = !screenshot && (opt.realtime || !opt.headless);
    if (realtime) wo.clock = std::make_unique<RealClock>(true);
    else wo.clock = std::make_unique<FixedStepClock>();
    World world(std::move(wo));
    session.Begin(world);
    GameSetup::RunAll(world);

    std::unique_ptr<Desktop> desktop;
    int status = 0;
    bool shotTaken = false;
    if (!opt.headless) {
        WindowOptions win;
        win.width = opt.windowWidth;
        win.height = opt.windowHeight;
        // A screenshot may draw off-screen; play needs a display somebody looks at.
        win.offscreen = screenshot;
        desktop = Desktop::Open(world, win, error, !screenshot); // a screenshot runs faster than sound
        if (!desktop) {
            std::fprintf(stderr,
                         "ninefold: %s\nninefold: run with --headless to play without a window, or under a "
                         "virtual display: xvfb-run -a %s ...\n",
                         error.c_str(), argv[0]);
            return 1;
        }
        desktop->screenshotFolder = opt.dataDir + "/screenshots";
    }
    // With a script the picture is taken once the script has ended, otherwise at --seconds.
    const bool shotAfterScript = screenshot && !opt.scripted.script.empty();
    bool shotAsked = false;
    const auto askShot = [&](double at) {
        shotAsked = true;
        desktop->ScreenshotAt(opt.screenshot, at, [&](bool ok, const std::string& why) {
            shotTaken = true;
            if (!ok) status = 1;
            if (!ok)
                std::fprintf(stderr, "ninefold: %s\n", why.c_str());
            else
                std::fprintf(stderr, "ninefold: saved %s\n", opt.screenshot.c_str());
            world.RequestQuit();
        });
    };
    if (screenshot && !shotAfterScript) askShot(std::max(0.0, opt.seconds));

    app::ModeStart modeStart(opt.scene);
    LoadFirstScene(opt, modeStart);
    app::ChaseStart chaseStart(opt.chaseMap);
    while (!world.quitRequested()) {
        chaseStart.Frame();
        if (opt.frames >= 0 && world.time().frameCount >= opt.frames) break;
        // A screenshot at --seconds ends the run itself, on the frame that reaches it.
        if ((!screenshot || shotAfterScript) && opt.seconds >= 0 && world.time().unscaledTime >= opt.seconds)
            break;
        if (session.Done()) {
            if (!shotAfterScript || session.Failed()) break;
            if (!shotAsked) askShot(world.time().unscaledTime);
        }
        world.Frame();
        modeStart.AfterFrame();
    }
    if (screenshot && !shotTaken) {
        std::fprintf(stderr, "ninefold: stopped before the screenshot frame\n");
        status = 1;
    }
    world.SendFocus(false);
    world.SendQuit();
    status = session.Finish(world, status);
    desktop.reset();
    return status;
}
