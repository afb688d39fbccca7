/*
 * Keeps a world of game objects running: it owns them, advances time, and turns activation,
 * enabling and destruction into ordered callbacks on their components. Frame is the driver, going
 * from the clock through starts, fixed steps, update passes and hooks to the destroy and scene
 * queues at the end. RequestDestroy, QueueLoad and QueueUnload merely record work that Frame
 * carries out at that fixed point. Callbacks may create, move or free objects, so many loops here
 * hold Ref handles, copy lists or find their place again after calling out. While building()
 * holds, activation changes flags alone, and the outermost EndBuild then wakes the components.
 */
#include "engine/core/World.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/routine/DelayedCall.h"
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

namespace engine {

// current_ is set before the subsystems are made, so code reached from their constructors can
// already call Current().
World::World(WorldOptions options) : options_(std::move(options)) {
    assert(!current_ && "one World at a time");
    current_ = this;
    clock_ = options_.clock ? std::move(options_.clock) : std::make_unique<FixedStepClock>();
    targetFrameRate = options_.targetFrameRate;
    time_.fixedDeltaTime = options_.fixedDeltaTime;
    routines_ = std::make_unique<RoutineScheduler>();
    delayed_ = std::make_unique<DelayedCalls>();
    Random::ClearScript();
    Random::InitState(options_.seed);
    MainThreadQueue::Clear();
    // Pushed directly instead of through NewScene, so this scene is absent from loadedScenes_.
    // Loops that need it append kPersistentScene themselves, and a Single load, which unloads what
    // loadedScenes_ lists, passes it by.
    scenes_.push_back(SceneData{kPersistentScene, "DontDestroyOnLoad", -1, true, {}});
    activeScene_ = NewScene("Untitled", -1);
}

World::~World() {
    // Objects go first (their OnDisable/OnDestroy may still use systems), then systems, newest first.
    routines_->StopEverything();
    // A copy, because destroy callbacks can create root objects, and that may add a scene to
    // loadedScenes_. The while loop below catches objects left over or created during these
    // callbacks.
    std::vector<int> handles = loadedScenes_;
    handles.push_back(kPersistentScene);
    for (int h : handles) DestroySceneObjects(h);
    while (!objects_.empty()) DestroyGameObjectNow(objects_.back().get());
    delayed_->Clear();
    for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) systems_[*it].reset();
    systems_.clear();
    MainThreadQueue::Clear();
    // Cleared last, so destructors of objects and systems can still reach this World through
    // Current().
    current_ = nullptr;
}

// Precondition: a World exists. The reference is good until that World is destroyed.
World& World::Current() {
    assert(current_ && "no World is running");
    return *current_;
}

// ---------------------------------------------------------------- frame

