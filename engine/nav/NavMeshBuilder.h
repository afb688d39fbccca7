#pragma once
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Voxelises world-space triangles into a tiled Detour mesh (Recast), tiles in parallel.
class NavMeshBuilder {
public:
    static constexpr int kMaxAreas = 16; // area indices 0..15 (the query masks are 16 bits)
    static constexpr int kNotWalkable = 1;

    // Null (with `error` set) when nothing walkable came out or the input is unusable.
    static std::unique_ptr<NavMeshData> Build(const NavMeshBuildSettings& settings,
                                              const NavMeshBuildGeometry& geometry,
                                              const std::vector<NavMeshBuildLink>& links, std::string& error);
};

} // namespace engine
