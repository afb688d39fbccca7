// Contact tracking of the physics world: which collider pairs touch after each step, and the
// enter / stay / exit messages that follow from it.
#include "engine/core/GameObject.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

using namespace physics_detail;

namespace {
// Points closer than this count as touching (Bullet keeps points a little beyond contact).
constexpr float kTouchDistance = 0.01f;

// Puts the lower id in the high 32 bits, so sorting by key groups pairs by their first collider;
// EndPairsOf reads both halves back. PairKey(3, 7) gives 0x0000000300000007. The cast through
// uint32 stops a negative id from sign-extending over the other half.
std::uint64_t PairKey(int lo, int hi) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(lo)) << 32) | static_cast<std::uint32_t>(hi);
}

// Appends without clearing, so Deliver can gather two objects into one list. The result may be
// cached, so Deliver tests each receiver again before calling it.
void CollectReceivers(GameObject* go, std::vector<Ref<Behaviour>>& out) {
    for (const auto& c : go->components())
        if (!c->IsDestroyRequested())
            if (auto* mb = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(mb);
}
} // namespace

// Finds the collider behind a Bullet object. A body with a compound shape uses `index` as a
// position in its parts; a negative or too large index falls back to the first part. Null means an
// object with another tag or a body without parts, so callers must test for it.
ColliderEntry* PhysicsWorld::Resolve(const btCollisionObject* o, int index) const {
    if (o->getUserIndex() == kTagCollider) return static_cast<ColliderEntry*>(o->getUserPointer());
    if (o->getUserIndex() != kTagBody) return nullptr;
    const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
    if (b->parts.empty()) return nullptr;
    if (b->compound && index >= 0 && static_cast<std::size_t>(index) < b->parts.size())
        return b->parts[static_cast<std::size_t>(index)];
    return b->parts.front();
}

// Builds this step's sorted pair list and merges it with the last one to queue events. No message
// goes out here: DispatchContacts sends them once pairs_ is current.
void PhysicsWorld::CollectContacts() {
    next_.clear();
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        // Pairs nobody listens to need no tracking: a listener added later sees an enter.
        if (!((m->getBody0()->getUserIndex3() | m->getBody1()->getUserIndex3()) & kTraitListened)) continue;
        const int np = m->getNumContacts();
        int first = -1;
        for (int j = 0; j < np && first < 0; ++j)
            if (m->getContactPoint(j).getDistance() < kTouchDistance) first = j;
        if (first < 0) continue;
        const btManifoldPoint& p0 = m->getContactPoint(first);
        // The child indices of the first touching point choose the colliders, so a manifold yields
        // one pair at most, even between two compound bodies.
        ColliderEntry* a = Resolve(m->getBody0(), p0.m_index0);
        ColliderEntry* b = Resolve(m->getBody1(), p0.m_index1);
        if (!a || !b || a == b) continue;
        // A body pairs for the union of its parts' layers; the matrix still decides per collider.
        if (!LayersCollide(a->layer, b->layer)) continue;
        if (!Interested(a) && !Interested(b)) continue;
        // Bullet may list the two bodies in either order; ordering by id gives a pair the same key
        // in every step. `a` may therefore belong to body 1, which QueueEvent has to undo.
        if (a->id > b->id) std::swap(a, b);
        next_.push_back({PairKey(a->id, b->id), a, b, i, a->trigger || b->trigger});
    }
    // The manifold index as second criterion puts the lowest one first among equal keys, and that
    // is the one unique() keeps. The merge below and the binary search in IsCurrent both need the
    // key order.
    std::sort(next_.begin(), next_.end(), [](const PairState& x, const PairState& y) {
        return x.key != y.key ? x.key < y.key : x.manifold < y.manifold;
    });
    // Two manifolds for one collider pair (a mesh against a body) make one pair: the first counts.
    next_.erase(std::unique(next_.begin(), next_.end(),
                            [](const PairState& x, const PairState& y) { return x.key == y.key; }),
                next_.end());

    events_.clear();
    contacts_.clear();
    std::size_t i = 0, j = 0;
    // Walks both sorted lists in step. With old keys 2, 5 and new keys 5, 9 it queues exit for 2,
    // stay for 5 and enter for 9.
    while (i < pairs_.size() || j < next_.size()) {
        if (j == next_.size() || (i < pairs_.size() && pairs_[i].key < next_[j].key)) {
            QueueEvent(kExit, pairs_[i++]);
        } else if (i == pairs_.size() || next_[j].key < pairs_[i].key) {
            QueueEvent(kEnter, next_[j++]);
        } else {
            // A pair that turned from solid to trigger, or back, while touching ends as its old
            // kind and starts as its new one, so every enter is matched by an exit of the same
            // kind.
            if (pairs_[i].trigger == next_[j].trigger) {
                QueueEvent(kStay, next_[j]);
            } else {
                QueueEvent(kExit, pairs_[i]);
                QueueEvent(kEnter, next_[j]);
            }
            ++i;
            ++j;
        }
    }
    // From here IsCurrent sees the new step's pairs. next_ takes over the old storage and is
    // cleared at the next collection.
    pairs_.swap(next_);
}

