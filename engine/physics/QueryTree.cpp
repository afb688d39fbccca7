/*
 * Keeps the boxes of collision objects in a flat item array and builds over it the four-way tree
 * that Ray walks. Insert appends an item past the tree's range, Remove blanks one in place and
 * MarkMoved queues one, so the item indices held in leaves stay valid between rebuilds. Update
 * does the postponed work: it refits boxes bottom up or, past the limits below, has Rebuild
 * compact the array, regroup the items and rewrite the callers' slots.
 */
#include "engine/physics/QueryTree.h"

#include <algorithm>


namespace engine::physics_detail {

namespace {
// Loose items and dead ones are cheap in small numbers; past these the tree is rebuilt.
constexpr int kMaxLoose = 16;
// Refits keep the shape of the tree while bodies wander; rebuild now and then.
constexpr int kRefitsPerRebuild = 256;
// Start value for growing a box: with min at +kBig and max at -kBig, the first real box merged in
// replaces both.
constexpr float kBig = 3e38f;
} // namespace

void QueryTree::Bounds(Item& item) const {
    item.obj->getCollisionShape()->getAabb(item.obj->getWorldTransform(), item.min, item.max);
}

// The new item lies at or past treeItems_, so Ray tests it one by one until a rebuild takes it in.
// The address in `slot` must stay valid while the item lives, because Rebuild writes through it.
void QueryTree::Insert(const btCollisionObject* obj, int* slot) {
    Item it{obj, slot, {}, {}, false};
    Bounds(it);
    *slot = static_cast<int>(items_.size());
    items_.push_back(it);
}

// The item is blanked rather than erased: erasing would shift later items and break the indices in
// leaves, slots and movedItems_. A slot of -1 makes a second Remove or a late MarkMoved do
// nothing.
void QueryTree::Remove(int* slot) {
    if (*slot < 0) return;
    Item& it = items_[static_cast<std::size_t>(*slot)];
    it.obj = nullptr;
    it.slot = nullptr;
    *slot = -1;
    ++dead_;
}

void QueryTree::MarkMoved(const int* slot) {
    if (*slot < 0) return;
    Item& it = items_[static_cast<std::size_t>(*slot)];
    // The flag keeps an index from being queued twice, however often the object moves before the
    // next Update.
    if (it.moved) return;
    it.moved = true;
    movedItems_.push_back(*slot);
}

void QueryTree::SetChildBox(Node& n, int k, const btVector3& mn, const btVector3& mx) {
    n.minX[k] = mn.x();
    n.minY[k] = mn.y();
    n.minZ[k] = mn.z();
    n.maxX[k] = mx.x();
    n.maxY[k] = mx.y();
    n.maxZ[k] = mx.z();
}

void QueryTree::NodeBounds(const Node& n, btVector3& mn, btVector3& mx) const {
    mn = btVector3(kBig, kBig, kBig);
    mx = btVector3(-kBig, -kBig, -kBig);
    for (int k = 0; k < 4; ++k) {
        // Unused children hold zeros, which would stretch the box to the world origin if merged.
        if (!(n.used >> k & 1)) continue;
        mn.setMin(btVector3(n.minX[k], n.minY[k], n.minZ[k]));
        mx.setMax(btVector3(n.maxX[k], n.maxY[k], n.maxZ[k]));
    }
}

void QueryTree::Update() {
    const int loose = static_cast<int>(items_.size()) - treeItems_;
    // With 100 items, the 17th loose one or the 26th dead one triggers a rebuild; below 68 items
    // the dead limit stays at 16.
    if (loose > kMaxLoose || dead_ > std::max(kMaxLoose, static_cast<int>(items_.size()) / 4) ||
        refits_ > kRefitsPerRebuild) {
        Rebuild();
        return;
    }
    if (movedItems_.empty()) return;
    for (int i : movedItems_) {
        Item& it = items_[static_cast<std::size_t>(i)];
        it.moved = false;
        // An item removed after it was queued is still listed here, with no object left to ask for
        // bounds.
        if (it.obj) Bounds(it);
    }
    movedItems_.clear();
    // Children come after their parents: refit from the back. Removed items keep their last box.
    for (std::size_t k = nodes_.size(); k-- > 0;) {
        Node& n = nodes_[k];
        for (int c = 0; c < 4; ++c) {
            if (!(n.used >> c & 1)) continue;
            btVector3 mn, mx;
            if (n.child[c] < 0) {
                const Item& it = items_[static_cast<std::size_t>(~n.child[c])];
                mn = it.min;
                mx = it.max;
            } else {
                NodeBounds(nodes_[static_cast<std::size_t>(n.child[c])], mn, mx);
            }
            SetChildBox(n, c, mn, mx);
        }
    }
    ++refits_;
}

// Top down: each node splits its items in four by two median cuts on the widest axis of their centres.
void QueryTree::Rebuild() {
    // Compacting shifts items, so old leaf indices and slot values are stale from here; the nodes
    // are thrown away and the slots rewritten below.
    std::erase_if(items_, [](const Item& it) { return it.obj == nullptr; });
    for (Item& it : items_) {
        it.moved = false;
        Bounds(it);
    }
    movedItems_.clear();
    dead_ = 0;
    refits_ = 0;
    nodes_.clear();
    treeItems_ = static_cast<int>(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) *items_[i].slot = static_cast<int>(i);
    if (items_.empty()) return;

    auto split = [this](int begin, int end) {
        btVector3 cmn(kBig, kBig, kBig), cmx(-kBig, -kBig, -kBig);
        for (int i = begin; i < end; ++i) {
            const Item& it = items_[static_cast<std::size_t>(i)];
            const btVector3 c = (it.min + it.max) * 0.5f;
            cmn.setMin(c);
            cmx.setMax(c);
        }
        // Cutting where the centres spread most keeps the halves apart; centres are used so that
        // one huge box does not decide the axis.
        const int axis = (cmx - cmn).maxAxis();
        const int mid = (begin + end) / 2;
        // Only a partition around mid is needed, not a full sort, so each cut takes linear time on
        // average.
        std::nth_element(items_.begin() + begin, items_.begin() + mid, items_.begin() + end,
                         [axis](const Item& a, const Item& b) {
                             // Compares min + max, twice the centre; leaving out the halving does
                             // not change the order.
                             return a.min[axis] + a.max[axis] < b.min[axis] + b.max[axis];
                         });
        return mid;
    };
    struct Task {
        int node, begin, end, depth;
    };
    std::vector<Task> tasks{{0, 0, treeItems_, 1}};
    int depth = 1;
    nodes_.reserve(items_.size() / 2 + 2);
    nodes_.push_back({});
    while (!tasks.empty()) {
        const Task t = tasks.back();
        tasks.pop_back();
        depth = std::max(depth, t.depth);
        int cuts[5] = {t.begin, t.begin, t.begin, t.begin, t.end};
        const int count = t.end - t.begin;
        if (count <= 4) {
            // One item per child, clamped at the end: items 10 to 12 give cuts 10, 11, 12, 13, 13,
            // so the fourth child is empty.
            for (int k = 0; k <= 4; ++k) cuts[k] = std::min(t.begin + k, t.end);
        } else {
            // The middle cut comes first because the other two split its halves. Range 0 to 10
            // gives cuts 0, 2, 5, 7, 10, so the children get 2, 3, 2 and 3 items.
            cuts[2] = split(t.begin, t.end);
            cuts[1] = split(t.begin, cuts[2]);
            cuts[3] = split(cuts[2], t.end);
        }
        // Filled as a local copy and stored at the end, since the push_back below may reallocate
        // nodes_ and would leave a reference dangling.
        Node n{};
        for (int k = 0; k < 4; ++k) {
            const int b = cuts[k], e = cuts[k + 1];
            if (e <= b) continue;
            n.used |= 1 << k;
            if (e - b == 1) {
                const Item& it = items_[static_cast<std::size_t>(b)];
                // The complement keeps leaves negative even for item 0, which becomes -1 and
                // cannot be confused with node 0.
                n.child[k] = ~b;
                SetChildBox(n, k, it.min, it.max);
                continue;
            }
            btVector3 mn(kBig, kBig, kBig), mx(-kBig, -kBig, -kBig);
            for (int i = b; i < e; ++i) {
                mn.setMin(items_[static_cast<std::size_t>(i)].min);
                mx.setMax(items_[static_cast<std::size_t>(i)].max);
            }
            SetChildBox(n, k, mn, mx);
            // The child's index is taken before its placeholder is pushed, so it is always greater
            // than its parent's; the refit in Update relies on that.
            n.child[k] = static_cast<int>(nodes_.size());
            nodes_.push_back({});
            tasks.push_back({n.child[k], b, e, t.depth + 1});
        }
        nodes_[static_cast<std::size_t>(t.node)] = n;
    }
    // Ray pops one entry and pushes at most four, a net gain of three per level, so 3 * depth + 1
    // entries are enough. Ray does no bounds check of its own.
    stack_.assign(static_cast<std::size_t>(3 * depth + 5), Pending{});
    // nth_element moved the items: point every slot at its item again.
    for (std::size_t i = 0; i < items_.size(); ++i) *items_[i].slot = static_cast<int>(i);
}

} // namespace engine::physics_detail
