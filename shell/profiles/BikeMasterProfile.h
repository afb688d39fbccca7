#pragma once

namespace shell {

// The bike course's save: the last checkpoint reached.
class BikeMasterProfile {
public:
    struct BikeProfileKeys {
        static constexpr const char* check_point = "c_p";
    };

    BikeMasterProfile();
    void Save() const;
    // Back to checkpoint 0 (announced, not saved).
    void Reset();

    int checkPoint = 0;
};

} // namespace shell
