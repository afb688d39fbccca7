/*
 * Moves an interface element between shown and hidden with coroutines that launch tweens and wait
 * in real time for them to end. EnsureCreated runs first in Awake, OnEnable, SetupElement, Show
 * and Hide, because it caches the components, rest pose, presets and waits that the other methods
 * read. Show and Hide each stop the other's routine, kill tweens of the opposite kind, launch
 * their own set through LaunchTweens and Animate, and change isVisible when they begin rather than
 * when the motion ends. The rest pose is shared by both: in-animations end on it, out-animations
 * leave from it, and FinishShow restores it.
 */
#include "framework/ui/UIElement.h"

#include "framework/ui/IUiManager.h"
#include "framework/ui/UIAnimationPresets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace framework {

using engine::Vector2;
using engine::Vector3;

UIElement::UIElement() = default;

IUiManager* UIElement::UIManager() const {
    // The interface is not an engine component, so the manager is held as a Component reference
    // and cast back here; null stays null.
    return dynamic_cast<IUiManager*>(uiManager_.get());
}

void UIElement::Awake() {
    EnsureCreated();
}

void UIElement::EnsureCreated() {
    if (created_) return;
    // Set before the work starts, so a nested call returns at once instead of building twice.
    created_ = true;
    engine::GameObject* go = gameObject();
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (!rectTransform) rectTransform = go->AddComponent<engine::RectTransform>();

    // 1. The drawing layer, the group and the hit-tester, added where missing.
    engine::Canvas* c = GetComponent<engine::Canvas>();
    canvas = c ? c : go->AddComponent<engine::Canvas>();
    engine::CanvasGroup* g = GetComponent<engine::CanvasGroup>();
    canvasGroup = g ? g : go->AddComponent<engine::CanvasGroup>();
    engine::GraphicRaycaster* r = GetComponent<engine::GraphicRaycaster>();
    graphicRaycaster = r ? r : go->AddComponent<engine::GraphicRaycaster>();
    // SetLayerOn checks the same flag, so a later show does not switch the hit-tester back on.
    if (disableGraphicRaycaster) graphicRaycaster->SetEnabled(false);

    // 2. Rest values.
    startPosition =
        useCustomStartAnchoredPosition ? customStartAnchoredPosition : rectTransform->anchoredPosition3D();
    // The rest pose is read only once, so the authored pose must be in place before the first
    // call; later changes to the transform do not alter where a show ends.
    startRotation = transform()->localEulerAngles();
    startScale = transform()->localScale();
    startAlpha = canvasGroup ? canvasGroup->alpha() : 1.f;

    // 3. Drawing layers and layout groups below.
    CollectChildCanvases();
    layoutGroups.clear();
    for (engine::LayoutGroup* lg : GetComponentsInChildren<engine::LayoutGroup>(true))
        layoutGroups.emplace_back(lg);

    // 4. The manager above.
    IUiManager* manager = GetComponentInParent<IUiManager>(true);
    uiManager_ = dynamic_cast<engine::Component*>(manager);

    // 5. Presets.
    LoadPresets();

    // The instance id keeps one element's tweens apart from another's: instance 42 gets
    // "42MoveIn", "42MoveOut" and so on.
    const std::string id = std::to_string(GetInstanceID());
    const char* parts[] = {"Move", "Rotate", "Scale", "Fade"};
    // The order must follow the values of AnimationType, and the names above must follow Part,
    // because TweenId indexes the table with both.
    const char* kinds[] = {"In", "Out", "State"};
    for (int p = 0; p < kPartCount; ++p)
        for (int k = 0; k < 3; ++k)
            tweenIds_[p][k] = id + parts[p] + kinds[k];

    // Built now rather than at the first frame, so that a Show in the frame the element is made still
    // raises its events.
    BuildWaits();
}

void UIElement::LoadPresets() {
    // A preset replaces the whole authored set; when none is found, the authored set stays. This
    // has to happen before BuildWaits, which takes its times from inAnimations.
    if (loadInAnimationsPresetAtRuntime)
        if (auto preset = UIAnimationPresets::Find(UIAnimationPresets::PathOf(
                AnimationType::In, inAnimationsPresetCategoryName, inAnimationsPresetName)))
            inAnimations = *preset;
    if (loadOutAnimationsPresetAtRuntime)
        if (auto preset = UIAnimationPresets::Find(UIAnimationPresets::PathOf(
                AnimationType::Out, outAnimationsPresetCategoryName, outAnimationsPresetName)))
            outAnimations = *preset;
}

