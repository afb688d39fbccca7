#pragma once
#include "framework/core/ITickable.h"

#include "engine/core/Behaviour.h"

namespace framework {

// Component base of things ticked by the TickManager: registered from the moment it is enabled until it
// is disabled. Overrides of the two registration hooks call the base first.
class TickableBehaviour : public engine::Behaviour, public ITickable {
public:
    virtual void OnTickableDisabled() override;
    virtual void OnTickableEnabled() override;
    virtual void OnTickableUpdated(float /*dt*/) override {}
    virtual void OnTickableFixedUpdated(float /*dt*/) override {}
    // The same id for every tickable component: they all tick as one group, in the order of enabling.
    virtual int GetId() override;
    void SetListIndex(int index) override { listIndex = index; }
    int GetListIndex() override { return listIndex; }

    bool added() const { return isAdded; }

protected:
    void InternalEnable() override { OnTickableEnabled(); }
    void InternalDisable() override { OnTickableDisabled(); }
    void InternalDestroy() override;

private:
    bool isAdded = false;
    int listIndex = -1;
};

} // namespace framework
