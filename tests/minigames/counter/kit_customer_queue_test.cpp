/*
 * Steps a world in which queues of customers are made, called forward and served, and checks their
 * number, places, skins and timing. One small subclass is a hall line with a settable difficulty,
 * the other a desk queue of withdrawers. The fixture gives a queue its line start and skins before
 * Init, which makes the customers, and counts the hub's announcements. Tests then call for the
 * next customer and run time until the queue reports one at the counter or the customer has gone.
 */
#include <set>
#include <string>
#include <vector>

#include "kit_fixture.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "minigames/counter/kit/customer_line_controller.hpp"
#include "minigames/counter/kit/withdraw_customer.hpp"
#include "platform/animator/animator.hpp"

using counter::Customer;
using counter::ProcessType;
using kittest::KitTest;
using platform::Vec3;

namespace {

constexpr Vec3 LINE_START{-5, 0, 20};

// The hall line at a difficulty the test chooses.
class TestLine final : public counter::CustomerLineController {
public:
    // Must be set before Init, since the number and the types of the customers made there depend
    // on it.
    float difficulty = 0.25f;
    float Difficulty() const override { return difficulty; }
};

// A desk queue as the Withdraw game keeps one: everybody waits at the line start.
class TestDeskQueue final : public counter::CustomerQueueController {
public:
    float Difficulty() const override { return 0.5f; }

protected:
    Customer* SpawnCustomer() override { return counter::CustomerFactory::Instance().CreateWithdrawCustomer(); }
    void SubscribeEvents(platform::Subscriptions& subs) override {
        // These customers announce their arrival through an event of their own, so it is passed on
        // to the handler of the base queue. The lambda holds `this`, so the subscription must end
        // no later than the queue.
        subs += counter::BankEventManager::Instance()->WithdrawCustomerReachedToCounter.Add(
            [this](counter::WithdrawCustomer& c) { OnCustomerReachedToCounter(c); });
    }
};

class QueueTest : public KitTest {
protected:
    platform::GameObject* lineStart = nullptr;
    int spawned = 0;
    int allServed = 0;
    platform::Subscriptions subs;

