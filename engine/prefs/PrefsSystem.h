#pragma once
#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"

#include <memory>
#include <string>

namespace engine {

// The World's preferences store: the file "prefs.db" in the World's data directory, or an in-memory store
// when the World has none (tests, by default). Created on first use; saved and closed with the World.
class PrefsSystem final : public WorldSystem {
public:
    static constexpr const char* kFileName = "prefs.db";

    explicit PrefsSystem(World& world);
    ~PrefsSystem() override;

    PrefsStore& store() { return *store_; }
    // Closes the current store (saving it) and opens the one for `dataDir` ("" for memory).
    void Reopen(const std::string& dataDir);
    static std::string PathFor(const std::string& dataDir);

private:
    std::unique_ptr<PrefsStore> store_;
};

} // namespace engine
