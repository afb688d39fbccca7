#pragma once
// Course tools of debug builds only: teleport buttons, the debug console's options and a log test.
#ifndef NDEBUG
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace prison::Fennick_reskin {

// Two on-screen buttons that step the player back and forth over the checkpoints' positions.
class ToolsCheat : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> currentTele;
    int indexTele = 0;
    engine::Ref<engine::Button> btnPreviousTele, btnNextTele;

    void Start() override;
    void Previous();
    void Next();

private:
    void MoveTo(int index);
};

// The debug console's options.
struct SROptions {
    static void NextCheckPoint();
    static void BackCheckPoint();
    static void NoAds() {}
};

class TestDebug : public engine::Behaviour {
public:
    void DebugLogTest();
};

} // namespace prison::Fennick_reskin
#endif
