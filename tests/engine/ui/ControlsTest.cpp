/*
 * Exercises toggles, sliders, particle bursts and the tween shortcuts on a live canvas. The first
 * two tests act through the simulated pointer, so a press passes through hit testing before it
 * reaches the control, and the results are read from the control, its visuals and its listeners.
 * The other two start effects directly and step the clock. Positions assume a canvas centre at
 * (540, 960), the point from which the boxes are offset.
 */
#include "UiFixture.h"

using namespace engine;
using uitest::RT;

namespace {

class Controls : public uitest::UiTest {};

TEST_F(Controls, ToggleGroupKeepsOneOn) {
    auto* group = UIFactory::CreateObject("Tabs", root())->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        Image* bg = Box("Tab", group->transform(), {-300.f + 300.f * static_cast<float>(i), 0}, {200, 100});
        auto* t = bg->gameObject()->AddComponent<Toggle>();
        t->graphic = UIFactory::CreateImage("Check", bg->transform(), "Checkmark");
        // Joining the group is what makes the toggles exclusive; the log below records the order
        // in which their changes are reported.
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(t);
    }
    h.Step(); // the group starts: the first tab comes on
    EXPECT_TRUE(tabs[0]->isOn());
    engine::testing::UiDriver ui(h);
    // The three share a name, so the path picks one by an index that counts from 0: this is the
    // last tab.
    ASSERT_TRUE(ui.Click("Canvas/Tabs/Tab[2]"));
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_EQ(tabs[0]->graphic->tint().a, 0.f);
    EXPECT_EQ(tabs[2]->graphic->tint().a, 1.f);
    ASSERT_TRUE(ui.Click("Canvas/Tabs/Tab[2]")); // the one on stays on
    EXPECT_TRUE(tabs[2]->isOn());
    // The second click on the active tab leaves no entry, since its value did not change. In a
    // switch the old tab goes off before the new one comes on.
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
    group->allowSwitchOff = true;
    ASSERT_TRUE(ui.Click("Canvas/Tabs/Tab[2]"));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Controls, SliderFollowsTheFinger) {
    Image* track = Box("Slider", root(), {0, 0}, {1000, 40});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = RT(UIFactory::CreateImage("Fill", track->transform()));
    fill->Stretch();
    RectTransform* handle = RT(UIFactory::CreateImage("Handle", track->transform()));
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    float last = -1;
    slider->onValueChanged.AddListener([&](float v) { last = v; });

    engine::testing::UiDriver ui(h);
    // The track is 1000 wide around x = 540, so its left edge is at 40. The press at 290 is 250
    // along, which is 2.5 on a scale of 10.
    ui.PressAt({540 - 500 + 250, 960}); // a quarter along
    EXPECT_EQ(slider->value(), 2.f);    // 2.5 rounds to even
    // The drag goes on although the finger is 100 beyond the right edge at 1040, and the value
    // stops at the maximum.
    ui.MoveTo({540 + 500 + 100, 960});  // past the end
    ui.ReleaseFinger();
    EXPECT_EQ(slider->value(), 10.f);
    EXPECT_EQ(last, 10.f);
    EXPECT_EQ(fill->anchorMax().x, 1.f);
    EXPECT_EQ(handle->anchorMin().x, 1.f);
    // Values set from code are clamped as well, and the fill follows them without any pointer
    // input.
    slider->SetValue(-4);
    EXPECT_EQ(slider->value(), 0.f);
    EXPECT_EQ(fill->anchorMax().x, 0.f);
}

TEST_F(Controls, ParticlesReportFirstArrivalOncePerBurst) {
    Image* counter = Box("Gold", root(), {300, 800}, {100, 100});
    auto* fx = UIFactory::CreateObject("CoinFx", root())->AddComponent<UIParticle>();
    fx->target = RT(counter);
    // Five icons leave 0.1 s apart and fly for 0.5 s, so one burst lands between 0.5 and 0.9 s.
    fx->count = 5;
    fx->duration = 0.5f;
    fx->emitInterval = 0.1f;
    int first = 0, all = 0;
    fx->onFirstArrived.AddListener([&] { ++first; });
    fx->onAllArrived.AddListener([&] { ++all; });

    Time::SetTimeScale(0); // a paused popup: the icons still fly
    fx->Play();
    h.StepSeconds(0.3);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(fx->particles().empty());
    h.StepSeconds(0.25); // the first icon lands at 0.5 s
    EXPECT_EQ(first, 1);
    EXPECT_EQ(all, 0);
    // Starts at 0.55 s, so this burst lands from 1.05 to 1.45 s. At the next check, 1.15 s, the
    // first burst is finished and the second has had just its first arrival. The events are
    // therefore counted per burst, not per component.
    fx->Play(); // a second burst while the first is still landing
    h.StepSeconds(0.6);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(all, 1);
    h.StepSeconds(1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(all, 2);
    EXPECT_FALSE(fx->isPlaying());

    // Nothing to fly still reports, so nothing waits for ever.
    fx->count = 0;
    // With no icons both events fire inside the call itself, without a frame step.
    fx->Play();
    EXPECT_EQ(first, 3);
    EXPECT_EQ(all, 3);
    // The scale is set through a static call and not through an object of this test, so it is put
    // back by hand.
    Time::SetTimeScale(1);
}

TEST_F(Controls, TweenShortcutsMoveTheirTargets) {
    auto* group = root()->gameObject()->AddComponent<CanvasGroup>();
    Image* img = Box("Bar", root(), {0, 0}, {100, 20});
    img->SetType(Image::Type::Filled);
    img->SetFillAmount(0);
    // The four tweens run side by side, three of them on the same image, and do not disturb one
    // another because they write different properties.
    TweenFade(group, 0.f, 0.5f);
    TweenFillAmount(img, 2.f, 0.5f); // clamped to full
    TweenColor(img, Color::green(), 0.5f);
    TweenAnchorPos(RT(img), {100, 200}, 0.5f);
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.f);
    EXPECT_EQ(img->color(), Color::green());
    EXPECT_EQ(RT(img)->anchoredPosition(), Vector2(100, 200));

    // A destroyed target silently ends its tween.
    TweenFade(img, 0.f, 1.f);
    h.Step();
    Object::Destroy(img->gameObject());
    h.StepSeconds(1.2);
    EXPECT_FALSE(h.Logged("", LogLevel::Error));

    // Also once the tween no longer targets what it moves: it never touches the destroyed object.
    Image* other = Box("Other", root(), {0, 0}, {10, 10});
    // The target used for lookup and the object being moved are separate things. One tween here
    // has no target and the other names an object that stays alive, so neither can rely on its
    // target to notice the destroy.
    TweenAnchorPosX(RT(other), 50.f, 1.f).SetTarget(nullptr);
    TweenColor(other, Color::red(), 1.f).SetTarget(root());
    h.Step();
    Object::Destroy(other->gameObject());
    h.StepSeconds(1.2);
    EXPECT_FALSE(h.Logged("", LogLevel::Error));
}

} // namespace
