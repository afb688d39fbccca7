#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {

struct PushMessage {
    std::string from;
    std::string messageId;
    std::string notificationTitle;
    std::string notificationBody;
    std::map<std::string, std::string> data;
};

// Push messaging: the device token and incoming messages, delivered to handlers on later frames.
// A token is a secret: it is never written to the log.
class MessagingService {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage&)>;
    virtual ~MessagingService() = default;

    // A new token handler also receives the current token, if there is one, on a later frame.
    virtual int AddTokenReceivedHandler(TokenHandler handler) = 0;
    virtual int AddMessageReceivedHandler(MessageHandler handler) = 0;
    virtual void RemoveHandler(int id) = 0;
};

} // namespace engine
