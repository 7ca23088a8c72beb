/*
 * Creates customers through the factory, gives them a skin and a place, and steps the world to
 * check how they walk, look and leave. Hall customers are driven by direct calls, while desk
 * customers also listen for the result on the hub; arrivals, finished emotions and exits are
 * observed through hub events. Skin and position are set before the first frame, because a hall
 * customer's bills and photo are checked right after it. The last tests compare the face's
 * expression with the animation state, first as a table and then on a live customer.
 */
#include <string>
#include <vector>

#include "kit_fixture.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "core/helpers/extension_methods.hpp"
#include "minigames/counter/kit/customer_face.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "minigames/counter/kit/deposit_customer.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/counter/kit/withdraw_customer.hpp"
#include "platform/animator/animator.hpp"
#include "platform/camera/camera.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"

using counter::Customer;
using counter::CustomerFactory;
using counter::ProcessType;
using kittest::KitTest;
using platform::Vec3;

namespace {

// A hall customer turns toward this point after arriving, so the expected facing is worked out
// from its x and z.
constexpr Vec3 CAMERA{-5, 17, 64};

class CustomerTest : public KitTest {
protected:
    CustomerFactory factory{counter::CustomerNames::Parse("Ann\nBob\nCid")};

    void SetUp() override {
        KitTest::SetUp();
        platform::GameObject& cam = world.CreateObject("MainCamera");
        // The camera carries the main camera tag so that code can find it without being handed a
        // reference.
        cam.SetTag(platform::Camera::MAIN_CAMERA_TAG);
        cam.transform().SetPosition(CAMERA);
        cam.AddComponent<platform::Camera>();
    }
    // Returns the type it was given, so desk customers keep their own interface. The pointer is
    // dereferenced unchecked and must not be null. The fixed skin keeps the tests free of random
    // looks.
    template <class T>
    T& Dressed(T* customer, Vec3 at = {0, 0, 0}) {
        customer->SetSkin(counter::CounterTemplates::CUSTOMER_SKIN_PATHS[1]);
        customer->transform().SetPosition(at);
        return *customer;
    }
    Customer& Hall(ProcessType type, Vec3 at = {0, 0, 0}) { return Dressed(factory.CreateCustomer(type), at); }
    static bool Near(Vec3 a, Vec3 b, float eps = 0.02f) { return glm::length(a - b) < eps; }
    // Reads a trigger as a flag: true while it is set, whatever state the animator is playing at
    // that moment.
    static bool TriggerSet(Customer& c, const char* trigger) { return c.animator()->GetBool(trigger); }
};

TEST_F(CustomerTest, WalksToTheCounterAfterTurningThenFacesTheCamera) {
    Customer& c = Hall(ProcessType::Withdraw);
    Frame();
    Customer* arrived = nullptr;
    // Starts true, so the later check for false passes only if the listener really ran.
    bool idleBeforeTheNews = true;
    platform::Subscription s = hub->CustomerReachedToCounter.Add([&](Customer& who) {
        arrived = &who;
        idleBeforeTheNews = TriggerSet(who, "Idle");
    });
    c.MoveToCounter();
    Seconds(0.15);
    EXPECT_TRUE(Near(c.transform().position(), {0, 0, 0}, 1e-4f));  // still turning
    Seconds(0.6);
    EXPECT_TRUE(c.animator()->IsInState("Walk"));
    // Linear: halfway in about half the time.
    const float progress = glm::length(c.transform().position()) / glm::length(Customer::COUNTER_POSITION);
    EXPECT_NEAR(progress, 0.5f, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return arrived != nullptr; }, 1));
    EXPECT_EQ(arrived, &c);
    EXPECT_FALSE(idleBeforeTheNews);  // this kind tells first, then stands idle
    EXPECT_TRUE(Near(c.transform().position(), Customer::COUNTER_POSITION));
    Seconds(0.3);
    EXPECT_TRUE(c.animator()->IsInState("Idle"));
    // The direction is that of the camera's position with its height dropped, taken from the
    // origin: (-5, 0, 64) becomes about (-0.08, 0, 1.0).
    const Vec3 facing = glm::normalize(Vec3(CAMERA.x, 0, CAMERA.z));
    EXPECT_TRUE(Near(c.transform().forward(), facing, 0.01f));
}

