#pragma once
#include "engine/core/World.h"
#include "engine/services/ServiceTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Holds service completions until they are due, then hands them to the main-thread queue (in the frame's
// early phase, so they run in that frame's pump). One per World: nothing scheduled outlives it.
class ServiceTimers final : public WorldSystem {
public:
    explicit ServiceTimers(World& world);
    ~ServiceTimers() override;

    void Schedule(Delay delay, std::function<void()> fn);
    std::size_t pending() const { return items_.size(); }

private:
    struct Item {
        int dueFrame;
        double dueTime;
        std::function<void()> fn;
    };
    void PostDue();

    World& world_;
    int hook_;
    std::vector<Item> items_;
};

// A service's handle on the timers: completions scheduled through it are dropped once it is gone, so a
// service swapped out (or destroyed with its World) never calls back from the grave.
class ServiceDelivery {
public:
    ServiceDelivery() : alive_(std::make_shared<bool>(true)) {}
    ServiceDelivery(const ServiceDelivery&) = delete;
    ServiceDelivery& operator=(const ServiceDelivery&) = delete;

    void Later(std::function<void()> fn, Delay delay = {});
    // Delivered `times` times: the first after `delay`, each further one on the frame after the previous.
    void Repeated(std::function<void()> fn, Delay delay, int times);

private:
    std::shared_ptr<bool> alive_;
};

} // namespace engine
