/*
 * Drives the review manager and the notification manager against scripted fake services and checks
 * which service calls come out. The harness is created first, then the fakes are installed, then
 * the manager is instantiated, and stepping frames lets the scripted replies arrive. The review
 * tests compare the recorded calls in order. The notification test pushes a token and a message
 * through its fake and then searches the harness log.
 */
#include "framework/extend/AppReviewManager.h"
#include "framework/extend/NotificationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"
#include "engine/services/device/FakeDeviceService.h"
#include "engine/services/messaging/FakeMessagingService.h"
#include "engine/services/review/FakeReviewService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;
using framework::AppReviewManager;
using framework::NotificationManager;

namespace {

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.ninefold.test";

class ReviewTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the harness exists before the two fakes below
    // are installed.
    engine::testing::Harness h;
    FakeReviewService& review = Services::Install(std::make_unique<FakeReviewService>());
    FakeDeviceService& device = Services::Install(std::make_unique<FakeDeviceService>());

    AppReviewManager* Make() {
        return Instantiate(AppReviewManager::kTemplateName)->GetComponent<AppReviewManager>();
    }
    // Flattens a recorded call to its method name and first argument, such as "LaunchReviewFlow
    // 1". Further arguments are dropped and so are not compared.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const FakeCall& c : review.script.calls())
            out.push_back(c.args.empty() ? c.method : c.method + " " + c.args[0]);
        return out;
    }
};

} // namespace

TEST_F(ReviewTest, ThePreparedInformationServesOneLaunch) {
    AppReviewManager* m = Make();
    // Three frames let the start-up request be answered, so the information is there before anyone
    // asks for a review.
    h.Step(3);
    ASSERT_TRUE(m->hasReviewInfo());
    m->RateAndReview();
    h.Step(3);
    EXPECT_FALSE(m->hasReviewInfo());
    // Nothing is prepared any more, so this call has to request again before it launches. The
    // launch argument moves from 1 to 2 in the list below.
    m->RateAndReview();
    h.Step(6);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow 1",
                                                 "RequestReviewFlow", "LaunchReviewFlow 2"}));
    EXPECT_TRUE(h.Logged("init review complete"));
}

TEST_F(ReviewTest, AFailedRequestOpensTheStorePageAndAFailedLaunchOpensItAgain) {
    // A default reply answers repeated calls, so both the start-up request and the one made by
    // RateAndReview fail.
    review.script.SetDefault("RequestReviewFlow", Reply::Fail({ReviewService::kErrorNoNetwork, "offline"}));
    review.script.SetDefault("LaunchReviewFlow",
                             Reply::Fail({ReviewService::kErrorInvalidRequest, "no info"}));
    AppReviewManager* m = Make();
    h.Step(3);
    EXPECT_EQ(review.script.CallCount("OpenStorePage"), 0) << "the start-up request fails quietly";
    m->RateAndReview();
    h.Step(6);
    // The launch is still tried after the failed request, with "none" in place of the information,
    // and its own failure opens the page a second time.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"RequestReviewFlow", "RequestReviewFlow",
                                        std::string("OpenStorePage ") + kStorePage, "LaunchReviewFlow none",
                                        std::string("OpenStorePage ") + kStorePage}));
}

TEST_F(ReviewTest, ALaunchDuringTheStartUpRequestReplacesItWithAForcedOne) {
    // Scripted replies are used up in order: the start-up request stays unanswered and the one
    // made by RateAndReview fails.
    review.script.Script("RequestReviewFlow", Reply::Never());
    review.script.Script("RequestReviewFlow", Reply::Fail({ReviewService::kErrorNoNetwork, "offline"}));
    AppReviewManager* m = Make();
    h.Step();
    m->RateAndReview();
    h.Step(6);
    EXPECT_EQ(review.script.CallCount("RequestReviewFlow"), 2);
    // One and not two, because no failure is scripted for the launch here.
    EXPECT_EQ(review.script.CallCount("OpenStorePage"), 1)
        << "the forced request falls back to the store page";
    EXPECT_EQ(review.script.LastCall("LaunchReviewFlow")->args, std::vector<std::string>{"none"});
}

TEST(Notifications, PushHandlersDoNothingAndNeverLogTheToken) {
    engine::testing::Harness h;
    auto& messaging = Services::Install(std::make_unique<FakeMessagingService>());
    GameObject* go = Instantiate(NotificationManager::kTemplateName);
    ASSERT_NE(NotificationManager::Instance().get(), nullptr);
    h.Step();
    EXPECT_EQ(messaging.script.CallCount("AddTokenReceivedHandler"), 1);
    EXPECT_EQ(messaging.script.CallCount("AddMessageReceivedHandler"), 1);
    messaging.DeliverToken("secret-push-token");
    messaging.DeliverMessage({"sender", "m1", "Title", "Body", {{"k", "v"}}});
    h.Step(2);
    // The frame after Destroy lets the removal complete before the token is delivered again.
    Object::Destroy(go);
    h.Step();
    messaging.DeliverToken("secret-push-token"); // after the manager is gone
    h.Step(2);
    for (const LogLine& line : h.Logs())
        EXPECT_EQ(line.text.find("secret-push-token"), std::string::npos);
    // Shows that the manager does write to this log, so the absence of the token above is not just
    // an empty log.
    EXPECT_TRUE(h.Logged("NotificationManager"));
}
