/*
 * Stores each transform's local position, rotation and scale, and derives world values by walking
 * up the parents on every call, with no cached matrix. World setters convert their input into the
 * parent's space and store the local result. The setters end in MarkChanged(), which stamps the
 * whole subtree so that a change can be noticed by comparing stamps. SetParent() moves a transform
 * between its parent's child list and the World's scene roots, then sends the notifications.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {
// Shared by all transforms and only counted up, so a higher stamp means a later change.
std::uint64_t g_changeCounter = 0;

// Equals translation * rotation * scale; scaling the rotation's columns saves two matrix products.
// With s.x = 2 the first column doubles.
Matrix4x4 TRS(const Vector3& p, const Quaternion& r, const Vector3& s) {
    Matrix4x4 m = glm::mat4_cast(r);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(p, 1.f);
    return m;
}
} // namespace

std::uint64_t Transform::lastChangeStamp() { return g_changeCounter; }

void Transform::MarkChanged() {
    // One stamp serves the whole subtree, because moving a parent changes the world values of its
    // descendants too.
    const std::uint64_t stamp = ++g_changeCounter;
    changeStamp_ = stamp;
    if (children_.empty()) return; // the common case (bodies writing back each step) allocates nothing
    // Iterative: deep hierarchies must not blow the stack.
    std::vector<Transform*> stack(children_.begin(), children_.end());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->changeStamp_ = stamp;
        for (Transform* c : t->children_) stack.push_back(c);
    }
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = TRS(localPosition_, localRotation_, localScale_);
    // Each parent multiplies from the left, so a point passes through the nearest parent first and
    // the root last.
    for (const Transform* p = parent_; p; p = p->parent_) m = TRS(p->localPosition_, p->localRotation_, p->localScale_) * m;
    return m;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    // The parent's matrix is enough, since a transform's own rotation and scale don't move its
    // origin.
    return Vector3(parent_->localToWorldMatrix() * Vector4(localPosition_, 1.f));
}

void Transform::SetPosition(const Vector3& p) {
    // Under an unrotated, unscaled parent at x = 10, world x = 12 is stored as 2. The inverse
    // exists only while the scales above are nonzero.
    localPosition_ = parent_ ? Vector3(glm::inverse(parent_->localToWorldMatrix()) * Vector4(p, 1.f)) : p;
    MarkChanged();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Multiplies rotations alone, so parent scales have no effect on the result.
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

void Transform::SetRotation(const Quaternion& q) {
    // World is parent * local, so local is inverse(parent) * world. Normalizing keeps rounding
    // errors from building up over repeated turns.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    MarkChanged();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = parent_ ? Vector3(glm::inverse(parent_->localToWorldMatrix()) * Vector4(p, 1.f)) : p;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    // A single mark covers both values; calling the two setters would walk the subtree twice.
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkChanged();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies axis by axis and ignores rotation, so it is only an approximation when a rotated
    // child sits under an unevenly scaled parent.
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.f));
}
// The 0 in w drops the translation, while rotation and scale still apply.
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.f)); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0.f));
}

void Transform::Translate(const Vector3& d, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    const Quaternion e = Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * e);
    else SetRotation(e * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self) SetLocalRotation(localRotation_ * AngleAxis(degrees, axis));
    else SetRotation(AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = AngleAxis(degrees, axis);
    // Turns the offset from the pivot as well as the object: an offset of (2, 0, 0) turned 180
    // degrees about y becomes (-2, 0, 0).
    SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 d = target - position();
    // A target within a millionth of a unit gives no usable direction, so the rotation stays as it
    // is.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    // A cycle would make the walks up the parents loop forever.
    if (p && (p == this || p->IsChildOf(this))) {
        Debug::LogError("Cannot parent '{0}' under its own descendant", gameObject()->name);
        return;
    }
    World& w = World::Current();
    GameObject* go = gameObject();
    const int oldScene = go->sceneHandle_;
    // World values are read before the links change, because the getters walk the current parents.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();

    if (parent_) std::erase(parent_->children_, this);
    else w.RemoveFromScene(go);
    parent_ = p;
    if (p) p->children_.push_back(this);
    if (worldPositionStays) {
        if (p) {
            localPosition_ = Vector3(glm::inverse(p->localToWorldMatrix()) * Vector4(wp, 1.f));
            localRotation_ = glm::normalize(glm::inverse(p->rotation()) * wr);
            const Vector3 ps = p->lossyScale();
            // Undoes the product in lossyScale(): world 6 under a parent scale of 2 becomes local
            // 3. A zero parent axis gives 0 instead of a division by zero.
            localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0};
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    if (!p) w.AddToScene(go);
    parentChangeKeptWorld_ = worldPositionStays;
    MarkChanged();
    w.OnParentChanged(go, oldScene); // a new root keeps the scene it had
    OnTransformParentChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Takes one name per slash: "Arm/Hand" finds Arm among the direct children, then Hand under it.
// The first live match is final, so a second Arm is not tried if the first has no Hand. An empty
// path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part && !c->gameObject()->IsDestroyRequested()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    if (auto* s = World::Current().scene(gameObject()->sceneHandle_)) {
        // An object not found in the list gets the list's size as its index.
        auto it = std::find(s->roots.begin(), s->roots.end(), gameObject());
        return static_cast<int>(it - s->roots.begin());
    }
    return 0;
}

// Clamps after erasing, so the index is the final position: moving A to 2 in [A, B, C] gives [B,
// C, A].
template <class V, class T> static void MoveWithin(V& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) MoveWithin(parent_->children_, this, index);
    else if (auto* s = World::Current().scene(gameObject()->sceneHandle_)) MoveWithin(s->roots, gameObject(), index);
    // Reordering scene roots notifies nobody here, as there is no parent to tell.
    if (parent_) parent_->OnHierarchyChanged();
}

// The huge index is clamped to the end by MoveWithin().
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    // Iterates over a copy, because SetParent() erases each child from children_.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

// Takes over the old transform's values, sibling position and children. This transform should have
// no links of its own yet, since they are overwritten without being undone. No stamp is raised and
// the World isn't notified.
void Transform::AdoptFrom(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    parent_ = old.parent_;
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
    children_ = std::move(old.children_);
    for (Transform* c : children_) c->parent_ = this;
    // Cuts the old transform's links, so that it no longer refers to the tree it left.
    old.parent_ = nullptr;
    old.children_.clear();
}

} // namespace engine
