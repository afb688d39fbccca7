#pragma once
#include "engine/core/World.h"
#include "engine/tween/TweenData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// What the Tweens statics act on: an int id, a string id, or a target object.
class TweenFilter {
public:
    TweenFilter(int id) : kind_(Kind::IntId), intId_(id) {}
    TweenFilter(std::string_view id) : kind_(Kind::StringId), stringId_(id) {}
    TweenFilter(const char* id) : kind_(Kind::StringId), stringId_(id ? id : "") {}
    TweenFilter(const std::string& id) : kind_(Kind::StringId), stringId_(id) {}
    TweenFilter(const Object* target) : kind_(Kind::Target), target_(target) {}
    bool Matches(const detail::TweenData& d) const;

private:
    enum class Kind { IntId, StringId, Target };
    Kind kind_;
    int intId_ = 0;
    std::string_view stringId_;
    const Object* target_ = nullptr;
};

// Owns every tween of a World and advances them on the Tweens phase of the frame: scaled tweens by the game's
// delta time, unscaled ones by real time. Tweens created before the phase advance in the same frame; tweens
// created by tween callbacks start on the next frame. Slots are recycled only between updates, so a callback
// may kill or create tweens freely.
class TweenManager : public WorldSystem {
public:
    explicit TweenManager(World& world);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running World's manager, created on first use; null when no World runs.
    static TweenManager* Current();
    // The live tween behind a handle, or null (never creates the manager).
    static detail::TweenData* Lookup(TweenId id);

    TweenId Create(bool sequence);
    detail::TweenData* Resolve(TweenId id);
    TweenId IdOf(const detail::TweenData& d) const;

    void Update();

    // --- control of one tween (top-level; nested tweens are driven by their sequence)
    void Play(detail::TweenData& d);
    void Pause(detail::TweenData& d);
    void Restart(detail::TweenData& d, bool includeDelay);
    void Rewind(detail::TweenData& d);
    void Complete(detail::TweenData& d);
    void Kill(detail::TweenData& d, bool complete);
    void Goto(detail::TweenData& d, float to, bool andPlay);
    // Applies a From: the current value becomes the end and `from` (or end, when null) the start, at once.
    void ApplyFrom(detail::TweenData& d, const Vector4* from, bool relative, bool setImmediately);
    // Sets a callback; while that tween is inside one of its callbacks the change waits until it returns.
    void SetCallback(detail::TweenData& d, TweenCallback detail::TweenCallbacks::*which, TweenCallback fn);

    // --- sequences
    enum class InsertMode { Append, Join, Prepend, At };
    void Insert(detail::TweenData& seq, TweenId child, InsertMode mode, float at = 0.f);
    void InsertCallback(detail::TweenData& seq, InsertMode mode, float at, TweenCallback fn);
    void AddInterval(detail::TweenData& seq, bool prepend, float seconds);

    // --- by id or target (top-level tweens only); each returns how many tweens it touched
    int KillWhere(const TweenFilter& f, bool complete);
    int KillAll(bool complete);
    int KillAllExcept(const std::function<bool(const Object&)>& spare, bool complete);
    int PauseWhere(const TweenFilter* f);
    int PlayWhere(const TweenFilter* f);
    int RestartWhere(const TweenFilter* f, bool includeDelay);
    int CompleteWhere(const TweenFilter* f);
    int TogglePauseWhere(const TweenFilter* f);
    bool IsTweening(const TweenFilter& f, bool alsoCheckIfPlaying) const;
    int TotalActiveTweens() const;
    int TotalPlayingTweens() const;

    // --- defaults for new tweens and the global speed
    float timeScale = 1.f;
    Ease defaultEaseType = Ease::OutQuad;
    bool defaultAutoKill = true;
    LoopType defaultLoopType = LoopType::Restart;

private:
    using Data = detail::TweenData;
    using CallbackSlot = TweenCallback detail::TweenCallbacks::*;

    bool Alive(const Data& d, std::uint32_t gen) const { return d.alive && d.generation == gen; }
    bool TargetsAlive(const Data& d) const;
    // Returns false when the tween died (killed, or its target is gone).
    bool Fire(Data& d, CallbackSlot which);
    bool FireNow(Data& d, CallbackSlot which);
    // Runs game code for a tween: counted so that its slot is not recycled and its targets are checked again.
    template <class Fn> void Invoke(Data& d, Fn&& fn);
    void Step(Data& d, double dt);
    bool FastStep(Data& d, double dt);
    bool Startup(Data& d);
    void ComputeChange(Data& d);
    void GotoForward(Data& d, double to, bool silent);
    void GotoNested(Data& d, double to, bool silent);
    void FinishLoops(Data& d, bool silent);
    void ApplyAt(Data& d, int loop, double pos, bool silent);
    void ApplySequence(Data& s, int loop, double pos, bool silent);
    void RunTimeline(Data& s, double from, double to, bool includeStart, bool silent);
    void VisitChild(const detail::SequenceItem& item, double local, bool silent);
    void RewindSequence(Data& s);
    void Dead(Data& d);
    void KillNow(Data& d, bool fireOnKill);
    Vector4 Evaluate(Data& d, float eased, int loop) const;
    Vector4 Read(Data& d);
    void Write(Data& d, Vector4 v);
    float Eased(const Data& d, float t) const;
    template <class Fn> int ForEachTop(const TweenFilter* f, Fn&& fn);
    void Reclaim();

    struct DeferredCallback {
        TweenId id;
        CallbackSlot which;
        TweenCallback fn;
    };

    // Tweens live in fixed chunks: addresses stay put while callbacks create tweens mid-update, and
    // neighbours sit side by side in memory for the per-frame walk.
    class Slots {
    public:
        static constexpr std::uint32_t kChunk = 256;
        Data& operator[](std::uint32_t i) { return chunks_[i / kChunk][i % kChunk]; }
        const Data& operator[](std::uint32_t i) const { return chunks_[i / kChunk][i % kChunk]; }
        std::uint32_t size() const { return size_; }
        std::uint32_t Grow() {
            if (size_ % kChunk == 0) chunks_.push_back(std::make_unique<Data[]>(kChunk));
            return size_++;
        }

    private:
        std::vector<std::unique_ptr<Data[]>> chunks_;
        std::uint32_t size_ = 0;
    };

    World& world_;
    int hookId_ = 0;
    Slots slots_;
    std::vector<std::uint32_t> free_;
    std::vector<TweenId> active_;
    std::vector<std::uint32_t> reclaim_;
    std::vector<DeferredCallback> deferred_;
    int depth_ = 0;
    bool dirty_ = false;
    // Bumped whenever game code runs (a callback, getter or setter). A tween whose targets were checked at
    // the current epoch needs no second check before its value is written.
    std::uint64_t epoch_ = 0;
    const detail::TweenData* verified_ = nullptr;
    std::uint64_t verifiedEpoch_ = 0;
};

} // namespace engine
