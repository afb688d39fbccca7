#pragma once
#include "framework/core/process/CountDownProcess.h"

namespace framework {

// The same countdown; on iOS it holds while paused, elsewhere the pause flag has no effect.
class CountDownProcessPause : public CountDownProcess {
public:
    using CountDownProcess::CountDownProcess;

    void Update(float dt) override;
    void Pause(bool isPause) override { isPaused = isPause; }

    bool isPaused = false;
};

} // namespace framework
