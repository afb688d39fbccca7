#pragma once
// The tween library in one include.
#include "engine/tween/Tweens.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
