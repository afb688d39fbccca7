#pragma once
#include "engine/tween/Tween.h"

namespace engine {

// A handle to a sequence: a timeline of nested tweens, intervals and callbacks that plays as one tween.
// A nested tween belongs to the sequence (its own delay becomes an offset; its update mode, pause state and
// auto-kill are the sequence's). A sequence cannot be changed once it has started. Its default ease is
// Linear.
class Sequence : public TweenOps<Sequence> {
public:
    using TweenOps::TweenOps;
    operator Tween() const { return Tween(id_); }

    Sequence Append(Tween t) const;  // after everything so far
    Sequence Join(Tween t) const;    // at the start of the last appended/inserted tween
    Sequence Prepend(Tween t) const; // at the start, pushing everything later
    Sequence Insert(float atPosition, Tween t) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback fn) const;
    Sequence PrependCallback(TweenCallback fn) const;
    Sequence InsertCallback(float atPosition, TweenCallback fn) const;
};

} // namespace engine
