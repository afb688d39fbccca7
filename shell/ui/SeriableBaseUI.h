#pragma once
#include "framework/ui/BaseUI.h"

namespace shell {

// The panel base of panels with keyed authored data (the home screen's cards, the shop's tabs). Without
// an inspector it is the same protocol as BaseUI.
class SeriableBaseUI : public framework::BaseUI {};

} // namespace shell
