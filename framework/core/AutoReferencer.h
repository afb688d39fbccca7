#pragma once
#include "engine/core/Behaviour.h"

namespace framework {

// A generic component base with nothing of its own; kept for components that name it as their base.
template <class T> class AutoReferencer : public engine::Behaviour {};

} // namespace framework
