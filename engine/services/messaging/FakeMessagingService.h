#pragma once
#include "engine/services/FakeScript.h"
#include "engine/services/messaging/MessagingService.h"
#include "engine/services/messaging/PushHandlers.h"

namespace engine {

// Push messaging for tests: handler calls are recorded in `script`; tokens and messages arrive only when
// the test sends them, on a later frame (or after `delay`).
class FakeMessagingService final : public MessagingService {
public:
    FakeScript script;

    int AddTokenReceivedHandler(TokenHandler handler) override;
    int AddMessageReceivedHandler(MessageHandler handler) override;
    void RemoveHandler(int id) override;

    void DeliverToken(std::string token, Delay delay = {});
    void DeliverMessage(PushMessage message, Delay delay = {});

private:
    PushHandlers handlers_;
};

} // namespace engine
