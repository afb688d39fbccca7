/*
 * Holds one bot name, as an element of a name list.
 */
#pragma once
#include <string>

namespace shell {

struct NameAiCollection {
    std::string name;
};

} // namespace shell