TEST_F(CustomerTest, ADepositorHoldsFiftyStackedBillsInItsHandAWithdrawerNone) {
    Customer& depositor = Hall(ProcessType::Deposit);
    Customer& withdrawer = Hall(ProcessType::Withdraw, {10, 0, 0});
    Frame();
    EXPECT_FALSE(withdrawer.billsParent);
    // Ends the test if there are no bills, since the next line dereferences them.
    ASSERT_TRUE(depositor.billsParent);
    platform::Transform& bills = depositor.billsParent->transform();
    ASSERT_NE(depositor.grabReferenceBone(), nullptr);
    EXPECT_EQ(depositor.grabReferenceBone()->gameObject().name(), "Index.3.L");
    // The stack is a child of the finger bone, so it follows the hand through each animation with
    // a fixed local offset and turn.
    EXPECT_EQ(bills.parent(), depositor.grabReferenceBone());
    EXPECT_TRUE(Near(bills.localPosition(), {0, 0, -0.025f}, 1e-5f));
    EXPECT_TRUE(Near(bills.localEulerAngles(), {0, 90, 0}, 1e-3f));
    ASSERT_EQ(bills.childCount(), 50u);
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_EQ(bills.GetChild(i)->gameObject().name(), "Bill_1");
        // Each bill lies 0.003 above the one before, so the fiftieth (i = 49) is at 0.147.
        EXPECT_NEAR(bills.GetChild(i)->localPosition().y, 0.003f * static_cast<float>(i), 1e-5f);
    }
}

TEST_F(CustomerTest, EachHallCustomerHasItsPhotoTakenAtTheSizeOfTheIdPicture) {
    Customer& a = Hall(ProcessType::Withdraw);
    Customer& b = Hall(ProcessType::Deposit, {10, 0, 0});
    EXPECT_EQ(a.Data().IdPhoto, nullptr);  // not before it enters the scene
    Frame();
    ASSERT_NE(a.Data().IdPhoto, nullptr);
    ASSERT_NE(b.Data().IdPhoto, nullptr);
    EXPECT_EQ(a.Data().IdPhoto->width(), counter::CounterTemplates::PHOTO_WIDTH);
    EXPECT_EQ(a.Data().IdPhoto->height(), counter::CounterTemplates::PHOTO_HEIGHT);
    // Different names show that each customer has a photo of its own, not one picture shared by
    // both.
    EXPECT_NE(a.Data().IdPhoto->name(), b.Data().IdPhoto->name());
    // Headless, nothing renders into it.
    EXPECT_TRUE(a.Data().IdPhoto->blank());
    EXPECT_EQ(a.Data().IdPhoto->GetPixel(3, 4), platform::Color::Clear());
    // A single pixel is refused because the number of pixels must equal width times height; the
    // full array below is accepted and then read back.
    EXPECT_FALSE(a.Data().IdPhoto->SetPixels({platform::Color::White()}));
    std::vector<platform::Color> white(static_cast<std::size_t>(a.Data().IdPhoto->width() * a.Data().IdPhoto->height()),
                                       platform::Color::White());
    EXPECT_TRUE(a.Data().IdPhoto->SetPixels(std::move(white)));
    EXPECT_EQ(a.Data().IdPhoto->GetPixel(3, 4), platform::Color::White());
}

struct ExitCase {
    const char* label;
    bool stamp;
    Vec3 exit;
};

