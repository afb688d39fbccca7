#pragma once
#include "engine/services/ServiceTimers.h"
#include "engine/services/messaging/MessagingService.h"
#include "engine/services/messaging/PushHandlers.h"

#include <string>

namespace engine {

// Push messaging on the device alone: a made-up token reaches each token handler shortly after it is
// added; messages arrive only when a script sends one.
class SimulatedMessagingService final : public MessagingService {
public:
    SimulatedMessagingService();

    double tokenSeconds = 0.5;

    int AddTokenReceivedHandler(TokenHandler handler) override;
    int AddMessageReceivedHandler(MessageHandler handler) override;
    void RemoveHandler(int id) override { handlers_.Remove(id); }

    // Script hooks: a message arrives, or the token changes; both are delivered on a later frame.
    void SimulateMessage(PushMessage message);
    void SimulateTokenRefresh();

private:
    std::string NewToken();

    std::string token_; // a secret: never logged
    unsigned long long counter_ = 0;
    PushHandlers handlers_;
    ServiceDelivery delivery_;
};

} // namespace engine
