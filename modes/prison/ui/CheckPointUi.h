#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace prison::Fennick_reskin {

// The checkpoint popup (UI/Canvas/checkPointUi): opened by a reached checkpoint, it freezes the player
// under a progress message until its button.
class CheckPointUi : public framework::BaseUI {
public:
    static constexpr const char* kPlacement = "check_point_completed";

    engine::Ref<engine::Text> txMessage;
    engine::Ref<engine::Button> btnActivateCheckPoint;
    bool isTrigger = false;             // open
    std::vector<std::string> sentences; // "(n)" and "(100-n)" stand for the progress and what is left
    std::vector<float> percent;         // by checkpoint ID

    void Start() override;
    void SetInfo();
    void Close();

    // The message for checkpoint `c` from `sentence`; false when `c` has no percentage.
    static bool Message(const std::string& sentence, const std::vector<float>& percent, int c,
                        std::string& out);
};

} // namespace prison::Fennick_reskin
