#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace shell::Fennick_reskin {

// A death that cannot be skipped: its one button sends the player back to the prison course's first
// checkpoint, still dead, for the mode to revive (UIManager.canNotSkipPanel).
class CanNotSkipPanel : public framework::BaseUI {
public:
    bool isTrigger = false; // nothing sets it: the panel opens every time
    engine::Ref<engine::Button> btnNoTks;

    void Start() override;
    void SetInfo();
    void Win();
    void Close();
};

} // namespace shell::Fennick_reskin
