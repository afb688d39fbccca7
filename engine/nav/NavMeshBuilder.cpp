/*
 * Turns world-space triangles and authored links into a finished Detour mesh. Build checks the
 * settings, has Prepare tag triangles by slope and area, lays a tile grid over the bounds, and
 * lets worker threads run BuildTile into separate result slots. After the workers have joined, one
 * thread adds the tiles in index order and then reads back which links were connected. The
 * prepared geometry, link arrays and config are shared read-only by the workers. Areas are stored
 * shifted by one, because Recast reserves 0 for unwalkable, while polygon flags use the unshifted
 * bit.
 */
#include "engine/nav/NavMeshBuilder.h"

#include "engine/core/Log.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

namespace engine {

namespace {

constexpr int kVertsPerPoly = 6;
constexpr int kDefaultTileVoxels = 128;

struct Prepared {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas; // Recast areas: our area + 1, or RC_NULL_AREA
    std::vector<float> triBounds;     // minx, minz, maxx, maxz per triangle
    float bmin[3], bmax[3];
    int skipped = 0;
};

// Parallel arrays in the layout Detour reads: six floats per link in verts, one entry per link in
// the others. BuildTile hands out raw pointers into them, so they must outlive the tile builds.
struct LinkArrays {
    std::vector<float> verts, rads;
    std::vector<unsigned char> dirs, areas;
    std::vector<unsigned short> flags;
    std::vector<unsigned int> ids;
};

// The data is allocated by Detour and belongs to the holder until addTile takes it over; null
// means the tile produced no mesh.
struct TileResult {
    unsigned char* data = nullptr;
    int size = 0;
};

int ClampArea(int a) {
    return std::clamp(a, 0, NavMeshBuilder::kMaxAreas - 1);
}

// Needs three valid vertex indices per entry of g.areas. If no triangle is usable, bmin stays
// above bmax, which Build tests for.
Prepared Prepare(const NavMeshBuildGeometry& g, float slopeDeg) {
    Prepared p;
    p.verts.reserve(g.vertices.size() * 3);
    for (const Vector3& v : g.vertices)
        p.verts.insert(p.verts.end(), {v.x, v.y, v.z});
    p.tris = g.indices;
    // A face passes when the vertical share of its normal exceeds this cosine: a 45 degree limit
    // gives about 0.707, so a 30 degree face (0.866) passes and a 60 degree one (0.5) fails.
    const float walkableY = std::cos(slopeDeg * Mathf::Deg2Rad);
    const std::size_t nt = g.areas.size();
    p.areas.resize(nt);
    p.triBounds.resize(nt * 4);
    for (int k = 0; k < 3; ++k) {
        p.bmin[k] = std::numeric_limits<float>::max();
        p.bmax[k] = -std::numeric_limits<float>::max();
    }
    for (std::size_t t = 0; t < nt; ++t) {
        const Vector3& a = g.vertices[g.indices[t * 3]];
        const Vector3& b = g.vertices[g.indices[t * 3 + 1]];
        const Vector3& c = g.vertices[g.indices[t * 3 + 2]];
        const Vector3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        const int area = ClampArea(g.areas[t]);
        if (!std::isfinite(len)) {
            // A broken transform or vertex: leave the triangle out (flagged unwalkable, bounds untouched).
            ++p.skipped;
            p.areas[t] = RC_NULL_AREA;
            p.triBounds[t * 4] = p.triBounds[t * 4 + 1] =
                std::numeric_limits<float>::infinity(); // overlaps no tile
            p.triBounds[t * 4 + 2] = p.triBounds[t * 4 + 3] = -std::numeric_limits<float>::infinity();
            continue;
        }
        // The absolute value makes winding irrelevant. The length test comes before the division,
        // so a triangle without area is unwalkable instead of dividing by zero. Unwalkable
        // triangles stay in the list because they still block space.
        const bool walkable =
            area != NavMeshBuilder::kNotWalkable && len > 1e-12f && std::abs(n.y) / len > walkableY;
        p.areas[t] = walkable ? static_cast<unsigned char>(area + 1) : RC_NULL_AREA;
        const Vector3 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
        p.triBounds[t * 4] = lo.x;
        p.triBounds[t * 4 + 1] = lo.z;
        p.triBounds[t * 4 + 2] = hi.x;
        p.triBounds[t * 4 + 3] = hi.z;
        for (int k = 0; k < 3; ++k) {
            p.bmin[k] = std::min(p.bmin[k], (&lo.x)[k]);
            p.bmax[k] = std::max(p.bmax[k], (&hi.x)[k]);
        }
    }
    return p;
}

LinkArrays PrepareLinks(const std::vector<NavMeshBuildLink>& links, float radius) {
    LinkArrays a;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const NavMeshBuildLink& l = links[i];
        const int area = ClampArea(l.area);
        a.verts.insert(a.verts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
        // Twice the radius: the mesh is eroded by one radius, so an end placed at an edge still reaches it.
        a.rads.push_back(radius * 2.f);
        a.dirs.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        // A cost area is stored as given, without the shift, so the stored value need not reveal
        // the link's own area; NavMeshData::AreaOf reads that from the link table instead.
        a.areas.push_back(static_cast<unsigned char>(l.costArea >= 0 ? l.costArea : area + 1));
        // Area 2 gives flag 4. A link that is switched off gets 0, which matches no include mask,
        // so queries pass it by while it stays in the mesh.
        a.flags.push_back(l.activated ? static_cast<unsigned short>(1u << area) : 0);
        // The id is the index into the input list; Build uses it to find the link's table entry
        // again.
        a.ids.push_back(static_cast<unsigned int>(i));
    }
    return a;
}

// Frees Recast's intermediate structures on every exit path of a tile build.
struct TileScratch {
    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    ~TileScratch() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// Runs the Recast stages for one tile and returns Detour data the caller must free or hand on. An
// empty tile and a failed stage both give a null result. Called from several threads, so it writes
// to nothing shared.
TileResult BuildTile(const rcConfig& base, const Prepared& in, const LinkArrays& links, int tx, int tz,
                     const float* tileBmin, const float* tileBmax) {
    rcContext ctx(false);
    rcConfig cfg = base;
    rcVcopy(cfg.bmin, tileBmin);
    rcVcopy(cfg.bmax, tileBmax);
    // The tile is voxelised with a margin, so that erosion and regions at its edge take the
    // neighbours' geometry into account. With 128 voxels and a border of 5 the field is 138 wide.
    const float pad = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] -= pad;
    cfg.bmin[2] -= pad;
    cfg.bmax[0] += pad;
    cfg.bmax[2] += pad;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    const std::size_t nt = in.areas.size();
    for (std::size_t t = 0; t < nt; ++t) {
        const float* b = &in.triBounds[t * 4];
        // Tests overlap in x and z only, with touching edges counted in. Vertices are not
        // filtered, so the kept indices stay valid against the full vertex array.
        if (b[0] > cfg.bmax[0] || b[2] < cfg.bmin[0] || b[1] > cfg.bmax[2] || b[3] < cfg.bmin[2]) continue;
        tris.insert(tris.end(), in.tris.begin() + static_cast<std::ptrdiff_t>(t * 3),
                    in.tris.begin() + static_cast<std::ptrdiff_t>(t * 3 + 3));
        areas.push_back(in.areas[t]);
    }
    if (areas.empty()) return {};

