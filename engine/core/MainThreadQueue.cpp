/*
 * Collects callbacks under a mutex until Pump takes the whole batch and runs it in posting order.
 */
#include "engine/core/MainThreadQueue.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
} // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(fn));
}

void MainThreadQueue::Pump() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_queue);
    }
    // The lock is already released here; a callback that calls Post would otherwise block on the
    // mutex its own thread holds.
    for (auto& fn : batch) fn();
}

std::size_t MainThreadQueue::pending() {
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

} // namespace engine