void UIElement::BuildWaits() {
    // Filled only when empty: InvokeAfter holds pointers to these values while it waits, and times
    // changed after creation are not picked up. With parts of delay 0.1 and 0.2, each lasting 0.3,
    // the start wait is 0.1 and the finish wait 0.5.
    if (!waitDelay_) waitDelay_.emplace(inAnimations.StartDelay());
    if (!waitDuration_) waitDuration_.emplace(inAnimations.TotalDuration());
}

void UIElement::CollectChildCanvases() {
    childCanvas.clear();
    for (engine::Canvas* c : GetComponentsInChildren<engine::Canvas>(true))
        childCanvas.emplace_back(c);
}

void UIElement::OnEnable() {
    EnsureCreated();
    if (executeLayoutFix) ApplyLayoutFix();
    // Applied on each enable, since an earlier out-move may have left the element at its target.
    if (useCustomStartAnchoredPosition) rectTransform->SetAnchoredPosition3D(customStartAnchoredPosition);
}

void UIElement::Start() {
    SetupElement();
}

void UIElement::SetupElement() {
    EnsureCreated();
    // The search counts this element too, so a result of 1 means there are no others below it.
    containsChildUIElements = GetComponentsInChildren<UIElement>(true).size() > 1;
    BuildWaits();
}

// Flipping each drawing layer off and on makes it lay out again.
void UIElement::ApplyLayoutFix() {
    // Collected afresh, since canvases may have been added or destroyed since creation.
    CollectChildCanvases();
    for (const auto& c : childCanvas) {
        if (!c) continue;
        // Two flips leave each canvas in the state it had, whether that was on or off.
        c->SetEnabled(!c->enabled());
        c->SetEnabled(!c->enabled());
    }
}

void UIElement::ExecuteShow(bool instantAction) {
    // Activation comes first because Show starts coroutines, and an earlier hide may have
    // deactivated the object.
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    Show(instantAction);
}

void UIElement::ExecuteHide(bool instantAction) {
    Hide(instantAction, disableWhenHidden);
}

void UIElement::Show(bool instantAction) {
    EnsureCreated();
    // A hide in progress is cut off; otherwise its last steps would switch the layer off or
    // deactivate the object during the new show.
    if (hideRoutine_.IsRunning()) {
        StopCoroutine(hideRoutine_);
        hideRoutine_ = {};
        isVisible = false;
    }
    // Without an enabled in-animation nothing is played and no event is raised.
    if (!inAnimations.Enabled()) {
        engine::Debug::LogWarning(
            "[UI] [" + name() +
            "] You are trying to SHOW the  UIElement, but you didn't enable any IN animations. "
            "To fix this warning you should enable at least one IN animation.");
        return;
    }
    // Since isVisible is set as soon as a show begins, a second Show during the animation ends
    // here and does not restart it.
    if (isVisible) return;
    ScheduleEvents(OnInAnimationsStart, OnInAnimationsFinish);
    // Out-tweens still running would write to the same position, rotation, scale and alpha as the
    // new in-tweens.
    KillTweens(AnimationType::Out, true);
    showRoutine_ = StartCoroutine(ShowRoutine(instantAction));
    // True from the start of the animation; isShowing tells whether it is still playing.
    isVisible = true;
    if (disableWhenHidden && containsChildUIElements) StartCoroutine(ShowAgainNextFrame(instantAction));
    if (executeLayoutFix) ApplyLayoutFix();
}

void UIElement::Hide(bool instantAction, bool shouldDisable) {
    EnsureCreated();
    // Stopping the show keeps FinishShow from putting the element back at rest and taking input
    // again while it hides.
    if (showRoutine_.IsRunning()) {
        StopCoroutine(showRoutine_);
        showRoutine_ = {};
        isVisible = true;
    }
    if (!outAnimations.Enabled()) {
        engine::Debug::LogWarning(
            "[UI] [" + name() +
            "] You are trying to HIDE the UIElement, but you didn't enable any OUT animations. "
            "To fix this warning you should enable at least one OUT animation.");
        return;
    }
    // Repeated hides end here, including one made while a hide is still playing.
    if (!isVisible) return;
    // An instant hide raises neither out event.
    if (!instantAction) ScheduleEvents(OnOutAnimationsStart, OnOutAnimationsFinish);
    KillTweens(AnimationType::In, false);
    hideRoutine_ = StartCoroutine(HideRoutine(instantAction, shouldDisable));
    isVisible = false;
}

