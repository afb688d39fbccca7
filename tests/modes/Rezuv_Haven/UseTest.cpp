// Usable objects: the look ray's outline and use button, picking a ball up, throwing it, the hoop.
#include "HavenFixture.h"

#include "modes/Rezuv_Haven/Basketball/PlayerBasketball.h"
#include "modes/Rezuv_Haven/Basketball/ScoreBasketball.h"
#include "modes/Rezuv_Haven/Basketball/ScoreEvent.h"
#include "modes/Rezuv_Haven/Basketball/Scoreboard.h"
#include "modes/Rezuv_Haven/Car/Car.h"
#include "modes/Rezuv_Haven/Car/DusklinCarController.h"
#include "modes/Rezuv_Haven/Car/PlayerCar.h"
#include "modes/Rezuv_Haven/Use/ObjectCanUse.h"
#include "modes/Rezuv_Haven/Use/PlayerOutLine.h"
#include "modes/Rezuv_Haven/content/CourtLayout.h"
#include "modes/Rezuv_Haven/content/HavenLayout.h"

#include "shell/Camera/TouchField.h"
#include "shell/player/Player.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace {

using namespace haventest;

class HavenUsable : public HavenWorld {
protected:
    // The accessors look the component up on each call and dereference it at once, so the player
    // must carry it.
    PlayerOutLine& Look() const { return *controller->player->GetComponent<PlayerOutLine>(); }
    PlayerBasketball& Ball() const { return *controller->player->GetComponent<PlayerBasketball>(); }
    // Null while the player has no current car.
    DusklinCarController* CurrentCar() const {
        return controller->player->GetComponent<PlayerCar>()->currentCar.get();
    }

    // A usable box with its outline child; no outline when `outlined` is false.
    ObjectCanUse* Usable(const char* name, ObjectType type, bool outlined = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::BoxCollider>();
        auto* usable = go->AddComponent<ObjectCanUse>();
        usable->objectType = type;
        // The outline is a child of the usable object, yet can be switched on and off without
        // hiding the object itself.
        if (outlined) usable->outLine = engine::GameObject::Create("outLine", go->transform());
        return usable;
    }
    // The look ray meets `target`'s collider, or nothing.
    void LookAt(engine::GameObject* target) {
        Look().cast = [ref = engine::Ref<engine::GameObject>(target)](const engine::Ray&,
                                                                      engine::RaycastHit& hit, float, int) {
            if (!ref) return false;
            hit.collider = ref->GetComponentInChildren<engine::Collider>();
            return true;
        };
        h.Step(1);
    }
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    int Outlined(std::initializer_list<ObjectCanUse*> all) const {
        int n = 0;
        for (ObjectCanUse* u : all)
            n += u->outLine && u->outLine->activeSelf();
        return n;
    }
    // The button can be on with its lock image over it, so both are checked.
    bool UseShown() const { return On(Hud().btnUse) && !On(Hud().img_LockUse); }
    Scoreboard& Board() const { return *ui.Find("Town/Court/Scoreboard")->GetComponent<Scoreboard>(); }
    std::string BoardText() const { return Board().scoreText->text(); }
};

TEST_F(HavenUsable, TheOutlineMovesFromOneObjectToTheNextAndNothingLocksTheUseButton) {
    EnterHaven();
    ObjectCanUse* ball = Usable("A", ObjectType::Basketball);
    // Car A of the town, its controller beside its tag.
    ASSERT_FALSE(Car::Live().empty());
    // A car from the town is used because looking at it must also set the player's current car,
    // found through its controller.
    ObjectCanUse* car = Car::Live().front()->objectCanUse.get();
    ASSERT_TRUE(car && car->outLine);
    ObjectCanUse* plain = Usable("C", ObjectType::Car, false);
    // Lets the new objects start before the ray meets them.
    h.Step(1);

    LookAt(ball->gameObject());
    EXPECT_EQ(Outlined({ball, car}), 1);
    EXPECT_TRUE(ball->outLine->activeSelf());
    EXPECT_TRUE(UseShown());
    EXPECT_EQ(Look().objectCanUse.get(), ball);
    EXPECT_EQ(Hud().objectCanUse, ObjectType::Basketball);
    EXPECT_FALSE(CurrentCar());

    // A to B in one frame: A's outline goes off before B's comes on.
    LookAt(car->gameObject());
    EXPECT_EQ(Outlined({ball, car}), 1);
    EXPECT_TRUE(car->outLine->activeSelf());
    // CurrentHit is the outline that was lit, not the object the ray met.
    EXPECT_EQ(Look().CurrentHit(), car->outLine.get());
    EXPECT_EQ(Look().objectCanUse.get(), car);
    ASSERT_TRUE(CurrentCar());
    EXPECT_EQ(CurrentCar()->gameObject(), car->gameObject());
    EXPECT_EQ(Hud().objectCanUse, ObjectType::Car);

    // A hit without an outline forgets the ray's outline but keeps the usable object, the current car and
    // the button (the car itself keeps its outline on while it is the current car).
    LookAt(plain->gameObject());
    EXPECT_FALSE(Look().CurrentHit());
    EXPECT_FALSE(ball->outLine->activeSelf());
    EXPECT_TRUE(CurrentCar());
    EXPECT_EQ(Look().objectCanUse.get(), car);
    EXPECT_TRUE(UseShown());

    // The ray forgot the car's outline on the plain object, so it has to take it up again before
    // looking at nothing can clear everything.
    LookAt(car->gameObject());
    LookAt(nullptr);
    EXPECT_EQ(Outlined({ball, car}), 0);
    EXPECT_FALSE(UseShown());
    EXPECT_TRUE(On(Hud().img_LockUse));
    EXPECT_FALSE(Look().objectCanUse);
    EXPECT_FALSE(CurrentCar());
    EXPECT_EQ(Hud().objectCanUse, ObjectType::None);
}

