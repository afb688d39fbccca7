#pragma once

namespace shell {

// The checkpoint course's save: the stage reached.
class SkarrowProfile {
public:
    struct SkarrowProfileParams {
        static constexpr const char* Level = "sk_lv";
    };

    SkarrowProfile();
    void Save() const;

    int Level = 0;
};

} // namespace shell
