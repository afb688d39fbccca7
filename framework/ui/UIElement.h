#pragma once
#include "framework/ui/Anim.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class LayoutGroup;
class RectTransform;
} // namespace engine

namespace framework {

class IUiManager;

// An animated piece of interface: Show plays the in-animations and switches its drawing layer on, Hide plays
// the out-animations and switches it off (or deactivates the object). Everything runs on real time, so
// elements animate while the game's time scale is 0.
class UIElement : public engine::Behaviour {
public:
    UIElement();

    // --- authored
    bool disableWhenHidden = false;
    bool dontDisableCanvasWhenHidden = false;
    bool disableGraphicRaycaster = false;
    bool useCustomStartAnchoredPosition = false;
    engine::Vector3 customStartAnchoredPosition{0, 0, 0};
    bool executeLayoutFix = false;
    bool autoRegister = true;
    bool isVisible = true;
    bool containsChildUIElements = false;

    Anim inAnimations{AnimationType::In};
    engine::Signal<> OnInAnimationsStart;
    engine::Signal<> OnInAnimationsFinish;
    std::string inAnimationsPresetCategoryName = "Uncategorized";
    std::string inAnimationsPresetName = "DefaultPreset";
    bool loadInAnimationsPresetAtRuntime = false;

    Anim outAnimations{AnimationType::Out};
    engine::Signal<> OnOutAnimationsStart;
    engine::Signal<> OnOutAnimationsFinish;
    std::string outAnimationsPresetCategoryName = "Uncategorized";
    std::string outAnimationsPresetName = "DefaultPreset";
    bool loadOutAnimationsPresetAtRuntime = false;

    float disableTimeBuffer = 0.05f;

    // --- cached at creation
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Vector3 startPosition{0, 0, 0};
    engine::Vector3 startRotation{0, 0, 0};
    engine::Vector3 startScale{1, 1, 1};
    float startAlpha = 1.f;
    std::vector<engine::Ref<engine::Canvas>> childCanvas;
    std::vector<engine::Ref<engine::LayoutGroup>> layoutGroups;

    // The manager above this element (found at creation), or null.
    IUiManager* UIManager() const;

    virtual void SetupElement();
    virtual void Show(bool instantAction);
    virtual void Hide(bool instantAction, bool shouldDisable);
    void Hide(bool instantAction) { Hide(instantAction, disableWhenHidden); }

    // Entry points for buttons: these activate the object first.
    void ShowUiElement() { ExecuteShow(false); }
    void ShowUiElement(bool instantAction) { ExecuteShow(instantAction); }
    void HideUiElement() { ExecuteHide(false); }
    void HideUiElement(bool instantAction) { ExecuteHide(instantAction); }

    bool isShowing() const { return showRoutine_.IsRunning(); }
    bool isHiding() const { return hideRoutine_.IsRunning(); }

    // Where a move of this direction starts (in) or ends (out): off the root canvas's edge by the element's
    // own extent past its pivot. `rest` is the anchored rest position.
    static engine::Vector3 MoveTarget(MoveDirection direction, engine::Vector2 rootSize, engine::Vector2 size,
                                      engine::Vector2 pivot, const engine::Vector3& rest,
                                      const engine::Vector3& customPosition);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

protected:
    void ExecuteShow(bool instantAction);
    void ExecuteHide(bool instantAction);
    // Builds the cached state once; safe to call before Awake (a manager may hide an element that has
    // not woken yet).
    void EnsureCreated();

private:
    enum Part { kMove, kRotate, kScale, kFade, kPartCount };

    engine::IEnumerator ShowRoutine(bool instantAction);
    engine::IEnumerator HideRoutine(bool instantAction, bool shouldDisable);
    engine::IEnumerator InvokeAfter(const engine::WaitForSecondsRealtime* wait, engine::Signal<>* event);
    engine::IEnumerator ShowAgainNextFrame(bool instantAction);
    void ScheduleEvents(engine::Signal<>& start, engine::Signal<>& finish);
    void BuildWaits();
    void LoadPresets();
    void CollectChildCanvases();
    void ApplyLayoutFix();
    void ResetBeforeShow();
    void FinishShow();
    void SetLayerOn(bool on);
    void LaunchTweens(const Anim& anim, bool instantAction);
    void KillTweens(AnimationType kind, bool includeFade);
    template <class T, class Apply>
    void Animate(const AnimationPart& part, Part which, T from, T to, bool instantAction, Apply apply);
    engine::Vector3 MoveTargetOf(const Move& move) const;
    const std::string& TweenId(Part part, AnimationType kind) const;

    engine::Ref<engine::Component> uiManager_;
    std::optional<engine::WaitForSecondsRealtime> waitDelay_;
    std::optional<engine::WaitForSecondsRealtime> waitDuration_;
    engine::Coroutine showRoutine_;
    engine::Coroutine hideRoutine_;
    std::array<std::array<std::string, 3>, kPartCount> tweenIds_;
    bool created_ = false;
};

} // namespace framework
