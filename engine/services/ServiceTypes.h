#pragma once
#include <string>

namespace engine {

// What a service says when something did not work. Code 0 means no error.
struct ServiceError {
    int code = 0;
    std::string message;

    bool ok() const { return code == 0; }
};

// When a completion is delivered: on the frame `frames` after the call (1: the next frame) and not before
// `seconds` of real time have passed. Completions never run inside the call that started the work.
struct Delay {
    int frames = 1;
    double seconds = 0;

    static Delay Frames(int n) { return {n < 1 ? 1 : n, 0}; }
    static Delay Seconds(double s) { return {1, s}; }
};

} // namespace engine