    void SetUp() override {
        KitTest::SetUp();
        lineStart = &world.CreateObject("LineStart");
        lineStart->transform().SetPosition(LINE_START);
        // Subscribed before a queue exists, so customers made during Init are counted too. The
        // subscriptions are kept in a member because the lambdas write to this fixture.
        subs += hub->CustomerSpawned.Add([this] { ++spawned; });
        subs += hub->AllCustomersHasBeenServed.Add([this] { ++allServed; });
    }
    // Gives the queue the first `skins` skin paths, and stops short of Init so a test can set more
    // or look at an empty pool. The count must not exceed the size of the path list, or the range
    // would run past its end.
    template <class Q>
    Q& MakeQueue(std::size_t skins = counter::CounterTemplates::CUSTOMER_SKIN_PATHS.size()) {
        Q& q = world.CreateObject("Queue").AddComponent<Q>();
        q.SetLineStart(lineStart->transform());
        q.SetCharacterSkinPool({counter::CounterTemplates::CUSTOMER_SKIN_PATHS.begin(),
                                counter::CounterTemplates::CUSTOMER_SKIN_PATHS.begin() + static_cast<long>(skins)});
        return q;
    }
    TestLine& Line(float d, std::size_t skins = 6) {
        TestLine& q = MakeQueue<TestLine>(skins);
        q.difficulty = d;
        q.Init();
        return q;
    }
};

struct QueueCountCase {
    float d;
    int customers;
};

// Adds only the parameter interface, since the fixture already is a test; TestWithParam would
// bring in a second test base.
class QueueCount : public QueueTest, public ::testing::WithParamInterface<QueueCountCase> {};

TEST_P(QueueCount, MakesTheDaysCustomersAndAnnouncesEach) {
    TestLine& q = Line(GetParam().d);
    EXPECT_EQ(q.customerAmount(), GetParam().customers);
    EXPECT_EQ(static_cast<int>(q.customers.size()), GetParam().customers);
    EXPECT_EQ(spawned, GetParam().customers);
    // Nobody has been called yet, so the next customer is the one at the front of the list.
    EXPECT_EQ(q.nextCustomer(), q.customers.front().Get());
}

INSTANTIATE_TEST_SUITE_P(CurveSteps, QueueCount,
                         ::testing::Values(QueueCountCase{0.25f, 2}, QueueCountCase{0.5f, 3}, QueueCountCase{0.75f, 4}));

struct TypeCase {
    const char* label;
    float d;
    std::vector<ProcessType> types;
};

class LineTypes : public QueueTest, public ::testing::WithParamInterface<TypeCase> {};

// The line starts with a depositor and then alternates; below the deposit limit, as at 0.19, it
// holds withdrawers only.
TEST_P(LineTypes, DepositorsAndWithdrawersAlternateOnceDepositsAreAllowed) {
    TestLine& q = Line(GetParam().d);
    std::vector<ProcessType> types;
    for (auto& c : q.customers) types.push_back(c->Data().Type);
    EXPECT_EQ(types, GetParam().types);
}

constexpr ProcessType D = ProcessType::Deposit;
constexpr ProcessType W = ProcessType::Withdraw;

INSTANTIATE_TEST_SUITE_P(Difficulties, LineTypes,
                         ::testing::Values(TypeCase{"below_deposits", 0.19f, {W, W}},
                                           TypeCase{"deposits_allowed", 0.25f, {D, W}},
                                           TypeCase{"longer_line", 0.75f, {D, W, D, W}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(QueueTest, TheLineRunsBackFromItsStartEachCustomerSteppedAside) {
    // The sideways step is random, so several seeds are tried.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        platform::Random::Seed(seed);
        TestLine& q = Line(0.75f);
        for (std::size_t k = 0; k < q.customers.size(); ++k) {
            const Vec3 p = q.customers[k]->transform().position();
            // Each place is 10 further back: with the start at z 20, the fourth customer (k = 3)
            // stands at -10.
            EXPECT_FLOAT_EQ(p.z, LINE_START.z - 10.0f * static_cast<float>(k));
            EXPECT_FLOAT_EQ(p.y, 0);
            // The absolute value allows a step to either side, as long as it is between 1 and 2
            // long.
            const float aside = std::abs(p.x - LINE_START.x);
            EXPECT_GE(aside, 1.0f);
            EXPECT_LE(aside, 2.0f);
        }
        // The queue's list goes with the queue, so the customers are noted first and then
        // destroyed one by one, leaving the world empty for the next seed.
        std::vector<platform::Ref<Customer>> made(q.customers.begin(), q.customers.end());
        platform::Destroy(q.gameObject());
        for (auto& c : made) platform::Destroy(c->gameObject());
    }
}

TEST_F(QueueTest, SkinsAreNotRepeatedUntilEachHasBeenGivenOut) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        platform::Random::Seed(seed);
        TestLine& q = Line(0.75f, 3);  // three skins, four customers
        const std::vector<int>& used = q.usedSkins();
        ASSERT_EQ(used.size(), 4u);
        // Three skins can't cover four customers without a repeat, so only the first three must
        // differ; the fourth may be any index from 0 to 2.
        EXPECT_EQ(std::set<int>(used.begin(), used.begin() + 3).size(), 3u) << "seed " << seed;
        EXPECT_GE(used[3], 0);
        EXPECT_LT(used[3], 3);
        platform::Destroy(q.gameObject());
    }
}

TEST_F(QueueTest, OneSkinServesEveryoneAndNoSkinIsAClearError) {
    TestLine& one = Line(0.75f, 1);
    EXPECT_EQ(one.usedSkins(), (std::vector<int>{0, 0, 0, 0}));
    // This queue is never initialised: the skin is asked for directly, with an empty pool, and has
    // to come back as an empty path.
    TestLine& none = MakeQueue<TestLine>(0);
    EXPECT_EQ(none.GetRandomSkin(), "");
    EXPECT_TRUE(platform::Log::Contains("has no skins to give out"));
}

TEST_F(QueueTest, CallingTheNextCustomerMovesTheLineUpAndTheNewFrontGetsBored) {
    TestLine& q = Line(0.75f);
    Frame();
    // The queue drops a customer from its list once called, so this copy is what keeps the first
    // one within reach and the numbering fixed.
    std::vector<platform::Ref<Customer>> line(q.customers.begin(), q.customers.end());
    std::vector<float> startZ;
    for (auto& c : line) startZ.push_back(c->transform().position().z);
    q.CallNextCustomer();
    // While a called customer is on the way, no one is offered as next; the second in line takes
    // that role once the first has arrived.
    EXPECT_EQ(q.nextCustomer(), nullptr);
    Seconds(0.15);
    // The line sets off one after another: at 0.15 s only the first walks, at 0.25 s the second
    // has joined, and by 0.75 s the last one has.
    EXPECT_TRUE(line[0]->walking());
    EXPECT_FALSE(line[1]->walking());
    Seconds(0.1);
    EXPECT_TRUE(line[1]->walking());
    EXPECT_FALSE(line[2]->walking());
    Seconds(0.5);
    EXPECT_TRUE(line[3]->walking());
    ASSERT_TRUE(RunUntil([&] { return q.currentCustomer() == line[0].Get(); }, 2));
    EXPECT_EQ(q.customers.size(), 3u);
    EXPECT_EQ(q.nextCustomer(), line[1].Get());
    Seconds(1.0);
    // Starts at 1 because the first customer went to the counter; the others have each moved up
    // exactly one place of 10.
    for (std::size_t k = 1; k < line.size(); ++k)
        EXPECT_NEAR(line[k]->transform().position().z, startZ[k] + 10.0f, 0.01f) << "customer " << k;
    // Two seconds after the last step the customer now first in line is bored.
    EXPECT_FALSE(line[1]->animator()->IsInState("Bored"));
    Seconds(1.0);
    EXPECT_TRUE(line[1]->animator()->IsInState("Bored"));
}

TEST_F(QueueTest, TheCycleServesEveryoneOneAtATimeAndEndsOnce) {
    TestLine& q = Line(0.5f);
    Frame();
    q.CallNextCustomer();
    for (int served = 0; served < 3; ++served) {
        // Being current isn't enough: the emotion is set only after the customer has stopped
        // walking.
        ASSERT_TRUE(RunUntil([&] { return q.currentCustomer() && !q.currentCustomer()->walking(); }, 3));
        Customer* current = q.currentCustomer();
        current->SetAnimationState(counter::CustomerAnimationState::Approved);
        // The reference turns false when the customer is destroyed, so the wait below never
        // touches a dangling pointer.
        platform::Ref<Customer> leaving = current;
        ASSERT_TRUE(RunUntil([&] { return !leaving; }, 5)) << "customer " << served;
        EXPECT_EQ(q.servedCustomerCount(), served + 1);
        // The announcement must come with the third and last customer, not before.
        EXPECT_EQ(allServed, served == 2 ? 1 : 0);
    }
    // Three more seconds show that the end isn't announced twice and that no customer is left as
    // current.
    Seconds(3);
    EXPECT_EQ(allServed, 1);
    EXPECT_EQ(q.currentCustomer(), nullptr);
    EXPECT_TRUE(q.customers.empty());
}

TEST_F(QueueTest, ADeskQueueKeepsEveryoneAtTheLineStartAndSendsTheNextOnTheEmotionsEnd) {
    TestDeskQueue& q = MakeQueue<TestDeskQueue>();
    q.Init();
    ASSERT_EQ(q.customers.size(), 3u);
    // Compared exactly: a desk queue makes no sideways step and leaves no gaps, unlike the hall
    // line.
    for (auto& c : q.customers) EXPECT_EQ(c->transform().position(), LINE_START);
    Frame();
    std::vector<platform::Ref<Customer>> all(q.customers.begin(), q.customers.end());
    q.SendNextCustomerToCounter();
    ASSERT_TRUE(RunUntil([&] { return q.currentCustomer() == all[0].Get(); }, 2));
    EXPECT_FALSE(all[1]->walking());
    Seconds(0.3);  // turned to the desk
    // The customer at the desk hears this result and plays its emotion; the end of that emotion
    // sends the second customer, with no further call from the test.
    hub->CustomerServed.Raise(true);
    ASSERT_TRUE(RunUntil([&] { return q.currentCustomer() == all[1].Get(); }, 5));
    EXPECT_EQ(q.servedCustomerCount(), 1);
    EXPECT_TRUE(all[0]);  // this kind stays where it stopped
}

}  // namespace
