#pragma once
#include "framework/core/process/GraphicAlphaProcess.h"

namespace framework {

// Fades a graphic from clear (or its current alpha) to opaque (or a given end).
class FadeOutProcess : public FadeProcess<0.f, 1.f> {
public:
    using FadeProcess::FadeProcess;
};

} // namespace framework
