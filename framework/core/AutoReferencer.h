#pragma once
#include "engine/core/MonoBehaviour.h"

namespace framework {

// A generic component base with nothing of its own; kept for components that name it as their base.
template <class T> class AutoReferencer : public engine::MonoBehaviour {};

} // namespace framework
