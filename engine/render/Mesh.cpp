/*
 * Builds the primitive shapes, computes bounds and normals, and picks a coarser mesh for small
 * sizes on screen. The shapes come from a few generators that append vertices and indices to a
 * mesh, after which Build measures the result. The first request for a primitive builds the whole
 * shared set and links the round shapes to their coarser levels. ForPixelRadius later follows
 * those links, using a radius that callers derive from the bounds.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

// Grows from the present box, and a default box is the point at the origin: adding (4, 0, 0) to it
// gives centre x 2 and extent x 2, not a box at 4.
void Bounds::Encapsulate(const Vector3& p) {
    const Vector3 lo = glm::min(min(), p), hi = glm::max(max(), p);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

// Points exactly on a face count as inside.
bool Bounds::Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

// The id ties this object to its GPU copy and is released by the destructor; copying is disabled
// so that no two meshes share one.
Mesh::Mesh() : id_(gpu::NextResourceId()) {}
Mesh::~Mesh() { gpu::ReleaseMesh(id_); }

// Call this after moving vertices, because culling and detail choice use the stored values. It
// leaves version() unchanged; Apply() signals the new data.
void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        radius_ = 0;
        return;
    }
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.center = (lo + hi) * 0.5f;
    bounds_.extents = (hi - lo) * 0.5f;
    float r2 = 0;
    // The centre must be final before distances are measured. For the unit cube the farthest
    // corner is sqrt(0.75), about 0.87, from the centre. Comparing squares needs just one root at
    // the end.
    for (const Vector3& v : vertices) r2 = std::max(r2, glm::dot(v - bounds_.center, v - bounds_.center));
    radius_ = std::sqrt(r2);
}

// Vertices shared by several triangles get a blended normal, while duplicated corners keep a hard
// edge. Indices must be below the vertex count; an incomplete triangle at the end is ignored.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Left unnormalized on purpose: its length is twice the triangle's area, so larger faces
        // weigh more in the sum.
        const Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = Normalized(n);
}

namespace {
// Triangles are wound so that the cross product (b - a) x (c - a) points out of the surface.
void AddQuad(Mesh& m, Vector3 origin, Vector3 du, Vector3 dv, Vector3 normal) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const Vector3 corners[4] = {origin, origin + du, origin + du + dv, origin + dv};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back(corners[i]);
        m.normals.push_back(normal);
        m.uv.push_back(uvs[i]);
    }
    // The order of du and dv need not suit the normal: when their cross product points the other
    // way, the second index order flips both triangles.
    const bool outward = glm::dot(glm::cross(du, dv), normal) > 0;
    if (outward) m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else m.triangles.insert(m.triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

std::shared_ptr<Mesh> MakeCube() {
    auto m = std::make_shared<Mesh>();
    m->name = "Cube";
    const Vector3 axes[3] = {Vec3::right, Vec3::up, Vec3::forward};
    for (int a = 0; a < 3; ++a)
        for (float s : {1.f, -1.f}) {
            const Vector3 n = axes[a] * s;
            // Taking the next two axes in cyclic order makes u x v equal the positive axis, so the
            // three negative faces use AddQuad's flipped order. Six faces give 24 vertices and 36
            // indices.
            const Vector3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            AddQuad(*m, n * 0.5f - u * 0.5f - v * 0.5f, u, v, n);
        }
    return m;
}

// Needs at least one cell, as the step divides by the count. Ten cells make 11 x 11 = 121 shared
// vertices and 200 triangles.
std::shared_ptr<Mesh> MakePlane(float size, int cells) {
    auto m = std::make_shared<Mesh>();
    m->name = "Plane";
    const float step = size / cells;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            m->vertices.emplace_back(-size / 2 + x * step, 0, -size / 2 + z * step);
            m->normals.push_back(Vec3::up);
            // Both coordinates run against the axes: the corner at -x, -z has uv (1, 1) and the
            // opposite one (0, 0).
            m->uv.emplace_back(1.f - static_cast<float>(x) / cells, 1.f - static_cast<float>(z) / cells);
        }
    const std::uint32_t row = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cells); ++z)
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cells); ++x) {
            const std::uint32_t i = z * row + x;
            // (+z) x (+x) = +y: out of the top face.
            m->triangles.insert(m->triangles.end(), {i, i + row, i + row + 1, i, i + row + 1, i + 1});
        }
    return m;
}

std::shared_ptr<Mesh> MakeQuad() {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    AddQuad(*m, {-0.5f, -0.5f, 0}, Vec3::right, Vec3::up, Vec3::back);
    return m;
}

// A surface of revolution around y: `profile` gives (radius, y) pairs from bottom to top.
std::shared_ptr<Mesh> Revolve(const std::vector<Vector2>& profile, const std::vector<Vector3>& profileNormals,
                              int segments) {
    auto m = std::make_shared<Mesh>();
    const auto rings = static_cast<std::uint32_t>(profile.size());
    for (std::uint32_t r = 0; r < rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.f * Mathf::PI * s / segments;
            const float c = std::cos(a), sn = std::sin(a);
            m->vertices.emplace_back(profile[r].x * c, profile[r].y, profile[r].x * sn);
            const Vector3 pn = profileNormals[r];
            m->normals.push_back(Normalized({pn.x * c, pn.y, pn.x * sn}));
            m->uv.emplace_back(static_cast<float>(s) / segments, static_cast<float>(r) / (rings - 1));
        }
    const auto cols = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r + 1 < rings; ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t i = r * cols + s;
            // up x round (angle runs from +x towards +z) points out of the surface.
            m->triangles.insert(m->triangles.end(), {i, i + cols + 1, i + 1, i, i + cols, i + cols + 1});
        }
    return m;
}

// The rim gets vertices of its own, so the cap's flat normal does not mix with the side's. The uv
// circle touches the edges of the texture square.
void AddCap(Mesh& m, float y, float radius, bool up, int segments) {
    const auto centre = static_cast<std::uint32_t>(m.vertices.size());
    const Vector3 n = up ? Vec3::up : Vec3::down;
    m.vertices.emplace_back(0, y, 0);
    m.normals.push_back(n);
    m.uv.emplace_back(0.5f, 0.5f);
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.f * Mathf::PI * s / segments;
        m.vertices.emplace_back(radius * std::cos(a), y, radius * std::sin(a));
        m.normals.push_back(n);
        m.uv.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        const std::uint32_t a = centre + 1 + s, b = a + 1;
        // Angle runs from +x towards +z; (+x) x (+z) = -y.
        if (up) m.triangles.insert(m.triangles.end(), {centre, b, a});
        else m.triangles.insert(m.triangles.end(), {centre, a, b});
    }
}

// A capsule needs an even stack count so that one ring falls on the equator. With 16 stacks the
// ring at i = 8 is split, giving 18 rings; radius 0.5 and half cylinder 0.5 then span y from -1 to
// 1.
std::shared_ptr<Mesh> MakeSphereLike(float radius, float halfCylinder, int segments, int stacks) {
    std::vector<Vector2> profile;
    std::vector<Vector3> normals;
    // Lower hemisphere, then the upper one raised by the cylinder part (capsule) or not (sphere).
    for (int i = 0; i <= stacks; ++i) {
        const float phi = -Mathf::PI / 2 + Mathf::PI * i / stacks;
        const float y = radius * std::sin(phi) + (phi > 0 ? halfCylinder : phi < 0 ? -halfCylinder : 0.f);
        profile.emplace_back(radius * std::cos(phi), y);
        normals.emplace_back(std::cos(phi), std::sin(phi), 0);
        if (halfCylinder > 0 && i * 2 == stacks) {
            // Split the equator into the two ends of the straight part.
            profile.back().y = -halfCylinder;
            profile.emplace_back(radius, halfCylinder);
            normals.emplace_back(1, 0, 0);
        }
    }
    auto m = Revolve(profile, normals, segments);
    return m;
}

std::shared_ptr<Mesh> MakeCylinder(int segments) {
    auto m = Revolve({{0.5f, -1.f}, {0.5f, 1.f}}, {{1, 0, 0}, {1, 0, 0}}, segments);
    AddCap(*m, 1.f, 0.5f, true, segments);
    AddCap(*m, -1.f, 0.5f, false, segments);
    return m;
}

// Detail levels of the round primitives: segments around, and rings for the sphere and capsule ends.
struct Detail {
    int segments, rings;
};
constexpr Detail kDetail[3] = {{24, 16}, {14, 10}, {8, 6}};

// level indexes kDetail directly and must be 0 to 2. The cube, plane and quad ignore it.
std::shared_ptr<Mesh> Build(PrimitiveType type, int level) {
    const Detail d = kDetail[level];
    std::shared_ptr<Mesh> m;
    switch (type) {
    case PrimitiveType::Cube: m = MakeCube(); break;
    case PrimitiveType::Plane: m = MakePlane(10.f, 10); break;
    case PrimitiveType::Quad: m = MakeQuad(); break;
    case PrimitiveType::Sphere: m = MakeSphereLike(0.5f, 0.f, d.segments, d.rings); m->name = "Sphere"; break;
    // Clearing the lowest bit keeps the ring count even, as the equator split requires.
    case PrimitiveType::Capsule: m = MakeSphereLike(0.5f, 0.5f, d.segments, d.rings & ~1); m->name = "Capsule"; break;
    case PrimitiveType::Cylinder: m = MakeCylinder(d.segments); m->name = "Cylinder"; break;
    }
    m->RecalculateBounds();
    return m;
}
} // namespace

namespace {
using PrimitiveSet = std::array<std::array<std::shared_ptr<Mesh>, 3>, 6>;
// The static is filled once, on first use, and holds the meshes from then on. That keeps the raw
// detail-level pointers valid.
const PrimitiveSet& Primitives() {
    static const PrimitiveSet set = [] {
        PrimitiveSet a;
        for (int i = 0; i < 6; ++i) {
            const auto type = static_cast<PrimitiveType>(i);
            const bool round = type == PrimitiveType::Sphere || type == PrimitiveType::Capsule ||
                               type == PrimitiveType::Cylinder;
            auto& levels = a[static_cast<std::size_t>(i)];
            // Level 0 comes first because shapes with flat faces reuse that mesh for the other two
            // levels.
            for (int l = 0; l < 3; ++l) levels[static_cast<std::size_t>(l)] = round || l == 0 ? Build(type, l) : levels[0];
            if (round) levels[0]->SetDetailLevels(levels[1].get(), levels[2].get());
        }
        return a;
    }();
    return set;
}
} // namespace

const std::shared_ptr<Mesh>& Mesh::Primitive(PrimitiveType type) {
    // The enum value is the row index, so the enum and the six rows built above must stay in step.
    return Primitives()[static_cast<std::size_t>(type)][0];
}

const std::shared_ptr<Mesh>& Mesh::Primitive(PrimitiveType type, int level) {
    return Primitives()[static_cast<std::size_t>(type)][static_cast<std::size_t>(std::clamp(level, 0, 2))];
}

// The coarsest level is tested first, since a size below 20 is also below 60. For a sphere, 10 px
// picks the coarsest level, 40 px the middle one, and exactly 60 px the full mesh.
const Mesh* Mesh::ForPixelRadius(float pixels) const {
    // Round shapes lose little below these sizes: a 14-sided sphere under 60 px, an 8-sided one under 20 px.
    if (pixels < 20.f && lods_[1]) return lods_[1];
    if (pixels < 60.f && lods_[0]) return lods_[0];
    return this;
}

} // namespace engine
