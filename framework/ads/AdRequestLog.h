#pragma once
#include "framework/ads/AdsType.h"

#include "engine/core/World.h"

#include <deque>
#include <string>

namespace framework {

// The latest calls of the ads facade's Show, ShowInterNow, ShowAdsOpenFirt and Hide, per World, for state
// dumps: what was asked, where from, and whether the facade's rules let it through to the ad network.
class AdRequestLog final : public engine::WorldSystem {
public:
    static constexpr std::size_t kLimit = 100;

    struct Entry {
        std::string op;
        AdsType format = AdsType::Banner;
        std::string placement;
        bool passed = false;
        int frame = 0;
    };

    explicit AdRequestLog(engine::World& world) : world_(world) {}

    static void Record(const char* op, AdsType format, const std::string& placement, bool passed);
    // Oldest first; empty when no call was made in this World.
    static const std::deque<Entry>& Entries();

private:
    engine::World& world_;
    std::deque<Entry> entries_;
};

} // namespace framework
