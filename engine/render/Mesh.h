#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.f; }
    void Encapsulate(const Vector3& p);
    bool Contains(const Vector3& p) const;
};

// Triangles with normals and texture coordinates. The GPU copy is refreshed when `version()` changes.
class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // The shared, read-only primitive meshes at the platform's sizes: a unit cube, a sphere of diameter 1,
    // a capsule and a cylinder 2 high and 1 wide, a 10x10 plane facing up, a unit quad facing -z.
    static const std::shared_ptr<Mesh>& Primitive(PrimitiveType type);
    // A primitive at a detail level: 0 (full) to 2 (coarsest). Boxes and flat shapes have one level.
    static const std::shared_ptr<Mesh>& Primitive(PrimitiveType type, int level);
    // The detail level to draw when the mesh covers `pixels` of radius on screen (itself without levels).
    const Mesh* ForPixelRadius(float pixels) const;
    // Coarser versions of this mesh (they must outlive it).
    void SetDetailLevels(const Mesh* coarser, const Mesh* coarsest) { lods_[0] = coarser, lods_[1] = coarsest; }

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;

    // After editing the arrays: recompute the bounds and mark the mesh for upload.
    void RecalculateBounds();
    void RecalculateNormals();
    void Apply() { ++version_; }
    const Bounds& bounds() const { return bounds_; }
    // Radius of the sphere around the bounds' centre that holds every vertex.
    float boundingRadius() const { return radius_; }

    std::uint32_t id() const { return id_; }
    std::uint32_t version() const { return version_; }

private:
    Bounds bounds_;
    float radius_ = 0;
    const Mesh* lods_[2] = {nullptr, nullptr}; // coarser levels of a primitive
    std::uint32_t id_;
    std::uint32_t version_ = 1;
};

} // namespace engine
