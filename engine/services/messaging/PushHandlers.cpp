/*
 * Keeps both kinds of handler in one list in order of registration and calls them in that order.
 * Raising works on copies, so a handler may change the list.
 */
#include "engine/services/messaging/PushHandlers.h"

#include <algorithm>

namespace engine {

int PushHandlers::AddToken(MessagingService::TokenHandler h) {
    // An entry fills one function and leaves the other null, which is how the raise methods tell
    // the kinds apart.
    handlers_.push_back({nextId_, std::move(h), nullptr});
    return nextId_++;
}

int PushHandlers::AddMessage(MessagingService::MessageHandler h) {
    handlers_.push_back({nextId_, nullptr, std::move(h)});
    return nextId_++;
}

void PushHandlers::Remove(int id) {
    // An unknown id removes nothing.
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
}

// Handlers are copied out first: one may add or remove handlers while it runs.
void PushHandlers::RaiseToken(const std::string& token) {
    std::vector<MessagingService::TokenHandler> fns;
    for (const auto& e : handlers_)
        if (e.token) fns.push_back(e.token);
    // A handler removed by an earlier one in this round is still called from its copy.
    for (auto& fn : fns)
        fn(token);
}

void PushHandlers::RaiseTokenTo(int id, const std::string& token) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == handlers_.end() || !it->token) return;
    // Copied because the handler may remove its own entry while running.
    auto fn = it->token;
    fn(token);
}

void PushHandlers::RaiseMessage(const PushMessage& message) {
    std::vector<MessagingService::MessageHandler> fns;
    for (const auto& e : handlers_)
        if (e.message) fns.push_back(e.message);
    for (auto& fn : fns)
        fn(message);
}

} // namespace engine