// A collider's messages also reach the object of its body, so that object's receivers count too,
// unless it is the same object.
bool PhysicsWorld::Interested(ColliderEntry* e) {
    if (!Receivers(e->receivers, e->go).empty()) return true;
    return e->body && e->body->go != e->go && !Receivers(e->body->receivers, e->body->go).empty();
}

static void SetListened(btCollisionObject& o, bool on) {
    o.setUserIndex3((o.getUserIndex3() & ~kTraitListened) | (on ? kTraitListened : 0));
}

void PhysicsWorld::RefreshListened(ColliderEntry* e) {
    if (e->object) SetListened(*e->object, Interested(e));
    else if (e->body) RefreshListened(e->body);
}

void PhysicsWorld::RefreshListened(BodyEntry* b) {
    bool on = !Receivers(b->receivers, b->go).empty();
    // Interested(e) stands on the left so that it runs for every part, even once `on` is true;
    // this also refreshes each part's receiver cache.
    for (ColliderEntry* e : b->parts) on = Interested(e) || on;
    SetListened(*b->body, on);
}

PhysicsWorld::PairEvent PhysicsWorld::MakeEvent(int kind, const PairState& p) {
    PairEvent ev;
    ev.kind = kind;
    ev.key = p.key;
    ev.trigger = p.trigger;
    ev.a = p.a->collider;
    ev.b = p.b->collider;
    return ev;
}

// Collision messages carry the step's contact points.
void PhysicsWorld::QueueEvent(int kind, const PairState& p) {
    PairEvent ev = MakeEvent(kind, p);
    // An index rather than a pointer, because contacts_ may reallocate while later events add to
    // it.
    ev.firstContact = static_cast<int>(contacts_.size());
    // Exits and trigger pairs get a contact count of 0. An exit's manifold index dates from the
    // earlier step and may now name another manifold.
    if (kind != kExit && !p.trigger) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(p.manifold);
        const int np = m->getNumContacts();
        bool swap = false;
        for (int j = 0; j < np; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() >= kTouchDistance) continue;
            // Runs for the first touching point only, while nothing has been added yet.
            // CollectContacts resolved the pair from that same point, so a mismatch with p.a means
            // Bullet's body 0 is our side b.
            if (ev.firstContact == static_cast<int>(contacts_.size())) swap = Resolve(m->getBody0(), pt.m_index0) != p.a;
            ContactRec r;
            r.pointOnA = swap ? pt.m_positionWorldOnB : pt.m_positionWorldOnA;
            r.pointOnB = swap ? pt.m_positionWorldOnA : pt.m_positionWorldOnB;
            r.normalOnB = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            r.distance = pt.getDistance();
            r.impulse = pt.getAppliedImpulse();
            contacts_.push_back(r);
        }
    }
    ev.contactCount = static_cast<int>(contacts_.size()) - ev.firstContact;
    events_.push_back(ev);
}

// Needs pairs_ sorted by key; the erase in EndPairsOf keeps that order. The trigger flag must
// match as well, since a pair of the other kind is a different contact to its listeners.
bool PhysicsWorld::IsCurrent(std::uint64_t key, bool trigger) const {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const PairState& x, std::uint64_t k) { return x.key < k; });
    return it != pairs_.end() && it->key == key && it->trigger == trigger;
}

void PhysicsWorld::DispatchContacts() {
    // Messages may switch colliders off (ending pairs at once) or add new ones: each event is checked
    // against the live pair list before it goes out.
    for (std::size_t k = 0; k < events_.size(); ++k) {
        const PairEvent ev = events_[k];
        // Exits skip the check: their pair has already left pairs_, or remains there only with the
        // other trigger flag.
        if (ev.kind != kExit && !IsCurrent(ev.key, ev.trigger)) continue;
        SendPairEvent(ev);
    }
}

// Collects the exits, removes the pairs and only then sends. A handler that gets back here finds
// the pairs gone and cannot cause a second exit for them.
void PhysicsWorld::EndPairsOf(const Collider* c) {
    const auto id = static_cast<std::uint32_t>(c->GetInstanceID());
    auto involves = [id](const PairState& p) {
        return static_cast<std::uint32_t>(p.key >> 32) == id || static_cast<std::uint32_t>(p.key) == id;
    };
    std::vector<PairEvent> ended;
    for (const PairState& p : pairs_)
        if (involves(p)) ended.push_back(MakeEvent(kExit, p));
    if (ended.empty()) return;
    std::erase_if(pairs_, involves);
    for (const PairEvent& ev : ended) SendPairEvent(ev);
}

