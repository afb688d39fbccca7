/*
 * Owns one baked Detour mesh with its query object and answers lookups on it. References found by
 * FindNearest can be passed to AreaOf, FlagsOf and LinkOf, while AppendTriangulation copies out
 * the ground surface. An off-mesh polygon leads to its authored link through the user id stored at
 * bake time, which indexes links_, so that vector must keep its order. SetLinkActivated changes
 * polygon flags in place, with no new bake.
 */
#include "engine/nav/NavMeshData.h"

namespace engine {

namespace {
// Size of the node pool for path searches; a search that runs out of nodes gives a partial path.
constexpr int kQueryNodes = 8192;

// Collects the polygon whose nearest point is closest in 3D (Detour's own nearest search favours the
// polygon under the point, which is not what a sampling radius means).
class NearestQuery final : public dtPolyQuery {
public:
    NearestQuery(const dtNavMeshQuery& q, const float* center) : query_(q), center_(center) {}
    // May be called several times in one search with batches of polygons that passed the filter,
    // so the best result carries over between calls. On a tie the first one found stays.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float pt[3];
            bool over = false;
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, pt, &over))) continue;
            const float d = dtVdistSqr(pt, center_);
            if (d < bestDistSq) {
                bestDistSq = d;
                best = refs[i];
                dtVcopy(bestPoint, pt);
            }
        }
    }
    dtPolyRef best = 0;
    float bestPoint[3] = {0, 0, 0};
    float bestDistSq = 3.4e38f;

private:
    const dtNavMeshQuery& query_;
    const float* center_;
};
} // namespace

NavMeshData::NavMeshData(dtNavMesh* mesh, NavMeshBuildSettings settings, std::vector<Link> links)
    : mesh_(mesh), query_(dtAllocNavMeshQuery()), settings_(settings), links_(std::move(links)) {
    query_->init(mesh_, kQueryNodes);
}

NavMeshData::~NavMeshData() {
    // The query holds a pointer to the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

bool NavMeshData::FindNearest(const Vector3& p, const Vector3& halfExtents, const dtQueryFilter& filter,
                              dtPolyRef& ref, Vector3& point, float& distanceSq) const {
    NearestQuery q(*query_, DtVec(p));
    // A search can succeed and find nothing, which leaves best at 0. The output arguments are then
    // left untouched.
    if (dtStatusFailed(query_->queryPolygons(DtVec(p), DtVec(halfExtents), &filter, &q)) || !q.best)
        return false;
    ref = q.best;
    point = Vector3(q.bestPoint[0], q.bestPoint[1], q.bestPoint[2]);
    distanceSq = q.bestDistSq;
    return true;
}

unsigned short NavMeshData::FlagsOf(dtPolyRef ref) const {
    unsigned short flags = 0;
    mesh_->getPolyFlags(ref, &flags);
    return flags;
}

int NavMeshData::AreaOf(dtPolyRef ref) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh_->getTileAndPolyByRef(ref, &tile, &poly))) return 0;
    // A link polygon may carry a cost area in place of its own, so its area comes from the link
    // table.
    if (poly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
        const Link* l = LinkOf(ref);
        return l ? l->area : 0;
    }
    return poly->getArea() - 1; // the bake stores area + 1 (0 is Recast's "not walkable")
}

const NavMeshData::Link* NavMeshData::LinkOf(dtPolyRef ref) const {
    const dtOffMeshConnection* con = mesh_->getOffMeshConnectionByRef(ref);
    if (!con || con->userId >= links_.size()) return nullptr;
    return &links_[con->userId];
}

void NavMeshData::SetLinkActivated(std::size_t index, bool on) {
    if (index >= links_.size() || !links_[index].poly) return;
    // Uses the same bit as the bake: area 2 gives 4 when on. With 0, no include mask matches and
    // queries skip the link.
    mesh_->setPolyFlags(links_[index].poly, on ? static_cast<unsigned short>(1u << links_[index].area) : 0);
}

void NavMeshData::AppendTriangulation(NavMeshTriangulation& out) const {
    const dtNavMesh& m = *mesh_;
    for (int t = 0; t < m.getMaxTiles(); ++t) {
        const dtMeshTile* tile = m.getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Link polygons have no detail mesh to read triangles from.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            const dtPolyDetail& pd = tile->detailMeshes[p];
            const int area = poly.getArea() - 1;
            for (int j = 0; j < pd.triCount; ++j) {
                // Four bytes per detail triangle: three corner indices and a flag byte.
                const unsigned char* tri = &tile->detailTris[(pd.triBase + j) * 4];
                for (int k = 0; k < 3; ++k) {
                    // Indices below vertCount are polygon corners, the rest detail vertices: with
                    // 5 corners, index 7 is the detail vertex at vertBase + 2.
                    const float* v = tri[k] < poly.vertCount
                                         ? &tile->verts[poly.verts[tri[k]] * 3]
                                         : &tile->detailVerts[(pd.vertBase + tri[k] - poly.vertCount) * 3];
                    // Taken before the vertex is added, so it equals the new slot even if out
                    // already held data. Corners are not shared between triangles.
                    out.indices.push_back(static_cast<int>(out.vertices.size()));
                    out.vertices.emplace_back(v[0], v[1], v[2]);
                }
                out.areas.push_back(area);
            }
        }
    }
}

} // namespace engine
