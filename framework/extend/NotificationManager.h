#pragma once
#include "framework/core/Singleton.h"

#include "engine/services/messaging/MessagingService.h"

#include <string>

namespace framework {

// Subscribes to push messaging so that the service can deliver a device token and messages. The handlers
// do nothing with them; the token is a secret and is never logged.
class NotificationManager : public Singleton<NotificationManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{"NotificationManager", true};
    static constexpr const char* kTemplateName = "NotificationManager";
    // Registers the template under kTemplateName. Every program that includes this header runs it, so the
    // template exists before any scene asks for it by name.
    static bool RegisterTemplate();
    static inline const bool templateRegistered = RegisterTemplate();

    NotificationManager();
    ~NotificationManager() override;

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::PushMessage& message);

protected:
    void Init() override {}
    void Start() override;
};

} // namespace framework
