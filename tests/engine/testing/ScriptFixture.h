#pragma once
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptParser.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/UI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace scripttest {

inline engine::RectTransform* RT(engine::Component* c) {
    return static_cast<engine::RectTransform*>(c->transform());
}

// A phone-sized canvas with an event system, and a way to play a script on it.
struct ScriptTest : ::testing::Test {
    engine::testing::Harness h;
    engine::Canvas* canvas = nullptr;
    engine::testing::GameProbe probe;
    std::unique_ptr<engine::testing::ScriptRunner> runner;
    std::string printed;

    void SetUp() override {
        engine::Screen::SetResolution(1080, 1920);
        canvas = engine::UIFactory::CreateCanvas("Canvas");
        engine::UIFactory::EnsureEventSystem();
    }

    // A button of 200 x 100 canvas units centred at `pos` that counts its clicks.
    engine::Button* MakeButton(const char* name, engine::Transform* parent, engine::Vector2 pos,
                               int* clicks) {
        engine::Button* b = engine::UIFactory::CreateButton(name, parent);
        RT(b)->SetSizeDelta({200, 100});
        RT(b)->SetAnchoredPosition(pos);
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    // Parses and plays `text` until it finishes or fails; false when it failed (`error()` says why).
    bool Play(const std::string& text, int maxFrames = 10000) {
        engine::testing::Script script;
        engine::testing::ScriptError e;
        script.file = "test.play";
        if (!engine::testing::ScriptParser::Parse(text, script, e)) {
            ADD_FAILURE() << e.Format("test.play");
            return false;
        }
        runner = std::make_unique<engine::testing::ScriptRunner>(h.world(), std::move(script), probe);
        runner->print = [this](const std::string& s) { printed += s; };
        h.StepUntil([&] { return runner->finished() || runner->failed(); }, maxFrames);
        return runner->finished() && !runner->failed();
    }
    std::string error() const { return runner ? runner->ErrorMessage() : std::string{}; }
};

} // namespace scripttest