void World::Frame() {
    const double realDt = clock_->NextFrame(targetFrameRate);
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = realDt;
    t.unscaledTime += realDt;
    // The cap applies before scaling. With a maximum of 0.1 and a timeScale of 2, a 0.5 s hitch
    // gives a deltaTime of 0.2, while unscaledDeltaTime stays 0.5.
    t.deltaTime = std::min(realDt, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    RunHooks(FramePhase::EarlyUpdate);
    MainThreadQueue::Pump();
    RunStarts();

    if (t.timeScale > 0) {
        // Time left over carries into the next frame. With fixedDeltaTime 0.02 and a deltaTime of
        // 0.05, two steps run and 0.01 remains; another 0.05 makes 0.06 and gives three steps. At
        // timeScale 0 the block is skipped and the remainder is kept.
        t.accumulator += t.deltaTime;
        const double frameDelta = t.deltaTime;
        // Small tolerance so that 0.02 steps at 50 Hz do not drift a step late on rounding.
        while (t.accumulator + 1e-9 >= t.fixedDeltaTime) {
            t.accumulator -= t.fixedDeltaTime;
            t.fixedTime += t.fixedDeltaTime;
            t.inFixedStep = true;
            // deltaTime holds the step length while fixed-step code runs, so the same field serves
            // both kinds of update. It goes back to the frame value before RunStarts, so Start
            // sees the frame's delta.
            t.deltaTime = t.fixedDeltaTime;
            RunPass(Behaviour::kFixed);
            RunHooks(FramePhase::FixedStep);
            routines_->ResumeFixed();
            t.inFixedStep = false;
            t.deltaTime = frameDelta;
            // Behaviours woken during this step get their Start before the next step, since
            // RunPass skips those that have not started.
            RunStarts();
        }
    }

    RunStarts();
    RunHooks(FramePhase::PreUpdate);
    RunPass(Behaviour::kUpdate);
    routines_->ResumeFrame();
    delayed_->Run();
    RunHooks(FramePhase::PostUpdate);
    RunHooks(FramePhase::Tweens);
    RunPass(Behaviour::kLate);
    RunHooks(FramePhase::PostLateUpdate);
    RunHooks(FramePhase::Render);
    routines_->ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    // Destruction waits until here, so an object whose destruction was requested during Update
    // still gets its LateUpdate and is still present for the Render hooks.
    ProcessDestroys();
    // Runs after the first destroy round, so objects already condemned are gone before scenes
    // change. The second round takes requests made by scene callbacks and by objects waking in a
    // new scene.
    ProcessSceneOps();
    ProcessDestroys();
}

// Inserting after equal orders with a growing id keeps the list sorted by (order, id), which the
// search in RunHooks depends on. Hooks live on the heap, so inserting one moves the pointers but
// not a Hook whose function is running.
int World::AddHook(FramePhase phase, int order, std::function<void()> fn) {
    auto& list = hooks_[static_cast<int>(phase)];
    const int id = nextHookId_++;
    auto it = std::upper_bound(list.begin(), list.end(), order,
                               [](int o, const std::unique_ptr<Hook>& x) { return o < x->order; });
    list.insert(it, std::make_unique<Hook>(Hook{id, order, std::move(fn)}));
    return id;
}

// Blanks the function but leaves the entry in place, so a walk in RunHooks keeps a sorted list to
// search. RunHooks erases blank entries once it has finished walking.
void World::RemoveHook(int id) {
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h->id == id) h->fn = nullptr;
}

void World::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    // Walk in (order, id) order, finding the next hook after each call: a hook added during the walk runs
    // this frame only if it sorts after the one running, and none runs twice.
    bool holes = false;
    // With hooks (0, id 1) and (5, id 2), suppose the first adds another of order 0, id 3. It
    // lands between them and runs next. One added with order -1 lands before the current key and
    // waits for the next walk.
    for (std::size_t i = 0; i < list.size();) {
        Hook* h = list[i].get();
        if (h->fn) h->fn();
        else holes = true;
        const int order = h->order, id = h->id;
        i = static_cast<std::size_t>(
            std::upper_bound(list.begin(), list.end(), std::pair(order, id),
                             [](const std::pair<int, int>& k, const std::unique_ptr<Hook>& x) {
                                 return k.first < x->order || (k.first == x->order && k.second < x->id);
                             }) -
            list.begin());
    }
    // A hook blanked after the walk has passed it does not set holes, so it may stay until a later
    // walk meets it.
    if (holes) std::erase_if(list, [](const std::unique_ptr<Hook>& h) { return !h->fn; });
}

void World::RunStarts() {
    // Starts queued by other Starts run in the same pass, so everything has started before Update.
    for (int guard = 0; !pendingStarts_.empty() && guard < 64; ++guard) {
        std::vector<Ref<Behaviour>> batch;
        // Start can append to pendingStarts_, so the loop works on a list that nothing else
        // touches. The guard allows 64 batches per call, which stops behaviours that keep spawning
        // others from hanging the frame; what remains waits for the next call.
        batch.swap(pendingStarts_);
        for (auto& r : batch) {
            Behaviour* mb = r.get();
            if (!mb) continue;
            // Cleared before the live test, so a behaviour disabled ahead of its Start can be
            // queued again by MakeLive when it is re-enabled.
            mb->startQueued_ = false;
            if (mb->started_ || !mb->live_) continue;
            // Set before the call, so switching the behaviour off and on inside its own Start does
            // not queue a second one.
            mb->started_ = true;
            mb->Start();
        }
    }
}

