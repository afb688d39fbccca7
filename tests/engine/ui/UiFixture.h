#pragma once
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/UI.h"

#include <gtest/gtest.h>

namespace uitest {

using engine::Canvas;
using engine::Image;
using engine::Transform;
using engine::Vector2;

inline engine::RectTransform* RT(engine::Component* c) {
    return static_cast<engine::RectTransform*>(c->transform());
}
inline engine::RectTransform* RT(engine::GameObject* g) {
    return static_cast<engine::RectTransform*>(g->transform());
}

// A root canvas on the headless 1080 x 1920 screen, with an event system.
struct UiTest : ::testing::Test {
    engine::testing::Harness h;
    Canvas* canvas = nullptr;
    void SetUp() override {
        engine::Screen::SetResolution(1080,
                                1920); // the screen is global: start every test on the phone in portrait
        canvas = engine::UIFactory::CreateCanvas("Canvas");
        engine::UIFactory::EnsureEventSystem();
    }
    void TearDown() override { engine::Screen::SetResolution(1080, 1920); }
    Transform* root() const { return canvas->transform(); }
    // An image of the given size centred at `pos` (canvas units from the centre of its parent).
    Image* Box(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        Image* img = engine::UIFactory::CreateImage(name, parent);
        RT(img)->SetSizeDelta(size);
        RT(img)->SetAnchoredPosition(pos);
        return img;
    }
};

} // namespace uitest
