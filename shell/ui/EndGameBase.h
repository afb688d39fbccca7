#pragma once
#include "framework/ui/BaseUI.h"

namespace shell {

// The base of a mode's end-of-round panels: SetInfo shows the panel, Close does nothing.
class EndGameBase : public framework::BaseUI {
public:
    virtual void SetInfo() { Show(); }
    virtual void Close() {}
};

} // namespace shell