void World::AddToPass(Behaviour* mb, int pass) {
    // listIndex_ is the slot inside the bucket for this behaviour's order, or -1 when it is not in
    // the pass. That makes a repeated add harmless.
    if (mb->skipPass_[pass] || mb->listIndex_[pass] >= 0) return;
    auto& buckets = passes_[pass];
    const int order = mb->executionOrder();
    auto it = std::lower_bound(buckets.begin(), buckets.end(), order,
                               [](const PassBucket& b, int o) { return b.order < o; });
    // Buckets stay sorted by order, with one bucket per value. A new one shifts those behind it,
    // which is why RunPass checks its bucket index as it goes.
    if (it == buckets.end() || it->order != order) it = buckets.insert(it, PassBucket{order, {}, 0});
    mb->listIndex_[pass] = static_cast<int>(it->items.size());
    it->items.push_back(mb);
}

void World::RemoveFromPass(Behaviour* mb, int pass) {
    const int idx = mb->listIndex_[pass];
    if (idx < 0) return;
    auto& buckets = passes_[pass];
    // The bucket is found by the current execution order, so that value must be the same as when
    // the behaviour was added.
    const int order = mb->executionOrder();
    auto it = std::lower_bound(buckets.begin(), buckets.end(), order,
                               [](const PassBucket& b, int o) { return b.order < o; });
    assert(it != buckets.end() && it->order == order);
    // The slot is blanked instead of erased, so the indices of the other behaviours stay right and
    // a running pass neither skips nor repeats one.
    it->items[static_cast<std::size_t>(idx)] = nullptr;
    ++it->holes;
    mb->listIndex_[pass] = -1;
    // Compaction waits for more than 32 holes that also fill over half the bucket: 33 holes in 65
    // slots trigger it, 33 in 66 do not. During a pass it is left to the end of RunPass, because
    // moving items would break the loop's indices.
    if (!passIterating_[pass] && it->holes > 32 && it->holes * 2 > static_cast<int>(it->items.size()))
        CompactPass(pass);
}

void World::CompactPass(int pass) {
    for (auto& b : passes_[pass]) {
        if (!b.holes) continue;
        // Packs in place and keeps the relative order. w does not overtake r, so no unread slot is
        // overwritten, and each moved behaviour gets its new listIndex_. Emptied buckets stay for
        // reuse.
        std::size_t w = 0;
        for (std::size_t r = 0; r < b.items.size(); ++r) {
            if (Behaviour* mb = b.items[r]) {
                mb->listIndex_[pass] = static_cast<int>(w);
                b.items[w++] = mb;
            }
        }
        b.items.resize(w);
        b.holes = 0;
    }
}

void World::RunPass(int pass) {
    auto& buckets = passes_[pass];
    // A count and not a flag, so if the same pass is entered again from inside a callback,
    // compaction waits for the outermost one to end.
    ++passIterating_[pass];
    // Walk by order value: a bucket created during the pass for a later order still runs this frame.
    int lastOrder = INT32_MIN;
    bool first = true;
    for (;;) {
        auto it = first ? buckets.begin()
                        : std::upper_bound(buckets.begin(), buckets.end(), lastOrder,
                                           [](int o, const PassBucket& b) { return o < b.order; });
        first = false;
        if (it == buckets.end()) break;
        std::size_t bucketIndex = static_cast<std::size_t>(it - buckets.begin());
        lastOrder = it->order;
        const std::size_t n = it->items.size(); // added during the pass: next frame
        for (std::size_t i = 0; i < n; ++i) {
            if (buckets[bucketIndex].order != lastOrder) {
                // A component of a new, lower order joined during the pass: its bucket went in before this one.
                bucketIndex = static_cast<std::size_t>(
                    std::lower_bound(buckets.begin(), buckets.end(), lastOrder,
                                     [](const PassBucket& b, int o) { return b.order < o; }) -
                    buckets.begin());
            }
            Behaviour* mb = buckets[bucketIndex].items[i];
            // MakeLive adds a behaviour to the passes at once, but its Start comes later from
            // RunStarts. Until then its slot is skipped, so no update method runs ahead of Start.
            if (!mb || !mb->started_) continue;
            switch (pass) {
            case Behaviour::kFixed:
                mb->FixedUpdate();
                break;
            case Behaviour::kUpdate:
                mb->Update();
                break;
            default: mb->LateUpdate(); break;
            }
        }
    }
    if (--passIterating_[pass] == 0) {
        bool any = false;
        for (auto& b : buckets) any |= b.holes > 0;
        if (any) CompactPass(pass);
    }
}

// ---------------------------------------------------------------- lifecycle

