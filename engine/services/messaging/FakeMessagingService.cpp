/*
 * Records handler registration and removal in `script`, and uses the same `script` to schedule
 * deliveries through PushHandlers.
 */
#include "engine/services/messaging/FakeMessagingService.h"

namespace engine {

int FakeMessagingService::AddTokenReceivedHandler(TokenHandler handler) {
    script.Call("AddTokenReceivedHandler");
    return handlers_.AddToken(std::move(handler));
}

int FakeMessagingService::AddMessageReceivedHandler(MessageHandler handler) {
    script.Call("AddMessageReceivedHandler");
    return handlers_.AddMessage(std::move(handler));
}

void FakeMessagingService::RemoveHandler(int id) {
    // The id is recorded even when no handler has it.
    script.Call("RemoveHandler", id);
    handlers_.Remove(id);
}

void FakeMessagingService::DeliverToken(std::string token, Delay delay) {
    // The callback owns the token, but handlers are looked up only when it runs, so one removed
    // before then is not called.
    script.Later([this, token = std::move(token)] { handlers_.RaiseToken(token); }, delay);
}

void FakeMessagingService::DeliverMessage(PushMessage message, Delay delay) {
    script.Later([this, message = std::move(message)] { handlers_.RaiseMessage(message); }, delay);
}

} // namespace engine
