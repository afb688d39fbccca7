#pragma once
// A flat four-wide bounding-volume tree over the physics world's Bullet objects, for ray queries:
// contiguous nodes holding their four children's boxes side by side (tested in one go), walked nearest
// first so that a closest-hit ray touches few of them. Objects that join wait in a short list tried one by
// one until the next rebuild; moved objects are refitted before the next query. Internal to engine/physics.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace engine::physics_detail {

class QueryTree {
public:
    // `slot` lives in the caller's entry; the tree keeps it pointing at the object's item.
    void Insert(const btCollisionObject* obj, int* slot);
    void Remove(int* slot);
    void MarkMoved(const int* slot);
    // Brings bounds and structure up to date; called before each query.
    void Update();

    // Calls fn(obj) for every object whose bounds the ray (unit `dir`) enters before `maxT`, nearer
    // boxes first. fn may lower maxT to prune what lies further.
    template <class Fn> void Ray(const btVector3& from, const btVector3& dir, float& maxT, Fn&& fn);

private:
    struct Item {
        const btCollisionObject* obj; // null once removed
        int* slot;
        btVector3 min, max;
        bool moved;
    };
    // Children: >= 0 a node, < 0 the item ~child; unused slots have no bit in `used`.
    struct alignas(16) Node {
        float minX[4], minY[4], minZ[4], maxX[4], maxY[4], maxZ[4];
        int child[4];
        int used;
    };
    struct Pending {
        int child;
        float t;
    };

    void Rebuild();
    void Bounds(Item& item) const;
    void SetChildBox(Node& n, int k, const btVector3& mn, const btVector3& mx);
    void NodeBounds(const Node& n, btVector3& mn, btVector3& mx) const;
    // Entry distances of the ray into the four boxes; returns the bits of those it enters before maxT.
    static int Enter4(const Node& n, const float* o, const float* inv, float maxT, float* t);

    std::vector<Item> items_; // [0, treeItems_) are in the tree, the rest loose
    std::vector<Node> nodes_;
    std::vector<int> movedItems_;
    std::vector<Pending> stack_;
    int treeItems_ = 0;
    int dead_ = 0;
    int refits_ = 0;
};

inline int QueryTree::Enter4(const Node& n, const float* o, const float* inv, float maxT, float* t) {
#if defined(__SSE2__)
    const __m128 ox = _mm_set1_ps(o[0]), oy = _mm_set1_ps(o[1]), oz = _mm_set1_ps(o[2]);
    const __m128 ix = _mm_set1_ps(inv[0]), iy = _mm_set1_ps(inv[1]), iz = _mm_set1_ps(inv[2]);
    const __m128 ax = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(n.minX), ox), ix);
    const __m128 bx = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(n.maxX), ox), ix);
    const __m128 ay = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(n.minY), oy), iy);
    const __m128 by = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(n.maxY), oy), iy);
    const __m128 az = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(n.minZ), oz), iz);
    const __m128 bz = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(n.maxZ), oz), iz);
    const __m128 nearT = _mm_max_ps(_mm_max_ps(_mm_min_ps(ax, bx), _mm_min_ps(ay, by)),
                                    _mm_max_ps(_mm_min_ps(az, bz), _mm_setzero_ps()));
    const __m128 farT = _mm_min_ps(_mm_min_ps(_mm_max_ps(ax, bx), _mm_max_ps(ay, by)),
                                   _mm_min_ps(_mm_max_ps(az, bz), _mm_set1_ps(maxT)));
    _mm_storeu_ps(t, nearT);
    return _mm_movemask_ps(_mm_cmple_ps(nearT, farT)) & n.used;
#else
    int hits = 0;
    for (int k = 0; k < 4; ++k) {
        const float mn[3] = {n.minX[k], n.minY[k], n.minZ[k]}, mx[3] = {n.maxX[k], n.maxY[k], n.maxZ[k]};
        float t0 = 0.f, t1 = maxT;
        for (int a = 0; a < 3; ++a) {
            float p = (mn[a] - o[a]) * inv[a], q = (mx[a] - o[a]) * inv[a];
            if (p > q) std::swap(p, q);
            t0 = std::max(t0, p);
            t1 = std::min(t1, q);
        }
        t[k] = t0;
        if (t0 <= t1) hits |= 1 << k;
    }
    return hits & n.used;
#endif
}

template <class Fn> void QueryTree::Ray(const btVector3& from, const btVector3& dir, float& maxT, Fn&& fn) {
    const float o[3] = {from.x(), from.y(), from.z()};
    float inv[3];
    for (int i = 0; i < 3; ++i) inv[i] = dir[i] == 0.f ? 1e30f : 1.f / dir[i];
    // Loose items first: they are few.
    for (std::size_t i = static_cast<std::size_t>(treeItems_); i < items_.size(); ++i) {
        const Item& it = items_[i];
        if (!it.obj) continue;
        float t0 = 0.f, t1 = maxT;
        for (int a = 0; a < 3; ++a) {
            float p = (it.min[a] - o[a]) * inv[a], q = (it.max[a] - o[a]) * inv[a];
            if (p > q) std::swap(p, q);
            t0 = p > t0 ? p : t0;
            t1 = q < t1 ? q : t1;
        }
        if (t0 <= t1) fn(it.obj);
    }
    if (nodes_.empty()) return;
    // Sized at rebuild for the deepest path: each level leaves at most three siblings behind.
    Pending* stack = stack_.data();
    int top = 0;
    stack[top++] = {0, 0.f};
    while (top > 0) {
        const Pending p = stack[--top];
        if (p.t > maxT) continue;
        if (p.child < 0) {
            if (const btCollisionObject* obj = items_[static_cast<std::size_t>(~p.child)].obj) fn(obj);
            continue;
        }
        const Node& n = nodes_[static_cast<std::size_t>(p.child)];
        float t[4];
        int hits = Enter4(n, o, inv, maxT, t);
        // Push the farthest first so the nearest comes off the stack next.
        Pending found[4];
        int count = 0;
        for (int k = 0; k < 4; ++k) {
            if (!(hits >> k & 1)) continue;
            int j = count++;
            while (j > 0 && found[j - 1].t < t[k]) {
                found[j] = found[j - 1];
                --j;
            }
            found[j] = {n.child[k], t[k]};
        }
        for (int k = 0; k < count; ++k) stack[top++] = found[k];
    }
}

} // namespace engine::physics_detail
