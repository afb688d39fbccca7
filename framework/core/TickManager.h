#pragma once
#include "framework/core/ITickable.h"
#include "framework/core/Singleton.h"

#include <unordered_map>
#include <vector>

namespace framework {

// One persistent component that forwards the frame and physics-step callbacks to every registered
// ITickable, group by group in the order each group first registered, members in registration order.
// The walks index the live lists: a member added during a walk is ticked later in it; removing one during
// a walk shifts the rest forward, so the member after it misses that walk.
class TickManager : public Singleton<TickManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{"UpdateManager", true};

    TickManager() { SetExecutionOrder(-4997); }

    // The registered manager; one is made (persistent) if the boot scene has not placed it yet.
    static TickManager& Current();

    void AddTickable(ITickable* t);
    void RemoveTickable(ITickable* t);
    // Drops every registration of `t` (a destroyed tickable that was registered twice).
    void RemoveEverywhere(ITickable* t);

    const std::vector<int>& keyList() const { return keyList_; }
    int CountIn(int groupId) const;

protected:
    void Init() override;
    void Update() override;
    void FixedUpdate() override;

private:
    template <class Tick> void Walk(Tick&& tick);

    std::vector<int> keyList_;
    std::unordered_map<int, std::vector<ITickable*>> tickableDict_;
};

} // namespace framework
