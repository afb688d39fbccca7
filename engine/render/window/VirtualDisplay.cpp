/*
 * Gives SDL an X display on a machine without a screen, by running Xvfb as a child process and
 * pointing DISPLAY at it. A display that SDL can already open is used as it is. The object owns
 * the server, so keep it until SDL is done with the display; destroying it stops the child and
 * restores DISPLAY, which the whole process shares.
 */
#include "engine/render/window/VirtualDisplay.h"

#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(std::string& error, int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return nullptr;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The child inherits the write end of the pipe across exec under the same number, so passing
    // the number as text is enough.
    const std::string fd = std::to_string(fds[1]);
    const pid_t pid = fork();
    if (pid < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return nullptr;
    }
    if (pid == 0) {
        close(fds[0]);
        // Quiet: the server's own chatter is of no use to a test log.
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // Reached only if execlp failed. _exit leaves out the exit handlers and buffered output
        // copied from the parent.
        _exit(127);
    }
    // With the parent's copy closed, the read below sees the end of the pipe if the server dies.
    close(fds[1]);
    // From here on the object owns the child, so an early return stops it too.
    std::unique_ptr<VirtualDisplay> d(new VirtualDisplay());
    d->pid_ = pid;
    // Xvfb writes its display number to the pipe once it accepts clients.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        // Waits at most 100 ms at a time, so an exited child is noticed long before the deadline.
        if (poll(&p, 1, 100) > 0) {
            char buf[32];
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            // The number may come in pieces: "9" and then "9\n" make 99. The newline marks its
            // end.
            number.append(buf, static_cast<std::size_t>(n));
            if (number.find('\n') != std::string::npos) break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // The child has been waited for, so its id may be reused; -1 keeps the destructor from
            // signalling it.
            d->pid_ = -1;
            break;
        }
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) {
        error = d->pid_ < 0 ? "Xvfb is not installed or exited at once" : "Xvfb did not start in time";
        return nullptr;
    }
    d->display_ = ":" + number;
    if (const char* prev = std::getenv("DISPLAY")) {
        d->hadPrevious_ = true;
        d->previous_ = prev;
    }
    setenv("DISPLAY", d->display_.c_str(), 1);
    return d;
}

// `keep` is left alone when the existing display works, so true doesn't mean that it holds a
// server.
bool VirtualDisplay::Ensure(std::unique_ptr<VirtualDisplay>& keep, std::string& error) {
    if (const char* d = std::getenv("DISPLAY"); d && *d) {
        // Probe the existing display with SDL itself: that is what will draw on it.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            // Undoes the probe, so the real start of SDL video begins afresh.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return true;
        }
    }
    keep = Start(error);
    return keep != nullptr;
}

VirtualDisplay::~VirtualDisplay() {
    // The test matters because kill with -1 would signal every process it may reach. Waiting
    // afterwards leaves no zombie behind.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    if (hadPrevious_) setenv("DISPLAY", previous_.c_str(), 1);
    else unsetenv("DISPLAY");
}

} // namespace engine
