#pragma once
#include "framework/core/process/GraphicAlphaProcess.h"

namespace framework {

// Fades a graphic from opaque (or its current alpha) to clear (or a given end).
class FadeInProcess : public FadeProcess<1.f, 0.f> {
public:
    using FadeProcess::FadeProcess;
};

} // namespace framework