class CustomerExit : public CustomerTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(CustomerExit, LeavesByItsExitTellsTheHubAndIsGoneWithItsBills) {
    Customer& c = Hall(ProcessType::Deposit, Customer::COUNTER_POSITION);
    Frame();
    // The customer is destroyed during this test, so it is watched through a reference that turns
    // false and not through `c`.
    platform::Ref<Customer> ref = &c;
    // Watched separately, since the bills hang from a bone and must go together with the customer.
    platform::Ref<platform::GameObject> bills = c.billsParent;
    Vec3 reachedAt{};
    int exits = 0;
    // The listener reads the position through the reference, so the hub has to be told while the
    // customer still exists.
    platform::Subscription s = hub->CustomerReachedExit.Add([&] {
        ++exits;
        reachedAt = ref->transform().position();
    });
    // The stamp picks the side: approved customers leave toward x -33 and rejected ones toward x
    // 23, both at z 35.
    c.MoveToExit(GetParam().stamp);
    ASSERT_TRUE(RunUntil([&] { return !ref; }, 3));
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(Near(reachedAt, GetParam().exit));
    EXPECT_FALSE(bills);
}

INSTANTIATE_TEST_SUITE_P(Exits, CustomerExit,
                         ::testing::Values(ExitCase{"approved", true, {-33, 0, 35}},
                                           ExitCase{"rejected", false, {23, 0, 35}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CustomerTest, MovesUpOneLineSlot) {
    Customer& c = Hall(ProcessType::Withdraw, {-5, 0, 0});
    Frame();
    c.MoveToNextSlot();
    Seconds(1.4);
    // One slot is 10 along z, the same distance that separates customers in the hall line.
    EXPECT_TRUE(Near(c.transform().position(), {-5, 0, 10}));
}

TEST_F(CustomerTest, AnEmotionEndsWithOneSignalToTheHub) {
    Customer& c = Hall(ProcessType::Withdraw);
    Frame();
    int finished = 0;
    platform::Subscription s = hub->EmotionAnimationFinished.Add([&] { ++finished; });
    for (auto state : {counter::CustomerAnimationState::Approved, counter::CustomerAnimationState::Rejected}) {
        // Counted anew for each emotion, so each must give a signal of its own.
        finished = 0;
        c.SetAnimationState(state);
        Seconds(1.4);
        // Brackets the moment of the signal: none yet at 1.4 s, exactly one by 1.6 s, and no more
        // in the three seconds after that.
        EXPECT_EQ(finished, 0);
        Seconds(0.2);
        EXPECT_EQ(finished, 1);
        Seconds(3);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(c.animator()->IsInState("Idle"));
    }
}

struct ServedCase {
    const char* label;
    bool deposit;
    // Depositors wait for another result after a failed one, whereas withdrawers stop listening at
    // the first.
    bool keepsListeningAfterFailure;
};

class DeskCustomerServed : public CustomerTest, public ::testing::WithParamInterface<ServedCase> {
protected:
    // Both branches return the common desk type, so one test body serves the two kinds.
    counter::DeskCustomer& Make() {
        if (GetParam().deposit) return Dressed(factory.CreateDepositCustomer());
        return Dressed(factory.CreateWithdrawCustomer());
    }
};

TEST_P(DeskCustomerServed, WalksStraightToTheDeskAndHearsItsResult) {
    counter::DeskCustomer& c = Make();
    Frame();
    int arrivals = 0;
    // Starts false, the opposite of the hall test, because this kind must already be idle when it
    // tells of its arrival.
    bool idleBeforeTheNews = false;
    platform::Subscriptions subs;
    // One counter serves both arrival events, so the test needn't know which of them the current
    // kind raises.
    auto note = [&](Customer& who) {
        ++arrivals;
        idleBeforeTheNews = TriggerSet(who, "Idle");
    };
    subs += hub->WithdrawCustomerReachedToCounter.Add([&](counter::WithdrawCustomer& w) { note(w); });
    subs += hub->DepositCustomerReachedToCounter.Add([&](counter::DepositCustomer& d) { note(d); });
    c.MoveToCounter();
    ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 2));
    EXPECT_TRUE(idleBeforeTheNews);  // this kind stands idle first, then tells
    EXPECT_TRUE(Near(c.transform().position(), {-26.17f, 0, 50}));
    Seconds(0.4);
    EXPECT_TRUE(Near(c.transform().eulerAngles(), {0, 90, 0}, 0.01f));
    // Boredom sets in only after the turn to the desk, which is why the test first lets 0.4 s
    // pass.
    EXPECT_TRUE(c.animator()->IsInState("Bored"));

    hub->CustomerServed.Raise(false);
    Frame();
    EXPECT_TRUE(c.animator()->IsInState("Rejected"));
    EXPECT_EQ(c.listening(), GetParam().keepsListeningAfterFailure);
    // The second result separates the kinds: a depositor still hears it and plays Approved, while
    // a withdrawer has stopped listening and doesn't. After a success neither listens any longer.
    hub->CustomerServed.Raise(true);
    Frame();
    EXPECT_EQ(c.animator()->IsInState("Approved"), GetParam().keepsListeningAfterFailure);
    EXPECT_FALSE(c.listening());

    platform::Ref<counter::DeskCustomer> ref = &c;
    int exits = 0;
    platform::Subscription s = hub->CustomerReachedExit.Add([&] { ++exits; });
    c.MoveToExit();
    Seconds(1.5);
    EXPECT_EQ(exits, 1);
    ASSERT_TRUE(ref);  // it stays where it stopped
    // The exit of a desk customer is 10 further along z from the desk at 50, and the object stays
    // in the world, unlike a hall customer.
    EXPECT_TRUE(Near(c.transform().position(), {-26.17f, 0, 60}));
}

