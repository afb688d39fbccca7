/*
 * Makes up tokens and passes them, and messages sent by scripts, to PushHandlers through delayed
 * callbacks. The callbacks read token_ when they run, not when they are scheduled.
 */
#include "engine/services/messaging/SimulatedMessagingService.h"

#include "engine/core/World.h"

#include <fmt/format.h>

#include <random>

namespace engine {

SimulatedMessagingService::SimulatedMessagingService() {
    token_ = NewToken();
}

// The counter rises before use, so successive tokens get different seeds.
std::string SimulatedMessagingService::NewToken() {
    // Seeded from the World, so a seeded run sees the same tokens; the shared random source stays untouched.
    std::mt19937_64 rng(World::Current().options().seed * 0x9E3779B97F4A7C15ull + ++counter_);
    return fmt::format("sim-{:016x}{:016x}", rng(), rng());
}

int SimulatedMessagingService::AddTokenReceivedHandler(TokenHandler handler) {
    const int id = handlers_.AddToken(std::move(handler));
    // Captures the id, so a handler removed in the meantime gets nothing, and a refresh before
    // delivery means it gets the new token.
    delivery_.Later([this, id] { handlers_.RaiseTokenTo(id, token_); }, Delay::Seconds(tokenSeconds));
    return id;
}

int SimulatedMessagingService::AddMessageReceivedHandler(MessageHandler handler) {
    return handlers_.AddMessage(std::move(handler));
}

void SimulatedMessagingService::SimulateMessage(PushMessage message) {
    delivery_.Later([this, message = std::move(message)] { handlers_.RaiseMessage(message); });
}

void SimulatedMessagingService::SimulateTokenRefresh() {
    // Replaced at once; handlers hear of it later.
    token_ = NewToken();
    delivery_.Later([this] { handlers_.RaiseToken(token_); });
}

} // namespace engine
