#pragma once

namespace framework {

class UIBackground;

// What a panel asks of the UI manager above it: a dimming background while it is visible.
class IUiManager {
public:
    virtual ~IUiManager() = default;
    virtual void InitBackgroundQueue(int initCount) = 0;
    // An idle background (the queue grows when none is idle); null when the manager keeps none.
    virtual UIBackground* GetBackgroundPanel() = 0;
    virtual void HideBackgroundPanel(UIBackground* bg, bool instantAction) = 0;
};

} // namespace framework