void UIElement::ScheduleEvents(engine::Signal<>& start, engine::Signal<>& finish) {
    StartCoroutine(InvokeAfter(waitDelay_ ? &*waitDelay_ : nullptr, &start));
    StartCoroutine(InvokeAfter(waitDuration_ ? &*waitDuration_ : nullptr, &finish));
}

// Takes pointers into this element, to a stored wait and a signal, so both must stay in place
// until the routine ends. A null wait raises nothing.
engine::IEnumerator UIElement::InvokeAfter(const engine::WaitForSecondsRealtime* wait,
                                           engine::Signal<>* event) {
    if (!wait) co_return;
    co_await *wait;
    event->Invoke();
}

engine::IEnumerator UIElement::ShowAgainNextFrame(bool instantAction) {
    co_await engine::NextFrame;
    Show(instantAction);
}

engine::IEnumerator UIElement::ShowRoutine(bool instantAction) {
    // Nothing is drawn or moved until the next frame, so a Hide in the same frame stops the show
    // before any tween is launched.
    co_await engine::NextFrame;
    SetLayerOn(true);
    // Must come before LaunchTweens, which then overwrites the rest pose with the first value of
    // each enabled part.
    ResetBeforeShow();
    LaunchTweens(inAnimations, instantAction);
    // An instant show, or a total below zero, goes straight to the final state; a total of 0 still
    // goes through the wait.
    if (!(inAnimations.TotalDuration() < 0.f || instantAction) && waitDuration_) co_await *waitDuration_;
    FinishShow();
}

void UIElement::SetLayerOn(bool on) {
    if (canvas) canvas->SetEnabled(on);
    // Switched together with the canvas, so a hidden element takes no clicks through this
    // raycaster.
    if (graphicRaycaster && !disableGraphicRaycaster) graphicRaycaster->SetEnabled(on);
}

void UIElement::ResetBeforeShow() {
    // An enabled move or fade sets its own first value in LaunchTweens, so only the disabled ones
    // are put right here.
    if (!inAnimations.move.enabled) rectTransform->SetAnchoredPosition3D(startPosition);
    transform()->SetLocalEulerAngles(startRotation);
    transform()->SetLocalScale(startScale);
    if (!inAnimations.fade.enabled && canvasGroup) canvasGroup->SetAlpha(1.f);
}

void UIElement::FinishShow() {
    // Sets the exact end values whatever the tweens last wrote, so small timing differences
    // between the wait and the tweens leave no offset.
    rectTransform->SetAnchoredPosition3D(startPosition);
    transform()->SetLocalEulerAngles(startRotation);
    transform()->SetLocalScale(startScale);
    if (canvasGroup) {
        canvasGroup->SetAlpha(startAlpha);
        // Needed even when no fade plays in, because a fading hide turns both input flags off.
        canvasGroup->SetInteractable(true);
        canvasGroup->SetBlocksRaycasts(true);
    }
    // Destroyed groups are dropped first, because the loop below uses each reference unchecked.
    std::erase_if(layoutGroups, [](const engine::Ref<engine::LayoutGroup>& lg) { return !lg; });
    for (const auto& lg : layoutGroups) {
        // Two flips make the group lay out again and leave its enabled state unchanged.
        lg->SetEnabled(!lg->enabled());
        lg->SetEnabled(!lg->enabled());
    }
    // Cleared so that isShowing turns false and a later Hide does not treat this show as
    // unfinished.
    showRoutine_ = {};
}

