// Contact tracking of the physics world: which collider pairs touch after each step, and the
// enter / stay / exit messages that follow from it.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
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

std::uint64_t PairKey(int lo, int hi) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(lo)) << 32) | static_cast<std::uint32_t>(hi);
}

void CollectReceivers(GameObject* go, std::vector<Ref<MonoBehaviour>>& out) {
    for (const auto& c : go->components())
        if (!c->IsDestroyRequested())
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) out.emplace_back(mb);
}
} // namespace

ColliderEntry* PhysicsWorld::Resolve(const btCollisionObject* o, int index) const {
    if (o->getUserIndex() == kTagCollider) return static_cast<ColliderEntry*>(o->getUserPointer());
    if (o->getUserIndex() != kTagBody) return nullptr;
    const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
    if (b->parts.empty()) return nullptr;
    if (b->compound && index >= 0 && static_cast<std::size_t>(index) < b->parts.size())
        return b->parts[static_cast<std::size_t>(index)];
    return b->parts.front();
}

void PhysicsWorld::CollectContacts() {
    next_.clear();
    contacts_.clear();
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int np = m->getNumContacts();
        int first = -1;
        for (int j = 0; j < np && first < 0; ++j)
            if (m->getContactPoint(j).getDistance() < kTouchDistance) first = j;
        if (first < 0) continue;
        const btManifoldPoint& p0 = m->getContactPoint(first);
        ColliderEntry* a = Resolve(m->getBody0(), p0.m_index0);
        ColliderEntry* b = Resolve(m->getBody1(), p0.m_index1);
        if (!a || !b || a == b) continue;
        // A body pairs for the union of its parts' layers; the matrix still decides per collider.
        if (!LayersCollide(a->layer, b->layer)) continue;
        const bool swap = a->id > b->id;
        PairState ps;
        ps.key = swap ? PairKey(b->id, a->id) : PairKey(a->id, b->id);
        ps.trigger = a->trigger || b->trigger;
        ps.a = swap ? b->collider : a->collider;
        ps.b = swap ? a->collider : b->collider;
        ps.seq = i;
        ps.firstContact = static_cast<int>(contacts_.size());
        if (!ps.trigger) {
            for (int j = first; j < np; ++j) {
                const btManifoldPoint& p = m->getContactPoint(j);
                if (p.getDistance() >= kTouchDistance) continue;
                ContactRec r;
                r.pointOnA = swap ? p.m_positionWorldOnB : p.m_positionWorldOnA;
                r.pointOnB = swap ? p.m_positionWorldOnA : p.m_positionWorldOnB;
                r.normalOnB = swap ? -p.m_normalWorldOnB : p.m_normalWorldOnB;
                r.distance = p.getDistance();
                r.impulse = p.getAppliedImpulse();
                contacts_.push_back(r);
            }
        }
        ps.contactCount = static_cast<int>(contacts_.size()) - ps.firstContact;
        next_.push_back(ps);
    }
    std::sort(next_.begin(), next_.end(), [](const PairState& x, const PairState& y) {
        return x.key != y.key ? x.key < y.key : x.seq < y.seq;
    });
    // Two manifolds for one collider pair (a mesh against a body) make one pair: the first counts.
    next_.erase(std::unique(next_.begin(), next_.end(),
                            [](const PairState& x, const PairState& y) { return x.key == y.key; }),
                next_.end());

    events_.clear();
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < next_.size()) {
        if (j == next_.size() || (i < pairs_.size() && pairs_[i].key < next_[j].key)) {
            events_.push_back({kExit, pairs_[i++]});
        } else if (i == pairs_.size() || next_[j].key < pairs_[i].key) {
            events_.push_back({kEnter, next_[j++]});
        } else {
            if (pairs_[i].trigger == next_[j].trigger) {
                events_.push_back({kStay, next_[j]});
            } else {
                events_.push_back({kExit, pairs_[i]});
                events_.push_back({kEnter, next_[j]});
            }
            ++i;
            ++j;
        }
    }
    pairs_.swap(next_);
}

