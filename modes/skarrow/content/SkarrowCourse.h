#pragma once
#include "modes/skarrow/content/SkarrowLayout.h"

#include <vector>

namespace skarrow::layout {

// The course laid out from the sections: every walkable piece in order (pads, walks, the finish), the
// kill platforms in the path, the doors, and the links over every break between two walkable pieces.
struct CoursePlan {
    struct Block {
        float z0, z1, top;
    };
    struct Link {
        engine::Vector3 from, to;
    };
    std::vector<Piece> pieces;                  // in course order; pads marked
    std::vector<int> padPiece;                  // per checkpoint, its index in pieces
    std::vector<std::vector<int>> sectionWalks; // per section, the walks' indices in pieces
    std::vector<Block> kills;
    std::vector<engine::Vector3> doors; // centres
    std::vector<Link> links;
    Piece finish{};
    float lowest = 0, highest = 0;
};

const CoursePlan& Course();

// A piece's top centre in the world.
engine::Vector3 TopCentre(const Piece& p);

} // namespace skarrow::layout