void World::MakeLive(Component* c) {
    GameObject* go = c->gameObject_;
    // Brings a component up in a fixed order: awake once, then live, then in the passes with its
    // Start queued, then OnEnable. A component on an inactive object stops here and is not awoken
    // until the object becomes active.
    if (c->IsDestroyRequested() || !go->activeInHierarchy_) return;
    if (!c->awoken_) {
        // Set before the callbacks, so if Awake leads back into MakeLive, the awake step is not
        // repeated.
        c->awoken_ = true;
        c->InternalAwake();
        if (c->IsSwitchable())
            if (auto* mb = dynamic_cast<Behaviour*>(c)) mb->Awake();
        if (!go->activeInHierarchy_ || c->IsDestroyRequested()) return; // Awake may switch it off
    }
    // Awake may already have made the component live through a nested call; going on would enable
    // it twice.
    if (c->live_) return;
    // Tested after the awake step, so a disabled component on an active object still gets Awake,
    // but not OnEnable, Start or a place in the passes.
    if (c->IsSwitchable() && !static_cast<SwitchableComponent*>(c)->enabled_) return;
    c->live_ = true;
    c->InternalEnable();
    if (c->IsSwitchable()) {
        if (auto* mb = dynamic_cast<Behaviour*>(c)) {
            for (int p = 0; p < 3; ++p) AddToPass(mb, p);
            if (!mb->started_ && !mb->startQueued_) {
                mb->startQueued_ = true;
                pendingStarts_.emplace_back(mb);
            }
            mb->OnEnable();
        }
    }
}

void World::MakeNotLive(Component* c, bool deactivating) {
    if (!c->live_) return;
    // Cleared before OnDisable, so a nested request to switch the component off returns at once.
    c->live_ = false;
    if (c->IsSwitchable()) {
        if (auto* mb = dynamic_cast<Behaviour*>(c)) {
            for (int p = 0; p < 3; ++p) RemoveFromPass(mb, p);
            mb->OnDisable();
            // Disabling just the behaviour passes false and leaves its routines running.
            // Deactivating its object, or destroying the component, passes true and stops them.
            if (deactivating) StopRoutinesOf(mb);
        }
    }
    c->InternalDisable();
}

void World::StopRoutinesOf(Behaviour* mb) {
    if (mb->routineCount_ > 0) routines_->StopAll(mb);
}

void World::OnComponentAttached(Component* c) {
    if (building()) return;
    MakeLive(c);
}

void World::OnBehaviourEnabledChanged(Component* c) {
    // Nothing to do yet in these cases: enabled_ already holds the new value, and MakeLive reads
    // it when the build ends or the object becomes active.
    if (building() || !c->gameObject_->activeInHierarchy_) return;
    auto* b = static_cast<SwitchableComponent*>(c);
    if (b->enabled_) MakeLive(c);
    else MakeNotLive(c, false);
}

void World::ActivateSubtree(GameObject* go) {
    if (!go->activeSelf_ || go->activeInHierarchy_) return;
    // Flags the subtree and gathers its components parent first, without calling any of them. When
    // the first Awake runs, children that are switched on already count as active. A child with
    // activeSelf_ off ends the descent along its branch.
    go->activeInHierarchy_ = true;
    for (auto& c : go->components_) waking_.emplace_back(c.get());
    for (Transform* child : go->transform_->children()) ActivateSubtree(child->gameObject_);
}

void World::DeactivateSubtree(GameObject* go) {
    if (!go->activeInHierarchy_) return;
    go->activeInHierarchy_ = false;
    // Collect first: OnDisable may reshape the component list.
    std::vector<Ref<Component>> comps;
    comps.reserve(go->components_.size());
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get()) MakeNotLive(c, true);
    // Gathered after this object's own callbacks, so a child that OnDisable moved elsewhere is not
    // switched off here.
    std::vector<Ref<GameObject>> kids;
    for (Transform* child : go->transform_->children()) kids.emplace_back(child->gameObject_);
    for (auto& k : kids)
        if (GameObject* g = k.get()) DeactivateSubtree(g);
}

