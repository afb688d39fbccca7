/*
 * Joins a world to a desktop window: it gives the render system its OpenGL backend and hooks
 * itself into the frame loop. The event pump shares out SDL events between the world, the ad
 * overlay and the key map, and once a frame is drawn the requested screenshots are taken from it.
 * The hooks hold a plain pointer to the Desktop, so they must be removed before it goes, and the
 * world must outlive it.
 */
#include "engine/render/window/Desktop.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/UiCanvasRenderer.h"
#include "engine/render/window/AdOverlay.h"
#include "engine/render/window/DesktopInput.h"
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <filesystem>

namespace engine {

Desktop::Desktop(World& world) : world_(world) {}

// The window and the GL backend can fail, so they come before anything is hooked into the world;
// either one returns null. A missing sound card just logs a warning.
std::unique_ptr<Desktop> Desktop::Open(World& world, const WindowOptions& options, std::string& error, bool sound) {
    std::unique_ptr<Desktop> d(new Desktop(world));
    d->window_ = Window::Open(options, error);
    if (!d->window_) return nullptr;
    auto backend = GlRenderBackend::Create(*d->window_, error);
    if (!backend) return nullptr;
    // Kept before the move below, which leaves `backend` empty.
    d->backend_ = backend.get();
    d->input_ = std::make_unique<DesktopInput>(world.Get<InputSystem>());
    // Sets the Screen size that Attach reads on the next line, and the mouse scale of the key map.
    d->Resized();
    d->input_->Attach(Screen::width(), Screen::height());
    RenderSystem& rs = world.Get<RenderSystem>();
    UiCanvasRenderer::Install();
    rs.SetBackend(std::move(backend));
    d->eventHook_ = world.AddHook(FramePhase::EarlyUpdate, -1000, [p = d.get()] { p->PumpEvents(); });
    d->afterRender_ = rs.AddAfterRender([p = d.get()] { p->AfterRender(); });
    // Ads cover everything the game draws.
    d->adPass_ = rs.AddOverlayPass(1 << 20, [](OverlayList& o) { AdOverlay::Draw(o); });
    if (sound) {
        std::string why;
        if (auto audio = SdlAudioBackend::Open(why)) world.Get<AudioSystem>().SetBackend(std::move(audio));
        else Debug::LogWarning("Playing without sound: {0}", why);
    }
    return d;
}

// The hooks go first because they call into this object. The window is a member, destroyed after
// this body, so its context is still there when the backend is dropped.
Desktop::~Desktop() {
    world_.RemoveHook(eventHook_);
    UiCanvasRenderer::Uninstall();
    if (auto* rs = world_.Find<RenderSystem>()) {
        rs->RemoveAfterRender(afterRender_);
        rs->RemoveOverlayPass(adPass_);
        // The backend's GL objects go before the context does.
        if (backend_) rs->SetBackend(nullptr);
    }
}

// Holds one request at a time: a new one replaces a request still waiting, whose `done` is then
// not called.
void Desktop::ScreenshotAt(std::string path, double atSeconds, ShotDone done) {
    pending_ = std::make_unique<Pending>(Pending{std::move(path), atSeconds, std::move(done)});
}

void Desktop::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: world_.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: Resized(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: world_.SendFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: world_.SendFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: world_.SendPause(true); break;
            case SDL_WINDOWEVENT_RESTORED: world_.SendPause(false); break;
            default: break;
            }
            break;
        case SDL_KEYDOWN:
            // Just sets a flag, since the picture has to wait until this frame is drawn. Key
            // repeats are skipped, so holding F12 gives one shot.
            if (e.key.keysym.scancode == SDL_SCANCODE_F12 && !e.key.repeat) keyShot_ = true;
            // Under a full-screen ad key presses are dropped, while releases below still pass, so
            // a key held when the ad came up is let go.
            if (!AdOverlay::Covering()) input_->Handle(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The ad overlay gets the left button first, in drawable pixels; what it doesn't take
            // goes on to the game.
            if (e.button.button == SDL_BUTTON_LEFT && AdOverlay::Click(ToPixels(e.button.x, e.button.y))) {
                adHeld_ = true; // its release belongs to the ad too
                break;
            }
            if (!AdOverlay::Covering()) input_->Handle(e);
            break;
        case SDL_MOUSEBUTTONUP:
            // Matches the press the ad took. The game never saw that press, so it must not see the
            // release, even if the ad has closed in between.
            if (e.button.button == SDL_BUTTON_LEFT && adHeld_) {
                adHeld_ = false;
                break;
            }
            input_->Handle(e); // a release always goes through, so nothing stays held under an ad
            break;
        case SDL_KEYUP: input_->Handle(e); break;
        default:
            // A full-screen ad takes the pointer: the game under it gets no drags.
            if (!AdOverlay::Covering() || e.type == SDL_MOUSEMOTION) input_->Handle(e);
            break;
        }
    }
}

// Runs once while opening and again on each size change. A drawable 1080 pixels wide gives 480
// dpi, which is 3 pixels to a unit; a width of 0 counts as 1 so the density stays above zero.
void Desktop::Resized() {
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    Screen::SetResolution(w, h);
    // A phone-like density: the screen is 360 density-independent units across, as ads and sizes expect.
    Screen::SetDpi(160.f * static_cast<float>(std::max(1, w)) / 360.f);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(window_->handle()), &ww, &wh);
    // A window 800 units wide with a 1600 pixel drawable gives 2. A zero width falls back to 1
    // instead of dividing by it.
    pixelScale_ = ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.f;
    if (input_) {
        // The key map scales mouse positions itself, so it needs the same factor as ToPixels.
        input_->pixelScale = pixelScale_;
        input_->Resized(w, h);
    }
}

Vector2 Desktop::ToPixels(int x, int y) const {
    return {static_cast<float>(x) * pixelScale_, static_cast<float>(y) * pixelScale_};
}

namespace {
// Uses local time to the second, so two shots within one second get the same name.
std::string TimestampedName() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "ninefold-%Y%m%d-%H%M%S.png", &tm);
    return buf;
}
} // namespace

void Desktop::AfterRender() {
    if (keyShot_) {
        keyShot_ = false;
        std::error_code ec;
        const std::string folder = screenshotFolder.empty() ? "." : screenshotFolder;
        // The error code keeps this from throwing. If the folder can't be made, writing the file
        // fails below and that is what gets reported.
        std::filesystem::create_directories(folder, ec);
        PixelImage img;
        const std::string path = folder + "/" + TimestampedName();
        // This text stands when Capture fails, as Capture gives no reason; WritePng puts in its
        // own.
        std::string error = "cannot read the frame back";
        if (backend_->Capture(img) && WritePng(path, img, &error))
            Debug::Log("Screenshot saved to {0}", path);
        else
            Debug::LogProblem("Screenshot: {0}", error); // the player asked for it: say why there is none
    }
    // The small margin forgives rounding: ten steps of 0.1 add up to just under 1, and a shot set
    // for 1 is still taken on that frame.
    if (pending_ && world_.time().unscaledTime + 1e-9 >= pending_->at) {
        // Taken out of the member first, so `done` may call ScreenshotAt again without its new
        // request being lost.
        const auto p = std::move(pending_);
        PixelImage img;
        std::string error = "cannot read the frame back";
        const bool ok = backend_->Capture(img) && WritePng(p->path, img, &error);
        if (p->done) p->done(ok, ok ? std::string() : error);
    }
}

} // namespace engine