engine::IEnumerator UIElement::HideRoutine(bool instantAction, bool shouldDisable) {
    // Measured on the unscaled clock, so the hide also completes while the game's time scale is 0.
    const double begin = engine::Time::unscaledTimeAsDouble();
    auto elapsed = [begin] { return engine::Time::unscaledTimeAsDouble() - begin; };
    engine::Tweens::Kill("UIElementLoopAnimations");
    LaunchTweens(outAnimations, instantAction);
    // The buffer lets the tweens finish before the layer goes off: a 0.3 s part without delay and
    // a buffer of 0.05 end at 0.35.
    const double outEnd = outAnimations.TotalDuration() + disableTimeBuffer;
    if (shouldDisable) {
        // An instant hide also waits out the buffer here before the object is deactivated; without
        // deactivation, further down, it does not wait at all.
        while (elapsed() < disableTimeBuffer)
            co_await engine::NextFrame;
        if (!instantAction)
            while (elapsed() < outEnd)
                co_await engine::NextFrame;
        // The flag is passed as the new state: true leaves the layer on after the hide, false
        // switches it off.
        SetLayerOn(dontDisableCanvasWhenHidden);
        // Has to be cleared before the object is deactivated, because the routine does not get
        // past that call.
        hideRoutine_ = {};
        gameObject()->SetActive(false); // also ends this routine
        co_return;
    }
    if (!instantAction)
        while (elapsed() < outEnd)
            co_await engine::NextFrame;
    SetLayerOn(dontDisableCanvasWhenHidden);
    hideRoutine_ = {};
}

const std::string& UIElement::TweenId(Part part, AnimationType kind) const {
    return tweenIds_[part][static_cast<int>(kind)];
}

void UIElement::KillTweens(AnimationType kind, bool includeFade) {
    // Goes through the stored ids, so only this element's tweens of the given kind are stopped.
    for (int p = 0; p < kPartCount; ++p)
        if (p != kFade || includeFade) engine::Tweens::Kill(TweenId(static_cast<Part>(p), kind));
}

template <class T, class Apply>
void UIElement::Animate(const AnimationPart& part, Part which, T from, T to, bool instantAction,
                        Apply apply) {
    // Jumps to the end value and creates no tween, ignoring delay, duration and easing.
    if (instantAction) {
        apply(to);
        return;
    }
    // Written at once rather than when the tween begins, so the element already holds its first
    // value during the start delay.
    apply(from);
    // The tween runs on its own copy of the value, so rotations may pass 360 degrees.
    auto value = std::make_shared<T>(from);
    engine::Tweener t = engine::Tweens::To([value] { return *value; },
                                           [value, apply](T v) {
                                               *value = v;
                                               // Reaches the element only through this callback;
                                               // the getter above reads the stored copy, never the
                                               // transform, which may report angles wrapped.
                                               apply(v);
                                           },
                                           to, part.duration)
                            .SetDelay(part.startDelay)
                            .SetUpdate(true)
                            .SetId(TweenId(which, part.animationType))
                            .SetLink(this);
    // The authored curve and the standard ease are alternatives; the one not chosen is ignored.
    if (part.easeType == EaseType::AnimationCurve)
        t.SetEase(part.animationCurve);
    else
        t.SetEase(part.ease);
}

void UIElement::LaunchTweens(const Anim& anim, bool instantAction) {
    const AnimationType kind = anim.animationType;
    // The move, rotate and scale callbacks below keep raw pointers, so their tweens must not
    // outlive this element; SetLink in Animate ties them to it.
    engine::RectTransform* rt = rectTransform.get();
    engine::Transform* tr = transform();
    engine::CanvasGroup* group = canvasGroup.get();
    const engine::Ref<engine::CanvasGroup> groupRef = canvasGroup;

    if (const Move& m = anim.move; m.enabled) {
        // In runs from this target to rest and Out from rest to it. State instead runs from the
        // current position to rest plus customPosition, so repeating it does not add up.
        const Vector3 target = MoveTargetOf(m);
        auto place = [rt](Vector3 v) { rt->SetAnchoredPosition3D(v); };
        if (kind == AnimationType::In)
            Animate(m, kMove, target, startPosition, instantAction, place);
        else if (kind == AnimationType::Out)
            Animate(m, kMove, startPosition, target, instantAction, place);
        else
            Animate(m, kMove, rt->anchoredPosition3D(), startPosition + m.customPosition, instantAction,
                    place);
    }
    // In with (0, 0, 360) and a rest of 0 turns from 360 down to 0, a full turn.
    if (const Rotate& r = anim.rotate; r.enabled) {
        auto turn = [tr](Vector3 v) { tr->SetLocalEulerAngles(v); };
        if (kind == AnimationType::In)
            Animate(r, kRotate, r.rotation, startRotation, instantAction, turn);
        else if (kind == AnimationType::Out)
            Animate(r, kRotate, startRotation, r.rotation, instantAction, turn);
        else
            Animate(r, kRotate, tr->localEulerAngles(), startRotation + r.rotation, instantAction, turn);
    }
    // In and Out take the scale as an absolute value, while State adds it to rest: 0.4 at a rest
    // scale of 1 gives 0.4 for In and Out, but 1.4 for State.
    if (const Scale& s = anim.scale; s.enabled) {
        auto size = [tr](Vector3 v) { tr->SetLocalScale(v); };
        if (kind == AnimationType::In)
            Animate(s, kScale, s.scale, startScale, instantAction, size);
        else if (kind == AnimationType::Out)
            Animate(s, kScale, startScale, s.scale, instantAction, size);
        else
            Animate(s, kScale, tr->localScale(), startScale + s.scale, instantAction, size);
    }
    if (const Fade& f = anim.fade; f.enabled && group) {
        // The group may go before the element does; the tween then writes nowhere.
        auto alpha = [groupRef](float a) {
            if (groupRef) groupRef->SetAlpha(a);
        };
        group->SetAlpha(startAlpha);
        if (kind == AnimationType::In) {
            // Input is accepted as soon as the fade-in begins, not only once it has finished.
            group->SetInteractable(true);
            group->SetBlocksRaycasts(true);
            Animate(f, kFade, 0.f, startAlpha, instantAction, alpha);
        } else if (kind == AnimationType::Out) {
            // Input stops when the fade-out begins, so a disappearing element cannot be pressed.
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
            Animate(f, kFade, startAlpha, 0.f, instantAction, alpha);
        } else {
            Animate(f, kFade, startAlpha, f.alpha, instantAction, alpha);
        }
    }
}