TEST_P(DeskCustomerServed, AResultHeardDuringTheArrivalTurnIsNotOverriddenByBoredom) {
    counter::DeskCustomer& c = Make();
    Frame();
    int arrivals = 0;
    platform::Subscriptions subs;
    subs += hub->WithdrawCustomerReachedToCounter.Add([&](counter::WithdrawCustomer&) { ++arrivals; });
    subs += hub->DepositCustomerReachedToCounter.Add([&](counter::DepositCustomer&) { ++arrivals; });
    c.MoveToCounter();
    ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 2));
    hub->CustomerServed.Raise(true);  // before the 0.2 s turn to the desk has ended
    // Runs past the end of the turn, the moment at which boredom would begin, so Approved must
    // still be playing then.
    Seconds(0.4);
    EXPECT_TRUE(c.animator()->IsInState("Approved"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeskCustomerServed,
                         ::testing::Values(ServedCase{"withdraw", false, false}, ServedCase{"deposit", true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CustomerTest, DeskCustomersCarryNoBillsAndTheirOwnData) {
    counter::DepositCustomer& d = Dressed(factory.CreateDepositCustomer());
    counter::WithdrawCustomer& w = Dressed(factory.CreateWithdrawCustomer(), {5, 0, 0});
    Frame();
    EXPECT_FALSE(d.billsParent);
    EXPECT_EQ(d.Data().Type, ProcessType::Deposit);
    EXPECT_EQ(w.Data().Type, ProcessType::Withdraw);
    // The fake name must differ from the real one, or a fraud's papers would look right.
    EXPECT_NE(d.Data().Name, d.Data().FakeName);
}

TEST_F(CustomerTest, AMissingTemplateIsOneLogLineAndNoCustomer) {
    platform::Resources::RemoveTemplate(CustomerFactory::ROBBERY_CUSTOMER_PREFAB_PATH);
    // A failed creation returns null, so a caller has to check the pointer before using the
    // customer.
    EXPECT_EQ(factory.CreateRobberyCustomer(), nullptr);
    EXPECT_TRUE(platform::Log::Contains("Robbery/Prefabs/Customer"));
}

}  // namespace

namespace {

using counter::CustomerFace;
using Expression = counter::CustomerFace::Expression;

// The resulting expression may depend on the one shown before, so a case gives both along with the
// animation state.
struct FaceCase {
    const char* state;
    Expression before, after;
};

// Emotion states set their own face, whatever came before. Idle turns anger into sadness, and
// walking keeps a happy or sad face but drops boredom. A state without a feeling, such as Sweep,
// leaves a neutral face neutral.
TEST(CustomerFaceTest, TheFaceFollowsTheEmotionAndItsAfterFeeling) {
    const FaceCase cases[] = {
        {"Approved", Expression::Neutral, Expression::Happy}, {"Rejected", Expression::Bored, Expression::Angry},
        {"Bored", Expression::Neutral, Expression::Bored},     {"Idle", Expression::Angry, Expression::Sad},
        {"Walk", Expression::Sad, Expression::Sad},            {"Walk", Expression::Happy, Expression::Happy},
        {"Walk", Expression::Bored, Expression::Neutral},      {"Idle", Expression::Neutral, Expression::Neutral},
        {"Cheer2", Expression::Neutral, Expression::Happy},    {"Sweep", Expression::Neutral, Expression::Neutral},
    };
    for (const FaceCase& c : cases)
        EXPECT_EQ(CustomerFace::ForState(c.state, c.before), c.after) << c.state << " after " << static_cast<int>(c.before);
}

// Through every state of the customer's animation, walking to the exit included, each hand
// sits on the end of its sleeve, and the face shows the emotion played.
TEST_F(CustomerTest, HandsStayOnTheArmsAndTheFaceShowsTheEmotion) {
    Customer& c = Hall(ProcessType::Withdraw);
    Frame();
    auto* face = c.animator()->gameObject().GetComponent<CustomerFace>();
    ASSERT_NE(face, nullptr);
    // Answers false when the arm, hand, sleeve or its visual isn't found, so a renamed part fails
    // the test just like a misplaced hand.
    auto handOnArm = [&](const char* arm, const char* hand) {
        platform::Transform* shoulder = core::ExtensionMethods::FindChildByRecursion(c.skinParent(), arm);
        platform::Transform* h = core::ExtensionMethods::FindChildByRecursion(c.skinParent(), hand);
        if (!shoulder || !h) return false;
        const platform::Transform* sleeve = shoulder->Find("Sleeve");
        const auto* look = sleeve ? sleeve->gameObject().GetComponent<platform::Visual>() : nullptr;
        if (!look) return false;
        // The sleeve's lower end, where the hand belongs.
        const Vec3 end = sleeve->position() - sleeve->up() * (look->size().y * 0.5f);
        // The hand may be up to half a unit from the sleeve's end, which leaves room for the bend
        // of the wrist while it moves.
        return glm::length(h->position() - end) < 0.5f;
    };
    // Rejected comes last on purpose: the walk to the exit below has to start from its
    // after-feeling.
    const std::pair<counter::CustomerAnimationState, Expression> emotions[] = {
        {counter::CustomerAnimationState::Bored, Expression::Bored},
        {counter::CustomerAnimationState::Approved, Expression::Happy},
        {counter::CustomerAnimationState::Rejected, Expression::Angry},
    };
    for (const auto& [state, expression] : emotions) {
        c.SetAnimationState(state);
        for (int frame = 0; frame < 90; ++frame) {
            Frame();
            // Checked in each frame and not just at the end, so a hand that comes loose in the
            // middle of a clip is caught.
            ASSERT_TRUE(handOnArm("Arm.L", "Hand.L")) << "frame " << frame;
            ASSERT_TRUE(handOnArm("Arm.R", "Hand.R")) << "frame " << frame;
        }
        // Anger lasts only as long as its clip and then becomes sadness; boredom and happiness
        // stay as they are.
        EXPECT_EQ(face->expression(), expression == Expression::Angry ? Expression::Sad : expression)
            << "after the emotion's clip the face keeps its after-feeling";
    }
    c.MoveToExit();
    for (int frame = 0; frame < 60; ++frame) {  // it is gone once it reaches the exit
        Frame();
        ASSERT_TRUE(handOnArm("Arm.L", "Hand.L")) << "walking, frame " << frame;
        // The hand must also stay above a height of 2.5, since hand and sleeve could sink together
        // and still pass the check before.
        ASSERT_GT(core::ExtensionMethods::FindChildByRecursion(c.skinParent(), "Hand.L")->position().y, 2.5f);
    }
    EXPECT_EQ(face->expression(), Expression::Sad) << "a rejected customer leaves sad";
}

}  // namespace