void World::RefreshActiveInHierarchy(GameObject* go) {
    Transform* p = go->transform_->parent();
    const bool should = go->activeSelf_ && (!p || p->gameObject_->activeInHierarchy_);
    if (should == go->activeInHierarchy_) return;
    if (building()) {
        // Flags only; lifecycle runs when the build ends.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            Transform* gp = g->transform_->parent();
            // The stack yields a parent before its children, so the parent's flag read here is
            // already up to date.
            g->activeInHierarchy_ = g->activeSelf_ && (!gp || gp->gameObject_->activeInHierarchy_);
            for (Transform* c : g->transform_->children()) stack.push_back(c->gameObject_);
        }
        return;
    }
    if (should) {
        // By index: a nested activation appends past this range and trims back to its own start.
        const std::size_t begin = waking_.size();
        ActivateSubtree(go);
        // Suppose the outer call gathered entries 0 to 2, so end is 3. If an Awake there activates
        // an object with two components, the nested call uses entries 3 and 4, then trims back to
        // 3. The outer loop goes on undisturbed, even if the vector was reallocated.
        const std::size_t end = waking_.size();
        for (std::size_t i = begin; i < end; ++i)
            if (Component* c = waking_[i].get()) MakeLive(c);
        waking_.resize(begin);
    } else {
        DeactivateSubtree(go);
    }
}

void World::OnActiveChanged(GameObject* go) { RefreshActiveInHierarchy(go); }

void World::EndBuild(const std::vector<GameObject*>& roots) {
    assert(buildDepth_ > 0);
    // Builds can nest. Only the call that brings the depth to zero wakes components, and it walks
    // just the roots it was given.
    if (--buildDepth_ > 0) return;
    std::vector<Component*> wake;
    std::vector<GameObject*> stack;
    // Pushed in reverse so that they pop in their original order; children get the same treatment
    // below.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeInHierarchy_) continue;
        for (auto& c : g->components_)
            if (!c->live_) wake.push_back(c.get());
        const auto& ch = g->transform_->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject_);
    }
    // Execution order decides first, and the stable sort keeps hierarchy order among equals:
    // orders 0, -5, 0 wake as -5, the first 0, the second 0.
    std::stable_sort(wake.begin(), wake.end(),
                     [](const Component* a, const Component* b) { return a->executionOrder_ < b->executionOrder_; });
    // Waking one component may free another further down the list, so raw pointers are exchanged
    // for Refs before the first callback.
    std::vector<Ref<Component>> refs(wake.begin(), wake.end());
    for (auto& r : refs)
        if (Component* c = r.get()) MakeLive(c);
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->name = std::move(name);
    // Each object knows its own slot in objects_, which lets FreeGameObject remove it without a
    // search.
    go->storeIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    auto t = std::make_unique<Transform>();
    t->gameObject_ = go;
    go->transform_ = t.get();
    // The transform is marked awoken and live by hand, so MakeLive and EndBuild have nothing to do
    // for it.
    t->awoken_ = true;
    t->live_ = true;
    go->components_.push_back(std::move(t));
    if (parent) {
        // A child takes its scene and active state from the parent and is not entered in the
        // scene's roots, which are for parentless objects.
        go->sceneHandle_ = parent->gameObject_->sceneHandle_;
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        go->activeInHierarchy_ = parent->gameObject_->activeInHierarchy_;
    } else {
        go->sceneHandle_ = activeSceneHandle();
        AddToScene(go);
    }
    return go;
}

void World::AddToScene(GameObject* root) {
    if (SceneData* s = scene(root->sceneHandle_)) s->roots.push_back(root);
}

void World::RemoveFromScene(GameObject* root) {
    if (SceneData* s = scene(root->sceneHandle_)) std::erase(s->roots, root);
}

void World::OnParentChanged(GameObject* go, int oldSceneHandle) {
    Transform* p = go->transform_->parent();
    // Under a new parent the object joins the parent's scene; made a root, it stays in the scene
    // it came from. Descendants store their own handles, so a change has to be written through the
    // whole subtree.
    const int newHandle = p ? p->gameObject_->sceneHandle_ : oldSceneHandle;
    if (newHandle != go->sceneHandle_) {
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->sceneHandle_ = newHandle;
            for (Transform* c : g->transform_->children()) stack.push_back(c->gameObject_);
        }
    }
    RefreshActiveInHierarchy(go);
}

void World::MoveToPersistent(GameObject* go) {
    // The whole tree moves even when a child is passed in, since a subtree shares its root's
    // scene.
    GameObject* root = go->transform_->root()->gameObject_;
    if (root->sceneHandle_ == kPersistentScene) return;
    // Must come before the handles are rewritten, because RemoveFromScene finds the list through
    // the root's current handle. AddToScene comes after them for the same reason.
    RemoveFromScene(root);
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->sceneHandle_ = kPersistentScene;
        for (Transform* c : g->transform_->children()) stack.push_back(c->gameObject_);
    }
    AddToScene(root);
}