engine::Vector3 UIElement::MoveTargetOf(const Move& move) const {
    // Stays zero when no root canvas is found; the target then depends on the element's own size
    // alone.
    Vector2 rootSize{0, 0};
    if (canvas) {
        if (engine::Canvas* root = canvas->rootCanvas(); root && root->rectTransform()) {
            const engine::Rect r = root->rectTransform()->rect();
            rootSize = {r.width, r.height};
        }
    }
    const engine::Rect own = rectTransform->rect();
    return MoveTarget(move.moveDirection, rootSize, {own.width, own.height}, rectTransform->pivot(),
                      startPosition, move.customPosition);
}

engine::Vector3 UIElement::MoveTarget(MoveDirection direction, Vector2 rootSize, Vector2 size, Vector2 pivot,
                                      const Vector3& rest, const Vector3& customPosition) {
    // Half the root plus the element's extent to its pivot. A 1920 x 1080 root and a 200 x 100
    // element with pivot 0.5 give x = 960 + 100 = 1060 and y = 540 + 50 = 590. With centred
    // anchors, Left then puts the pivot at -1060 and the right edge at -960, just on the screen's
    // border.
    const float x = rootSize.x / 2.f + size.x * pivot.x;
    const float y = rootSize.y / 2.f + size.y * pivot.y;
    switch (direction) {
    case MoveDirection::Left:
        return {-x, rest.y, rest.z};
    case MoveDirection::Right:
        return {x, rest.y, rest.z};
    // Top keeps the resting x and so moves straight up, while TopCenter below uses x = 0 whatever
    // the rest position.
    case MoveDirection::Top:
        return {rest.x, y, rest.z};
    case MoveDirection::Bottom:
        return {rest.x, -y, rest.z};
    case MoveDirection::TopLeft:
        return {-x, y, rest.z};
    case MoveDirection::TopCenter:
        return {0.f, y, rest.z};
    case MoveDirection::TopRight:
        return {x, y, rest.z};
    case MoveDirection::MiddleLeft:
        return {-x, 0.f, rest.z};
    // Moves to the anchor point itself and keeps only the resting depth.
    case MoveDirection::MiddleCenter:
        return {0.f, 0.f, rest.z};
    case MoveDirection::MiddleRight:
        return {x, 0.f, rest.z};
    case MoveDirection::BottomLeft:
        return {-x, -y, rest.z};
    case MoveDirection::BottomCenter:
        return {0.f, -y, rest.z};
    case MoveDirection::BottomRight:
        return {x, -y, rest.z};
    case MoveDirection::CustomPosition:
        // Used as given, depth included; the other directions keep the resting z.
        return customPosition;
    }
    // Reached only by a value outside the enum, in which case the move has no distance to cover.
    return rest;
}

} // namespace framework
