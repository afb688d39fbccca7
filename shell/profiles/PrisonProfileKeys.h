#pragma once

namespace shell {

// Keys of the prison course's save. Its checkpoint has a key of its own: the bike course keeps "c_p".
struct PrisonProfileKeys {
    static constexpr const char* check_point = "prison_c_p";
    static constexpr const char* weapon = "wa";
    static constexpr const char* playTime = "p_t";
    static constexpr const char* idMap = "i_m";
};

} // namespace shell