void World::RequestDestroy(Object* obj) {
    if (!obj || obj->destroyRequested_) return;
    if (auto* t = dynamic_cast<Transform*>(obj)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject '{0}' instead.",
                        t->gameObject()->name);
        return;
    }
    // The flag takes effect at once, so MakeLive refuses the object and a second request is
    // ignored, while the object itself lives on until ProcessDestroys.
    obj->destroyRequested_ = true;
    pendingDestroys_.emplace_back(obj);
}

void World::ProcessDestroys() {
    // Destroy callbacks may request more, so this repeats until the queue is empty. The Ref check
    // drops entries already freed, such as a child that went with its parent.
    while (!pendingDestroys_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroys_);
        for (auto& r : batch)
            if (Object* o = r.get()) DestroyNow(o);
    }
}

void World::DestroyNow(Object* obj) {
    if (!obj) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) DestroyGameObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject '{0}' instead.",
                            c->gameObject()->name);
            return;
        }
        DestroyComponentNow(c);
    }
}

void World::DestroyComponentNow(Component* c) {
    // OnDisable and OnDestroy may free this component themselves, so ref is tested again after
    // each before c is used.
    Ref<Component> ref(c);
    c->destroyRequested_ = true;
    MakeNotLive(c, true);
    if (!ref) return;
    if (auto* mb = dynamic_cast<Behaviour*>(c)) {
        // OnDestroy pairs with Awake: a behaviour that was not awoken does not get it. Routines
        // are stopped afterwards, which also catches those started inside OnDestroy.
        if (c->awoken_) mb->OnDestroy();
        StopRoutinesOf(mb);
    }
    if (!ref) return;
    c->InternalDestroy();
    delayed_->KillAll(c);
    GameObject* go = c->gameObject_;
    auto& comps = go->components_;
    // Searched for after the callbacks, since they may have changed the component list.
    auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    if (it != comps.end()) {
        comps.erase(it); // frees it
        ++go->componentsVersion_;
    }
}

void World::DestroyGameObjectNow(GameObject* go) {
    Ref<GameObject> ref(go);
    // Mark the whole subtree first so lookups during OnDisable/OnDestroy skip it.
    std::vector<GameObject*> all;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyRequested_ = true;
        all.push_back(g);
        for (Transform* c : g->transform_->children()) stack.push_back(c->gameObject_);
    }
    // Remembers who was marked, using Refs because OnDisable may free some of them. Comparing this
    // with the second walk shows which objects left the subtree and need their mark taken off.
    std::vector<Ref<GameObject>> marked(all.begin(), all.end());
    DeactivateSubtree(go);
    if (!ref) return;
    // OnDisable may have moved objects out of the subtree (a platform letting go of its rider): they live on.
    all.clear();
    stack.push_back(go);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        all.push_back(g);
        for (Transform* c : g->transform_->children())
            stack.push_back(c->gameObject_);
    }
    for (const Ref<GameObject>& m : marked)
        if (GameObject* g = m.get(); g && std::find(all.begin(), all.end(), g) == all.end())
            g->destroyRequested_ = false;
    std::vector<Ref<Object>> refs;
    for (GameObject* g : all)
        for (auto& c : g->components_) refs.emplace_back(c.get());
    // OnDestroy runs for the whole subtree before the first InternalDestroy, so one behaviour's
    // OnDestroy can still use components of the others.
    for (auto& r : refs) {
        auto* c = static_cast<Component*>(r.get());
        if (!c) continue;
        if (auto* mb = dynamic_cast<Behaviour*>(c)) {
            if (c->awoken_) mb->OnDestroy();
            StopRoutinesOf(mb);
        }
    }
    for (auto& r : refs)
        if (auto* c = static_cast<Component*>(r.get())) {
            c->InternalDestroy();
            delayed_->KillAll(c);
        }
    if (!ref) return;
    for (GameObject* g : all) delayed_->KillAll(g);
    // Detach from the hierarchy, then free children before the parent.
    Transform* t = go->transform_;
    if (Transform* p = t->parent_) std::erase(p->children_, t);
    else RemoveFromScene(go);
    t->parent_ = nullptr;
    // The walk listed parents before children, so going backwards frees children first: a chain A,
    // B, C is freed as C, B, A.
    for (auto it = all.rbegin(); it != all.rend(); ++it) FreeGameObject(*it);
}

