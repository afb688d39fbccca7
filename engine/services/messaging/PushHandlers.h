#pragma once
#include "engine/services/messaging/MessagingService.h"

#include <vector>

namespace engine {

// The token and message handlers a messaging service holds, with one id space for both kinds.
class PushHandlers {
public:
    int AddToken(MessagingService::TokenHandler h);
    int AddMessage(MessagingService::MessageHandler h);
    void Remove(int id);
    void RaiseToken(const std::string& token);
    // Only to the handler with that id, if it is still there.
    void RaiseTokenTo(int id, const std::string& token);
    void RaiseMessage(const PushMessage& message);

private:
    struct Entry {
        int id;
        MessagingService::TokenHandler token;
        MessagingService::MessageHandler message;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

} // namespace engine