TEST_F(HavenUsable, TheRayLooksAlongTheMainCameraWithinItsReachOnUsableLayersOnly) {
    EnterHaven();
    engine::Ray seen;
    float reach = 0;
    int mask = 0;
    // Only records what the look ray asks for and reports no hit, so nothing in the town changes
    // the outcome.
    Look().cast = [&](const engine::Ray& ray, engine::RaycastHit&, float range, int m) {
        seen = ray;
        reach = range;
        mask = m;
        return false;
    };
    h.Step(1);
    const engine::Transform* eye = engine::Camera::main()->transform();
    // Vectors are compared by the length of their difference, which leaves room for rounding.
    EXPECT_NEAR(engine::Distance(seen.origin, eye->position()), 0, 1e-4);
    EXPECT_NEAR(engine::Distance(seen.direction, eye->forward()), 0, 1e-4);
    EXPECT_FLOAT_EQ(reach, layout::kLookReach);
    EXPECT_EQ(mask, shell::BuildConstants::Layers::ObjUseMask);
}

// 1, 2, then 0 with 50 gold, then 1; a second scoreboard counts the same baskets and pays too.
TEST_F(HavenUsable, EveryThirdBasketPaysFiftyGoldOnceAndEveryScoreboardCountsEveryBasket) {
    EnterHaven();
    h.Step(1);
    EXPECT_EQ(BoardText(), "0");
    ScoreBasketball& hoop = *ui.Find("Town/Court/ScoreBasketball")->GetComponent<ScoreBasketball>();
    engine::Collider* ball = ui.Find("Town/Court/Basketball0")->GetComponent<engine::Collider>();
    engine::Collider* stone = engine::GameObject::Create("stone")->AddComponent<engine::BoxCollider>();
    // Payments are read as differences from here, whatever the player starts with.
    const int gold = gm->PlayerProfile->Gold;
    std::vector<std::string> texts;
    std::vector<int> golds;
    // The score goes 1, 2, 0, 1: the third basket wraps it to 0 and pays 50, and the fourth pays
    // nothing, so the gold gained stays at 50.
    for (int basket = 0; basket < 4; ++basket) {
        hoop.OnTriggerEnter(ball);
        hoop.OnTriggerEnter(stone); // no ball, no basket
        h.StepSeconds(3);           // the coins' fly-in
        texts.push_back(BoardText());
        golds.push_back(gm->PlayerProfile->Gold - gold);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "0", "1"}));
    EXPECT_EQ(golds, (std::vector<int>{0, 0, 50, 50}));

    // The new board starts at 0 while the town's stands at 1. Two more baskets take the town's
    // board from 1 to 2 to 0, which pays its second 50, and the new one to 2, which pays nothing:
    // 100 in all.
    auto* other = engine::GameObject::Create("SecondBoard")->AddComponent<Scoreboard>();
    h.Step(1);
    framework::EventManager::Instance().Raise(ScoreEvent{});
    framework::EventManager::Instance().Raise(ScoreEvent{});
    h.StepSeconds(3);
    EXPECT_EQ(Board().score, 0);
    EXPECT_EQ(other->score, 2);
    EXPECT_EQ(gm->PlayerProfile->Gold - gold, 100);
}

