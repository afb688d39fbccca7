/*
 * Keeps tickables in lists by group id and drives them from the component's frame and physics
 * callbacks. The key list holds the order in which groups first registered, because the map has no
 * dependable order of its own. An emptied group stays in both containers, so it keeps its place
 * when members return.
 */
#include "framework/core/TickManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace framework {

TickManager& TickManager::Current() {
    if (auto manager = Instance()) return *manager;
    TickManager* made = engine::GameObject::Create("TickManager")->AddComponent<TickManager>();
    return *made;
}

void TickManager::Init() {
    // Sized once so that registration never grows them during play.
    keyList_.reserve(1000);
    tickableDict_.reserve(1000);
}

void TickManager::AddTickable(ITickable* t) {
    // The id must stay the same while registered, or RemoveTickable looks in the wrong group.
    const int key = t->GetId();
    auto it = tickableDict_.find(key);
    if (it == tickableDict_.end()) {
        it = tickableDict_.emplace(key, std::vector<ITickable*>()).first;
        it->second.reserve(500);
        keyList_.push_back(key);
    }
    it->second.push_back(t);
    t->SetListIndex(static_cast<int>(it->second.size()) - 1);
}

// Searches by pointer, since erasing shifts later members without renumbering their list index.
// Only the first match goes, so a tickable added twice stays in once.
void TickManager::RemoveTickable(ITickable* t) {
    auto it = tickableDict_.find(t->GetId());
    if (it == tickableDict_.end()) return;
    auto& list = it->second;
    if (auto pos = std::find(list.begin(), list.end(), t); pos != list.end()) list.erase(pos);
}

void TickManager::RemoveEverywhere(ITickable* t) {
    for (auto& [key, list] : tickableDict_)
        std::erase(list, t);
}

int TickManager::CountIn(int groupId) const {
    auto it = tickableDict_.find(groupId);
    return it == tickableDict_.end() ? 0 : static_cast<int>(it->second.size());
}

// Both walks index the live containers, re-reading their lengths at every step.
template <class Tick> void TickManager::Walk(Tick&& tick) {
    for (std::size_t i = 0; i < keyList_.size(); ++i) {
        auto it = tickableDict_.find(keyList_[i]);
        if (it == tickableDict_.end()) continue;
        std::vector<ITickable*>& list = it->second; // map nodes stay put when groups are added mid-walk
        // A tick may register a member and make the vector reallocate, which would leave an
        // iterator dangling; an index stays usable.
        for (std::size_t j = 0; j < list.size(); ++j)
            tick(list[j]);
    }
}

void TickManager::Update() {
    Walk([](ITickable* t) { t->OnTickableUpdated(engine::Time::deltaTime()); });
}

void TickManager::FixedUpdate() {
    Walk([](ITickable* t) { t->OnTickableFixedUpdated(engine::Time::fixedDeltaTime()); });
}

} // namespace framework
