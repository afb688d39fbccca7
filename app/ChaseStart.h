#pragma once
#include <string>

namespace app {

// --chase-map: once the hub is up, the chase round on the chosen map starts from it (the map selection's
// Play, through the chase's link). Asked once a frame until it has started.
class ChaseStart {
public:
    explicit ChaseStart(int mapNumber) : map_(mapNumber) {}
    // False with a message when the map has no content in this build.
    static bool Check(int mapNumber, std::string& error);
    void Frame();

private:
    int map_;
    bool started_ = false;
    int hubFrames_ = 0;
};

} // namespace app