    TileScratch s;
    if (!s.hf || !s.chf || !s.cset || !s.pmesh || !s.dmesh) return {};
    if (!rcCreateHeightfield(&ctx, *s.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};
    if (!rcRasterizeTriangles(&ctx, in.verts.data(), static_cast<int>(in.verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(areas.size()), *s.hf, cfg.walkableClimb))
        return {};
    // These filters change span areas, so they must run before the compact heightfield is built
    // from them. The low obstacle filter goes first because it can make spans walkable again that
    // the ledge filter has ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.hf);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.hf, *s.chf)) return {};
    if (s.chf->spanCount == 0) return {};
    // Pulls the walkable area back from walls and drops by the agent radius, so a path can treat
    // the agent as a point. It has to precede the distance field and regions, which are built from
    // what is left.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.chf)) return {};
    if (!rcBuildDistanceField(&ctx, *s.chf)) return {};
    if (!rcBuildRegions(&ctx, *s.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};
    if (!rcBuildContours(&ctx, *s.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.cset)) return {};
    if (s.cset->nconts == 0) return {};
    if (!rcBuildPolyMesh(&ctx, *s.cset, cfg.maxVertsPerPoly, *s.pmesh)) return {};
    if (s.pmesh->npolys == 0) return {};
    if (!rcBuildPolyMeshDetail(&ctx, *s.pmesh, *s.chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *s.dmesh))
        return {};

    rcPolyMesh& pm = *s.pmesh;
    // Undoes the area shift to get the flag bit: a stored area of 1 becomes area 0 and flag 1.
    for (int i = 0; i < pm.npolys; ++i) {
        const int area = pm.areas[i] == RC_NULL_AREA ? 0 : pm.areas[i] - 1;
        pm.flags[i] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams p{};
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = s.dmesh->meshes;
    p.detailVerts = s.dmesh->verts;
    p.detailVertsCount = s.dmesh->nverts;
    p.detailTris = s.dmesh->tris;
    p.detailTriCount = s.dmesh->ntris;
    // Detour keeps the links whose start lies in this tile.
    p.offMeshConVerts = links.verts.data();
    p.offMeshConRad = links.rads.data();
    p.offMeshConDir = links.dirs.data();
    p.offMeshConAreas = links.areas.data();
    p.offMeshConFlags = links.flags.data();
    p.offMeshConUserID = links.ids.data();
    p.offMeshConCount = static_cast<int>(links.ids.size());
    p.tileX = tx;
    p.tileY = tz;
    p.tileLayer = 0;
    // Taken from the polygon mesh and not from cfg, whose bounds still include the border; Recast
    // removes that margin when it builds the contours.
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    // Converts the voxel counts back to world units, so the tile carries the rounded agent size it
    // was really built with.
    p.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
    p.walkableRadius = static_cast<float>(cfg.walkableRadius) * cfg.cs;
    p.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    TileResult r;
    // Detour copies the inputs into one new block, so the scratch structures can be freed on
    // return.
    if (!dtCreateNavMeshData(&p, &r.data, &r.size)) return {};
    return r;
}

// Counts the connections of a link polygon: two means both ends found the mesh.
bool LinkConnected(const dtNavMesh& mesh, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly))) return false;
    int n = 0;
    for (unsigned int i = poly->firstLink; i != DT_NULL_LINK; i = tile->links[i].next)
        ++n;
    return n >= 2;
}

} // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshBuildSettings& s,
                                                   const NavMeshBuildGeometry& geometry,
                                                   const std::vector<NavMeshBuildLink>& links,
                                                   std::string& error) {
    if (geometry.triangleCount() == 0) {
        error = "no geometry to bake";
        return nullptr;
    }
    if (s.agentRadius <= 0 || s.agentHeight <= 0 || s.agentClimb < 0 || s.agentSlope <= 0 ||
        s.agentSlope >= 90) {
        error = "agent radius and height must be positive and the slope between 0 and 90 degrees";
        return nullptr;
    }
    const Prepared in = Prepare(geometry, s.agentSlope);
    if (in.skipped > 0)
        Debug::LogWarning("Navigation bake left out {0} triangles with non-finite corners", in.skipped);
    if (in.bmin[0] > in.bmax[0]) {
        error = "no usable geometry to bake";
        return nullptr;
    }

    rcConfig cfg{};
    // With no voxel size given, the agent radius spans about three voxels.
    cfg.cs = s.voxelSize > 0 ? s.voxelSize : s.agentRadius / 3.f;
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Rounding favours clearance: height and radius go up, climb goes down. With 0.25 voxels
    // (0.125 high), a height of 2 gives 16, a climb of 0.4 gives 3 and a radius of 0.5 gives 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are converted from square world units to cells: at 0.25 voxels, 2 becomes 32 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.tileSize = s.tileSize > 0 ? s.tileSize : kDefaultTileVoxels;
    // The border must be wider than the erosion radius, or the artificial edge of the field would
    // eat into the tile itself.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.detailSampleDist = cfg.cs * 6.f;
    cfg.detailSampleMaxError = cfg.ch;

    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    // At least one tile, even for geometry with no extent on an axis. A width of 70 with 32-unit
    // tiles gives 3.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((in.bmax[0] - in.bmin[0]) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((in.bmax[2] - in.bmin[2]) / tileWorld)));
    const int tileCount = tilesX * tilesZ;
    // Bits needed to number the tiles: 12 tiles need 4, which leaves 18 bits for polygons. Beyond
    // 14 bits a tile would have fewer than 256 polygon slots.
    const int tileBits = std::max(1, static_cast<int>(std::ceil(std::log2(static_cast<double>(tileCount)))));
    if (tileBits > 14) {
        error = "the area is too large for the voxel size (raise the voxel or tile size)";
        return nullptr;
    }
    // Tile and polygon indices share 22 bits of a 32-bit reference; Detour's init fails unless at
    // least 10 remain for the salt.
    const int polyBits = 22 - tileBits;

    dtNavMeshParams mp{};
    rcVcopy(mp.orig, in.bmin);
    mp.tileWidth = tileWorld;
    mp.tileHeight = tileWorld;
    mp.maxTiles = 1 << tileBits;
    mp.maxPolys = 1 << polyBits;
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(&mp))) {
        dtFreeNavMesh(mesh);
        error = "could not set up the mesh";
        return nullptr;
    }

    const LinkArrays linkArrays = PrepareLinks(links, s.agentRadius);
    // Sized before the threads start and never resized, so each worker writes its own slot without
    // a lock.
    std::vector<TileResult> results(static_cast<std::size_t>(tileCount));
    auto buildOne = [&](int i) {
        // Tiles are numbered row by row along x: with 3 per row, index 7 is tx 1, tz 2. The height
        // range is that of the whole geometry.
        const int tx = i % tilesX, tz = i / tilesX;
        const float tmin[3] = {in.bmin[0] + tx * tileWorld, in.bmin[1], in.bmin[2] + tz * tileWorld};
        const float tmax[3] = {in.bmin[0] + (tx + 1) * tileWorld, in.bmax[1],
                               in.bmin[2] + (tz + 1) * tileWorld};
        results[static_cast<std::size_t>(i)] = BuildTile(cfg, in, linkArrays, tx, tz, tmin, tmax);
    };
    // hardware_concurrency may report 0, which the clamp turns into one worker.
    const int workers = std::min<int>(
        tileCount, std::clamp<int>(static_cast<int>(std::thread::hardware_concurrency()), 1, 8));
    if (workers <= 1) {
        for (int i = 0; i < tileCount; ++i)
            buildOne(i);
    } else {
        // Workers draw the next index from a shared counter, so a slow tile does not hold up the
        // rest.
        std::atomic<int> next{0};
        std::vector<std::thread> pool;
        for (int w = 0; w < workers; ++w)
            pool.emplace_back([&] {
                for (int i = next++; i < tileCount; i = next++)
                    buildOne(i);
            });
        for (auto& t : pool)
            t.join();
    }

    // Adding tiles links them to their neighbours inside the mesh, so it is done by one thread
    // after the joins.
    int added = 0;
    for (TileResult& r : results) {
        if (!r.data) continue;
        // On success the mesh owns the data and frees it with the tile; on failure ownership stays
        // here.
        if (dtStatusFailed(mesh->addTile(r.data, r.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(r.data);
            continue;
        }
        ++added;
    }
    if (added == 0) {
        dtFreeNavMesh(mesh);
        error = "nothing walkable (check the agent size and slope against the geometry)";
        return nullptr;
    }

    // Same order as the input links. An entry whose link was kept by no tile retains poly 0 and
    // connected false.
    std::vector<NavMeshData::Link> table(links.size());
    for (std::size_t i = 0; i < links.size(); ++i) {
        table[i].link = links[i].link;
        table[i].area = ClampArea(links[i].area);
    }
    // Has to wait until the tiles are in, because a link's end may lie in a different tile from
    // its start.
    const dtNavMesh& cm = *mesh;
    for (int t = 0; t < cm.getMaxTiles(); ++t) {
        const dtMeshTile* tile = cm.getTile(t);
        if (!tile || !tile->header) continue;
        const dtPolyRef base = cm.getPolyRefBase(tile);
        for (int c = 0; c < tile->header->offMeshConCount; ++c) {
            const dtOffMeshConnection& con = tile->offMeshCons[c];
            if (con.userId >= table.size()) continue;
            table[con.userId].poly = base | static_cast<dtPolyRef>(con.poly);
            table[con.userId].connected = LinkConnected(cm, table[con.userId].poly);
        }
    }
    // Ownership of the mesh passes to the NavMeshData, whose destructor frees it.
    return std::make_unique<NavMeshData>(mesh, s, std::move(table));
}

} // namespace engine