bool PhysicsWorld::IsCurrent(const PairState& p) const {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p.key,
                               [](const PairState& x, std::uint64_t k) { return x.key < k; });
    return it != pairs_.end() && it->key == p.key && it->trigger == p.trigger;
}

void PhysicsWorld::DispatchContacts() {
    // Messages may switch colliders off (ending pairs at once) or add new ones: each event is checked
    // against the live pair list before it goes out.
    for (std::size_t k = 0; k < events_.size(); ++k) {
        const Event ev = events_[k];
        if (ev.kind != kExit && !IsCurrent(ev.pair)) continue;
        SendPairEvent(ev.kind, ev.pair, ev.kind == kExit ? nullptr : contacts_.data() + ev.pair.firstContact);
    }
}

void PhysicsWorld::EndPairsOf(const Collider* c) {
    const auto id = static_cast<std::uint32_t>(c->GetInstanceID());
    std::vector<PairState> ended;
    for (const PairState& p : pairs_)
        if (static_cast<std::uint32_t>(p.key >> 32) == id || static_cast<std::uint32_t>(p.key) == id) ended.push_back(p);
    if (ended.empty()) return;
    std::erase_if(pairs_, [id](const PairState& p) {
        return static_cast<std::uint32_t>(p.key >> 32) == id || static_cast<std::uint32_t>(p.key) == id;
    });
    for (const PairState& p : ended) SendPairEvent(kExit, p, nullptr);
}

void PhysicsWorld::SendPairEvent(int kind, const PairState& p, const ContactRec* contacts) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!a || !b) return;
    const int count = kind == kExit ? 0 : p.contactCount;
    Deliver(a, b, kind, p.trigger, contacts, count, true);
    a = p.a.get();
    b = p.b.get();
    if (!a || !b) return;
    if (kind != kExit && !IsCurrent(p)) return; // the first side's handlers ended it
    Deliver(b, a, kind, p.trigger, contacts, count, false);
}

const std::vector<Ref<MonoBehaviour>>& PhysicsWorld::Receivers(ReceiverCache& cache, GameObject* go) {
    if (cache.owner.get() != go || cache.version != go->componentsVersion()) {
        cache.owner = go;
        cache.version = go->componentsVersion();
        cache.list.clear();
        CollectReceivers(go, cache.list);
    }
    return cache.list;
}

void PhysicsWorld::Deliver(Collider* self, Collider* other, int kind, bool trigger, const ContactRec* contacts,
                           int count, bool selfIsA) {
    if (scratch_.size() <= static_cast<std::size_t>(depth_)) scratch_.push_back(std::make_unique<DispatchScratch>());
    DispatchScratch& s = *scratch_[static_cast<std::size_t>(depth_)];
    s.receivers.clear();

    // Receivers: the collider's object, then its body's object when that is another one.
    GameObject* go = self->gameObject();
    ColliderEntry* e = self->entry_;
    Rigidbody* body = e ? AttachedBody(e) : self->GetComponentInParent<Rigidbody>();
    if (e) {
        const auto& list = Receivers(e->receivers, go);
        s.receivers.insert(s.receivers.end(), list.begin(), list.end());
        if (body && body->gameObject() != go) {
            const auto& bl = Receivers(e->body->receivers, body->gameObject());
            s.receivers.insert(s.receivers.end(), bl.begin(), bl.end());
        }
    } else {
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
        col.relativeVelocity = (ob ? ob->preStepVelocity : Vector3(0)) - (sb ? sb->preStepVelocity : Vector3(0));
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
            col.impulse += cp.normal * r.impulse;
            col.contacts.push_back(cp);
        }
    }

    ++depth_;
    for (const Ref<MonoBehaviour>& ref : s.receivers) {
        if (!otherRef) break;
        MonoBehaviour* mb = ref.get();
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
