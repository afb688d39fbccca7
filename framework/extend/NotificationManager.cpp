#include "framework/extend/NotificationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"

namespace framework {

bool NotificationManager::RegisterTemplate() {
    engine::Templates::Register(NotificationManager::kTemplateName,
                                [](engine::GameObject& root) { root.AddComponent<NotificationManager>(); });
    return true;
}

NotificationManager::NotificationManager() = default;
NotificationManager::~NotificationManager() = default;

// The subscriptions stay for the life of the service; each handler holds a weak handle, so one arriving
// after this manager is gone does nothing.
void NotificationManager::Start() {
    engine::MessagingService& messaging = engine::Services::Messaging();
    engine::Ref<NotificationManager> self(this);
    messaging.AddTokenReceivedHandler([self](const std::string& token) {
        if (NotificationManager* m = self.get()) m->OnTokenReceived(token);
    });
    messaging.AddMessageReceivedHandler([self](const engine::PushMessage& message) {
        if (NotificationManager* m = self.get()) m->OnMessageReceived(message);
    });
    engine::Debug::Log("NotificationManager: listening for push tokens and messages");
}

void NotificationManager::OnTokenReceived(const std::string& /*token*/) {}

void NotificationManager::OnMessageReceived(const engine::PushMessage& /*message*/) {}

} // namespace framework
