#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace prison::Fennick_reskin {

// The checkpoint popup's authored texts (assets/prison/popup.json): message templates with "(n)" and
// "(100-n)" placeholders, and the progress percentage shown for each checkpoint ID.
struct PopupData {
    static constexpr const char* kFile = "../prison/popup.json"; // beside the shell's assets

    std::vector<std::string> sentences;
    std::vector<float> percent;

    static PopupData Load(std::string_view file = kFile);
};

} // namespace prison::Fennick_reskin
