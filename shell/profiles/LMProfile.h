#pragma once

namespace shell::LavaMode {

// Key holder of the lava mode's save.
struct Profile {
    static constexpr const char* Level = "lvm_lv";
};

// The lava mode's save: the 1-based number of the map chosen last ("LM_Map_" + Level).
class LMProfile {
public:
    static constexpr int kMapCount = 8;

    LMProfile();
    void Save() const;

    int Level = 1;
};

} // namespace shell::LavaMode
