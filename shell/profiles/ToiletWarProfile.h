#pragma once

namespace shell::_marrowkin {

// The toilet war's save: the level and whether the first camera-man ally and the first heal box are
// still free.
class ToiletWarProfile {
public:
    struct ToiletWarProfileParamater {
        static constexpr const char* CurrentLevel = "TWLevel";
        static constexpr const char* CameramanFree = "TWCmaMFree";
        static constexpr const char* FruitHealthFree = "TWFHFree";
    };

    ToiletWarProfile();
    void Save() const;

    // Uses the free offer when there is one (and saves); false when it was used already.
    bool UseCameraMan();
    bool UseFruitHealth();
    bool CheckCameraManFree() const { return CameramanFree; }
    bool CheckFruitHealthFree() const { return FruitHealthFree; }

    int currentLevel = 1;
    bool CameramanFree = true;
    bool FruitHealthFree = true;
};

} // namespace shell::_marrowkin
