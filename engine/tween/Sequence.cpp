/*
 * Turns the chained calls on a Sequence handle into insertions on the sequence's data in the
 * TweenManager. Each call looks its id up afresh, so a handle whose sequence is gone makes the
 * call do nothing. The returned copy holds the same id, which is why a chain keeps editing one
 * sequence and why the call order shapes the timeline.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenData;
using Mode = TweenManager::InsertMode;

namespace {

// `at` is meaningful for Mode::At; the other modes pass 0. The manager is used only after the
// lookup has succeeded, since the lookup is the guard for both helpers below as well.
void Add(TweenId seq, TweenId child, Mode mode, float at) {
    if (TweenData* s = TweenManager::Lookup(seq)) TweenManager::Current()->Insert(*s, child, mode, at);
}

void AddCallback(TweenId seq, Mode mode, float at, TweenCallback fn) {
    if (TweenData* s = TweenManager::Lookup(seq))
        TweenManager::Current()->InsertCallback(*s, mode, at, std::move(fn));
}

void AddInterval(TweenId seq, bool prepend, float seconds) {
    if (TweenData* s = TweenManager::Lookup(seq)) TweenManager::Current()->AddInterval(*s, prepend, seconds);
}

} // namespace

Sequence Sequence::Append(Tween t) const {
    Add(id_, t.id(), Mode::Append, 0.f);
    return *this;
}

Sequence Sequence::Join(Tween t) const {
    Add(id_, t.id(), Mode::Join, 0.f);
    return *this;
}

Sequence Sequence::Prepend(Tween t) const {
    Add(id_, t.id(), Mode::Prepend, 0.f);
    return *this;
}

Sequence Sequence::Insert(float atPosition, Tween t) const {
    Add(id_, t.id(), Mode::At, atPosition);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    AddInterval(id_, false, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    AddInterval(id_, true, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback fn) const {
    AddCallback(id_, Mode::Append, 0.f, std::move(fn));
    return *this;
}

Sequence Sequence::PrependCallback(TweenCallback fn) const {
    AddCallback(id_, Mode::Prepend, 0.f, std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float atPosition, TweenCallback fn) const {
    AddCallback(id_, Mode::At, atPosition, std::move(fn));
    return *this;
}

} // namespace engine