TEST_F(HavenUsable, APickedBallIsHeldThrownFromThePoolAndGivenBackWhenTheHavenIsLeft) {
    EnterHaven();
    engine::GameObject* rackBall = ui.Find("Town/Court/Basketball0");
    LookAt(rackBall);
    // The use button acts on what the ray has found, so LookAt has to come first.
    Hud().ClickItem();
    EXPECT_TRUE(Ball().isHasBasketball);
    // The shell asks through ModeLinks, so its answer has to agree with the component's flag.
    EXPECT_TRUE(shell::ModeLinks::RezuvHaven().IsHasBasketball());
    EXPECT_FALSE(rackBall->activeSelf());
    LookAt(nullptr);

    Ui().touchField->Shoot();
    ASSERT_EQ(Ball().TakenBalls().size(), 1u);
    engine::GameObject* thrown = Ball().TakenBalls().front().get();
    EXPECT_TRUE(thrown->activeInHierarchy());
    EXPECT_EQ(thrown->tag, shell::BuildConstants::Tags::Basketball);
    EXPECT_EQ(thrown->GetComponent<ObjectCanUse>()->objectType, ObjectType::Basketball);
    // Read before any further step, as gravity would already have changed it.
    const engine::Vector3 v = thrown->GetComponent<engine::Rigidbody>()->velocity();
    // Up and forward are added without normalising. With a level view the sum is about 1.41 long,
    // so the ball leaves at about 1.41 times kThrowSpeed.
    const engine::Vector3 expected =
        layout::kThrowSpeed * (engine::Vec3::up + engine::Camera::main()->transform()->forward());
    EXPECT_NEAR(engine::Distance(v, expected), 0, 1e-3);
    // The throw's animation takes the ball out of the hand; a second shot throws nothing.
    ASSERT_TRUE(h.StepUntil([this] { return !Ball().isHasBasketball; }, 120));
    Ui().touchField->Shoot();
    // Still 1: the ball thrown before stays listed, and an empty hand takes none from the pool.
    EXPECT_EQ(Ball().TakenBalls().size(), 1u);

    // Picked up again, the thrown ball is free in the pool for the next throw.
    h.StepSeconds(2);
    LookAt(thrown);
    Hud().ClickItem();
    // Picking up a thrown ball gives it back: it leaves the taken list and is switched off.
    EXPECT_TRUE(Ball().TakenBalls().empty());
    EXPECT_FALSE(thrown->activeSelf());
    LookAt(nullptr);
    Ui().touchField->Shoot();
    ASSERT_EQ(Ball().TakenBalls().size(), 1u);
    EXPECT_EQ(Ball().TakenBalls().front().get(), thrown) << "the pool hands the same ball out again";
    // Leaves the ball out in the haven, so that leaving has one to collect.
    h.StepSeconds(1);

    LeaveHaven();
    EXPECT_FALSE(thrown->activeSelf()) << "no ball of the haven lies in the hub";
    EXPECT_TRUE(Ball().TakenBalls().empty());
    EXPECT_FALSE(Ball().isHasBasketball);
}

TEST_F(HavenUsable, TheUseButtonTakesNoSecondBallWhileOneIsHeld) {
    EnterHaven();
    LookAt(ui.Find("Town/Court/Basketball0"));
    Hud().ClickItem();
    engine::GameObject* next = ui.Find("Town/Court/Basketball1");
    LookAt(next);
    Hud().ClickItem();
    // A pick would have switched this ball off, as it does with the first one.
    EXPECT_TRUE(next->activeSelf());
}

// The court's own numbers: from the thrower's spot, facing east with the view north, a throw drops through
// the hoop.
TEST_F(HavenUsable, AThrowFromTheThrowersSpotScoresABasket) {
    EnterHaven();
    shell::Fennick_reskin::Player& player = *controller->player;
    // The thrower's spot counts from the town's origin, so the origin is added to get a world
    // position.
    player.transform()->SetPosition(layout::kTownAt + layout::kThrowerAt);
    player.transform()->SetRotation(engine::Euler(0, 90, 0));
    // Gives the player and the view time to settle after the jump, since the ray and the throw
    // both follow the camera.
    h.StepSeconds(1.5);
    Look().cast = nullptr; // the real ray
    h.Step(1);
    ASSERT_TRUE(Look().objectCanUse) << "a rack ball under the crosshair";
    EXPECT_EQ(Look().objectCanUse->gameObject()->name, "Basketball2") << "the nearest";
    Hud().ClickItem();
    Ui().touchField->Shoot();
    // The score comes from the ball passing through the hoop, not from a direct call, so the throw
    // gets up to 240 steps to fly.
    ASSERT_TRUE(h.StepUntil([this] { return Board().score == 1; }, 240)) << BoardText();
}

} // namespace
