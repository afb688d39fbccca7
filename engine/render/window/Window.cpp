/*
 * Opens an SDL window with a GL context and owns both until it is destroyed. Open chooses the
 * video driver, refuses one that draws only to memory unless the options allow it, then creates
 * the window and its context. The other methods pass the stored window pointer to SDL, so they
 * rely on Open having succeeded.
 */
#include "engine/render/window/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine {

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string& error) {
    // With no Wayland session the Wayland probe only prints a complaint about XDG_RUNTIME_DIR; a driver
    // chosen in SDL_VIDEODRIVER still wins over this hint.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as no session. The hint has to be in place before the video
    // subsystem starts, since SDL picks its driver then.
    if (!wayland || !*wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen,dummy");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drawing into memory; a player would see nothing, for ever.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (!o.offscreen && (name == "offscreen" || name == "dummy")) {
        // No Window object exists yet whose destructor would release video, so it is done by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display to open a window on (DISPLAY is " +
                std::string(std::getenv("DISPLAY") ? "'" + std::string(std::getenv("DISPLAY")) + "'"
                                                   : "not set") +
                ")";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Made before the SDL calls so that each early return below runs the destructor, which frees
    // whatever was created and quits video.
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                  flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(static_cast<SDL_Window*>(w->window_));
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    // The swap interval belongs to the current context, so this has to follow context creation.
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    return w;
}

Window::~Window() {
    // The context goes before the window it was made for, and video goes last.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Gives pixels, not window units: on a high-DPI display at scale 2, a 540x960 window can report
// 1080x1920.
void Window::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width, &height);
}

void Window::Swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(static_cast<SDL_Window*>(window_), title.c_str()); }

unsigned Window::id() const { return SDL_GetWindowID(static_cast<SDL_Window*>(window_)); }

} // namespace engine