void PhysicsWorld::SendPairEvent(const PairEvent& ev) {
    Collider* a = ev.a.get();
    Collider* b = ev.b.get();
    if (!a || !b) return;
    const ContactRec* contacts = ev.contactCount ? contacts_.data() + ev.firstContact : nullptr;
    Deliver(a, b, ev.kind, ev.trigger, contacts, ev.contactCount, true);
    // Handlers on the first side may have destroyed either collider, so both pointers are fetched
    // again.
    a = ev.a.get();
    b = ev.b.get();
    if (!a || !b) return;
    if (ev.kind != kExit && !IsCurrent(ev.key, ev.trigger)) return; // the first side's handlers ended it
    Deliver(b, a, ev.kind, ev.trigger, contacts, ev.contactCount, false);
}

// Rebuilds the list only when the object's component version has changed. The reference points
// into the cache, which a later call may refill, so callers that run handlers copy the list first.
const std::vector<Ref<Behaviour>>& PhysicsWorld::Receivers(ReceiverCache& cache, GameObject* go) {
    if (cache.version != go->componentsVersion()) {
        cache.version = go->componentsVersion();
        cache.list.clear();
        CollectReceivers(go, cache.list);
    }
    return cache.list;
}

void PhysicsWorld::Deliver(Collider* self, Collider* other, int kind, bool trigger, const ContactRec* contacts,
                           int count, bool selfIsA) {
    // One scratch per nesting depth: a handler that triggers another Deliver must not overwrite
    // the list being walked here. The unique_ptr keeps `s` valid when scratch_ grows.
    if (scratch_.size() <= static_cast<std::size_t>(depth_)) scratch_.push_back(std::make_unique<DispatchScratch>());
    DispatchScratch& s = *scratch_[static_cast<std::size_t>(depth_)];
    s.receivers.clear();

    // Receivers: the collider's object, then its body's object when that is another one.
    GameObject* go = self->gameObject();
    ColliderEntry* e = self->entry_;
    Rigidbody* body = e ? AttachedBody(e) : self->GetComponentInParent<Rigidbody>();
    if (e) {
        const auto& list = Receivers(e->receivers, e->go);
        s.receivers.insert(s.receivers.end(), list.begin(), list.end());
        if (body && e->body->go != e->go) {
            const auto& bl = Receivers(e->body->receivers, e->body->go);
            s.receivers.insert(s.receivers.end(), bl.begin(), bl.end());
        }
    } else {
        // Without an entry there is no cache to use, so the components are scanned directly.
        CollectReceivers(go, s.receivers);
        if (body && body->gameObject() != go) CollectReceivers(body->gameObject(), s.receivers);
    }
    if (s.receivers.empty()) return;

    Ref<Collider> otherRef(other);
    Collision& col = s.collision;
    if (!trigger) {
        col.collider = other;
        col.rigidbody = other->attachedRigidbody();
        const BodyEntry* ob = other->entry_ ? other->entry_->body : nullptr;
        const BodyEntry* sb = e ? e->body : nullptr;
        // The other side's velocity minus this side's, with zero for a side without a body.
        // Falling at (0, -5, 0) onto a static floor gives (0, 5, 0).
        col.relativeVelocity =
            (ob ? PreStepVelocity(ob) : Vector3(0)) - (sb ? PreStepVelocity(sb) : Vector3(0));
        col.impulse = Vector3(0);
        col.contacts.clear();
        for (int i = 0; i < count; ++i) {
            const ContactRec& r = contacts[i];
            ContactPoint cp;
            // Seen from this side: the point on the other collider, the normal pointing at this one.
            cp.point = ToGlm(selfIsA ? r.pointOnB : r.pointOnA);
            cp.normal = ToGlm(selfIsA ? r.normalOnB : -r.normalOnB);
            cp.separation = r.distance;
            cp.thisCollider = self;
            cp.otherCollider = other;
            // Sums the impulses along normals that point at this collider: two points with normal
            // (0, 1, 0) and impulses 2 and 3 give (0, 5, 0).
            col.impulse += cp.normal * r.impulse;
            col.contacts.push_back(cp);
        }
    }

    ++depth_;
    for (const Ref<Behaviour>& ref : s.receivers) {
        // A handler may destroy the other collider; the remaining receivers then get no message
        // about it.
        if (!otherRef) break;
        Behaviour* mb = ref.get();
        // Tested per receiver, since an earlier handler may have destroyed this one or switched
        // its object off.
        if (!mb || mb->IsDestroyRequested() || !mb->gameObject()->activeInHierarchy()) continue;
        if (trigger) {
            if (kind == kEnter) mb->OnTriggerEnter(other);
            else if (kind == kStay) mb->OnTriggerStay(other);
            else mb->OnTriggerExit(other);
        } else {
            if (kind == kEnter) mb->OnCollisionEnter(col);
            else if (kind == kStay) mb->OnCollisionStay(col);
            else mb->OnCollisionExit(col);
        }
    }
    --depth_;
}

} // namespace engine
