#pragma once
#include "framework/ui/AnimationPart.h"

namespace framework {

// One animation set of an element: a move, a rotation, a scale and a fade, each of the set's type.
struct Anim {
    explicit Anim(AnimationType type = AnimationType::In)
        : animationType(type), move(type), rotate(type), scale(type), fade(type) {}

    AnimationType animationType;
    Move move;
    Rotate rotate;
    Scale scale;
    Fade fade;

    // Whether any part plays.
    bool Enabled() const { return move.enabled || rotate.enabled || scale.enabled || fade.enabled; }
    // The largest start delay plus duration among the parts that play (0 when none does).
    float TotalDuration() const;
    // The smallest start delay among the parts that play (0 when none does).
    float StartDelay() const;

private:
    template <class Fn> void ForEachEnabled(Fn fn) const {
        const AnimationPart* parts[] = {&move, &rotate, &scale, &fade};
        for (const AnimationPart* p : parts)
            if (p->enabled) fn(*p);
    }
};

} // namespace framework
