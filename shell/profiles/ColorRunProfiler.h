#pragma once
#include <string>

namespace shell {

// The colour run's save: the number of track wins.
class ColorRunProfiler {
public:
    ColorRunProfiler();
    void Save() const;

    int Level = 0;
    std::string k_Level = "crLevel";
};

} // namespace shell