void World::FreeGameObject(GameObject* go) {
    go->transform_->children_.clear();
    const std::size_t idx = go->storeIndex_;
    assert(idx < objects_.size() && objects_[idx].get() == go);
    // Fills the gap with the last object instead of shifting the rest. Freeing slot 1 of 5 moves
    // the object from slot 4 to slot 1 and updates its storeIndex_. The order of objects_
    // therefore carries no meaning.
    if (idx + 1 != objects_.size()) {
        objects_[idx] = std::move(objects_.back());
        objects_[idx]->storeIndex_ = idx;
    }
    objects_.pop_back(); // frees it and its components
}

template <class Fn> void World::ForEachBehaviour(Fn&& fn) {
    // Collected before the first call, so callbacks may reshape the hierarchy. Freed behaviours
    // are skipped, but one disabled by an earlier callback in the same round is still called.
    std::vector<Ref<Behaviour>> list;
    ForEachGameObject(
        [&](GameObject* go) {
            for (auto& c : go->components_)
                if (c->live_ && c->IsSwitchable())
                    if (auto* mb = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(mb);
        },
        false);
    for (auto& r : list)
        if (Behaviour* mb = r.get()) fn(mb);
}

void World::SendFocus(bool hasFocus) {
    focused_ = hasFocus;
    ForEachBehaviour([&](Behaviour* mb) { mb->OnApplicationFocus(hasFocus); });
}

void World::SendPause(bool paused) {
    ForEachBehaviour([&](Behaviour* mb) { mb->OnApplicationPause(paused); });
}

void World::SendQuit() {
    ForEachBehaviour([&](Behaviour* mb) { mb->OnApplicationQuit(); });
}

void World::ForEachGameObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const {
    std::vector<int> order = loadedScenes_;
    order.push_back(kPersistentScene);
    std::vector<GameObject*> stack;
    for (int h : order) {
        const SceneData* s = scene(h);
        if (!s) continue;
        std::vector<GameObject*> roots = s->roots; // fn may create or destroy
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            // Skipping an object skips its descendants too, since children are pushed further
            // down.
            if (g->IsDestroyRequested()) continue;
            if (!includeInactive && !g->activeInHierarchy_) continue;
            fn(g);
            // Read after fn, so children that fn has just added are visited as well.
            const auto& ch = g->transform_->children();
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject_);
        }
    }
}

// ---------------------------------------------------------------- scenes

