/*
 * Checks the start and end alpha that the fade constructors settle on, then runs fades through a
 * ProcessManager. FadeInProcess heads for alpha 0 by default and FadeOutProcess for 1. A running
 * fade must leave red, green and blue alone, and one whose image is gone must cancel itself.
 */
#include "framework/core/process/FadeInProcess.h"
#include "framework/core/process/FadeOutProcess.h"
#include "framework/core/process/ProcessManager.h"

#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

using namespace framework;

namespace {

TEST(FadeProcesses, StartAndEndByTheirFormsAndKeepTheColour) {
    engine::testing::Harness h;
    // Alpha 0.5 matches neither default end, so a start of 0.5 can only have been read from the
    // image.
    engine::Image* img = engine::UIFactory::CreateImage("img", nullptr, {}, {0.2f, 0.4f, 0.6f, 0.5f});
    struct Case {
        std::shared_ptr<InterpolateProcess> p;
        float start, end;
    };
    // A trailing true takes the start from the image; one float sets the end, two set start then
    // end.
    const Case cases[] = {
        {std::make_shared<FadeInProcess>(1.f, img), 1.f, 0.f},
        {std::make_shared<FadeInProcess>(1.f, img, true), 0.5f, 0.f},
        {std::make_shared<FadeInProcess>(1.f, img, false), 1.f, 0.f},
        {std::make_shared<FadeInProcess>(1.f, img, 0.25f), 1.f, 0.25f},
        {std::make_shared<FadeInProcess>(1.f, img, 0.8f, 0.1f), 0.8f, 0.1f},
        {std::make_shared<FadeInProcess>(1.f, img, 0.3f, true), 0.5f, 0.3f},
        {std::make_shared<FadeOutProcess>(1.f, img), 0.f, 1.f},
        {std::make_shared<FadeOutProcess>(1.f, img, true), 0.5f, 1.f},
        {std::make_shared<FadeOutProcess>(1.f, img, 0.75f), 0.f, 0.75f},
        {std::make_shared<FadeOutProcess>(1.f, img, 0.7f, false), 0.f, 0.7f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.p->startValue, c.start);
        EXPECT_FLOAT_EQ(c.p->endValue, c.end);
    }

    ProcessManager m;
    auto fade = std::make_shared<FadeInProcess>(1.f, img, 0.8f, 0.f);
    m.LaunchProcess(fade);
    // 0.8 falls to 0 in one second, so half way is 0.4. The next step passes the end at 1.1 s and
    // must stop at 0, not -0.08.
    m.UpdateProcesses(0.5f);
    EXPECT_EQ(img->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.4f));
    m.UpdateProcesses(0.6f);
    EXPECT_FLOAT_EQ(img->color().a, 0.f);
    EXPECT_TRUE(m.processes().empty());

    auto orphan = std::make_shared<FadeOutProcess>(1.f, img);
    m.LaunchProcess(orphan);
    engine::Object::DestroyImmediate(img->gameObject());
    m.UpdateProcesses(0.1f);
    EXPECT_EQ(orphan->State(), ProcessState::CANCELLED);
}

} // namespace
