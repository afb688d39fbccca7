#include "framework/core/TickableBehaviour.h"

#include "framework/core/TickManager.h"

#include <functional>
#include <string_view>

namespace framework {

void TickableBehaviour::OnTickableEnabled() {
    TickManager::Current().AddTickable(this);
    isAdded = true;
}

void TickableBehaviour::OnTickableDisabled() {
    if (!isAdded) return;
    if (auto manager = TickManager::Instance()) manager->RemoveTickable(this);
    isAdded = false;
}

int TickableBehaviour::GetId() {
    static const int id = static_cast<int>(std::hash<std::string_view>{}("TickableBehaviour"));
    return id;
}

void TickableBehaviour::InternalDestroy() {
    // An override that skipped the base unregistering leaves this registered; never tick a freed object.
    if (auto manager = TickManager::Instance()) manager->RemoveEverywhere(this);
}

} // namespace framework