World::SceneData* World::scene(int handle) {
    // The pointer refers into scenes_, so look it up again after anything that may add or remove
    // scenes.
    for (auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

const World::SceneData* World::scene(int handle) const {
    for (const auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

int World::activeSceneHandle() {
    const SceneData* s = scene(activeScene_);
    // Repairs the active scene on read: if it is gone or unloaded, the first loaded scene takes
    // over, and with none loaded an empty one is created.
    if (!s || !s->loaded) activeScene_ = loadedScenes_.empty() ? NewScene("Untitled", -1) : loadedScenes_.front();
    return activeScene_;
}

int World::NewScene(std::string name, int buildIndex) {
    const int h = nextSceneHandle_++;
    scenes_.push_back(SceneData{h, std::move(name), buildIndex, true, {}});
    loadedScenes_.push_back(h);
    return h;
}

AsyncOperationPtr World::QueueLoad(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    sceneOps_.push_back(SceneOp{true, buildIndex, 0, mode, op});
    return op;
}

AsyncOperationPtr World::QueueUnload(int handle) {
    auto op = std::make_shared<AsyncOperation>();
    sceneOps_.push_back(SceneOp{false, -1, handle, LoadSceneMode::Additive, op});
    return op;
}

void World::ProcessSceneOps() {
    std::size_t i = 0;
    // The size is read again each round, so operations queued by callbacks are handled in this
    // pass too. Each operation is copied first because such a push can move the vector.
    for (; i < sceneOps_.size(); ++i) {
        SceneOp op = sceneOps_[i];
        if (op.load) {
            if (!op.op->allowSceneActivation) {
                // Held loads block the ones queued after them, as the platform does.
                op.op->SetProgress(0.9f);
                break;
            }
            LoadNow(op.buildIndex, op.mode, op.op);
        } else {
            UnloadNow(op.handle, op.op);
        }
    }
    // Erases just what was finished. With a load, a held load and an unload queued, i stops at 1:
    // the first goes, the other two wait for the next frame.
    sceneOps_.erase(sceneOps_.begin(), sceneOps_.begin() + static_cast<std::ptrdiff_t>(i));
}

void World::DestroySceneObjects(int handle) {
    SceneData* s = scene(handle);
    if (!s) return;
    // Destroying one root can free another through its callbacks, hence the Refs. Roots go in
    // reverse order of their list.
    std::vector<Ref<GameObject>> roots(s->roots.begin(), s->roots.end());
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (GameObject* g = it->get()) DestroyGameObjectNow(g);
}

void World::UnloadNow(int handle, const AsyncOperationPtr& op) {
    SceneData* s = scene(handle);
    if (!s || !s->loaded || handle == kPersistentScene) {
        // Nothing to unload still counts as finished, so whoever waits on the operation is
        // released.
        if (op) op->Finish();
        return;
    }
    DestroySceneObjects(handle);
    // Looked up again because destroy callbacks may have created a scene and moved the entries of
    // scenes_.
    s = scene(handle);
    s->loaded = false;
    std::erase(loadedScenes_, handle);
    if (activeScene_ == handle) activeScene_ = loadedScenes_.empty() ? 0 : loadedScenes_.front();
    const Scene sc(handle);
    // A copy, so callbacks may add or remove callbacks. The scene's entry is erased after they
    // have run, which keeps its handle resolvable for them.
    auto cbs = sceneUnloadedCbs_;
    for (auto& cb : cbs) cb.fn(sc);
    if (op) op->Finish();
    std::erase_if(scenes_, [&](const SceneData& d) { return d.handle == handle; });
}

void World::LoadNow(int buildIndex, LoadSceneMode mode, const AsyncOperationPtr& op) {
    const SceneBuildEntry* entry = nullptr;
    for (const auto& e : buildTable)
        if (e.buildIndex == buildIndex) entry = &e;
    if (!entry) {
        Debug::LogError("Scene with build index {0} couldn't be loaded because it has not been added to the build settings",
                        buildIndex);
        return;
    }
    const SceneBuildEntry e = *entry; // the builder may touch the table
    if (mode == LoadSceneMode::Single) {
        // UnloadNow erases from loadedScenes_, so the loop needs its own copy. The new scene is
        // created afterwards and so is not among those unloaded.
        std::vector<int> old = loadedScenes_;
        for (int h : old) UnloadNow(h, nullptr);
        ProcessDestroys();
    }
    const int handle = NewScene(e.name, e.buildIndex);
    const int previousActive = activeScene_;
    activeScene_ = handle; // new roots made by the builder land here
    if (mode == LoadSceneMode::Single) time_.levelLoadTime = time_.time;
    BeginBuild();
    if (e.build) e.build(Scene(handle));
    // Restored before EndBuild, so roots created in Awake or OnEnable of an additive scene go to
    // the scene that was active before the load.
    if (mode == LoadSceneMode::Additive && scene(previousActive) && scene(previousActive)->loaded)
        activeScene_ = previousActive;
    std::vector<GameObject*> roots = scene(handle)->roots;
    EndBuild(roots);
    const Scene sc(handle);
    auto cbs = sceneLoadedCbs_;
    for (auto& cb : cbs) cb.fn(sc, mode);
    if (op) op->Finish();
}

int World::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> cb) {
    // Both callback lists draw ids from one counter, so an id belongs to a single entry and
    // RemoveSceneCallback can search both lists with it.
    sceneLoadedCbs_.push_back({nextSceneCbId_, std::move(cb)});
    return nextSceneCbId_++;
}

int World::AddSceneUnloaded(std::function<void(Scene)> cb) {
    sceneUnloadedCbs_.push_back({nextSceneCbId_, std::move(cb)});
    return nextSceneCbId_++;
}

void World::RemoveSceneCallback(int id) {
    std::erase_if(sceneLoadedCbs_, [id](const LoadedCb& c) { return c.id == id; });
    std::erase_if(sceneUnloadedCbs_, [id](const UnloadedCb& c) { return c.id == id; });
}

} // namespace engine
