/*
 * Checks how money objects are named, spawned, given back and reused. A money type leads to a
 * template path, and that path also picks the pool whose spawned and parked counts the later tests
 * read. Destroy and DestroyAll park bills for reuse, while bills that die with a customer or a
 * scene must drop out of both counts. The pools are reached through static calls, so a bill left
 * in one could outlive the world it was made in.
 */
#include <string>
#include <vector>

#include "kit_fixture.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/resources/pool.hpp"
#include "platform/resources/resources.hpp"
#include "platform/render/visual.hpp"

using counter::CurrencyType;
using counter::MoneyFactory;
using counter::MoneyType;
using kittest::KitTest;

namespace {

TEST(MoneyFactoryPaths, FollowTheTemplateNamesAndTheEnumNames) {
    EXPECT_EQ(MoneyFactory::MoneyPath(MoneyType::BillOne), "Bank/Prefabs/Bills/Bill_1");
    EXPECT_EQ(MoneyFactory::MoneyPath(MoneyType::BillTwenty), "Bank/Prefabs/Bills/Bill_20");
    EXPECT_EQ(MoneyFactory::MoneyPath(MoneyType::BillHundred), "Bank/Prefabs/Bills/Bill_100");
    EXPECT_EQ(MoneyFactory::CurrencyPath(CurrencyType::Blue), "Sorting/Prefabs/Currencies/Currency_Blue");
    EXPECT_EQ(MoneyFactory::MoneyStackPath(CurrencyType::Orange), "Sorting/Prefabs/MoneyStacks/MoneyStack_Orange");
    // Random stands for no template of its own, and 9 lies outside the enum; both give an empty
    // path instead of a made-up name.
    EXPECT_EQ(MoneyFactory::CurrencyPath(CurrencyType::Random), "");
    EXPECT_EQ(MoneyFactory::MoneyPath(static_cast<MoneyType>(9)), "");
}

TEST_F(KitTest, EveryBillTemplateShowsItsFaceValue) {
    for (MoneyType type : counter::ALL_MONEY_TYPES) {
        platform::GameObject* bill = MoneyFactory::Instance().CreateMoney(type);
        ASSERT_NE(bill, nullptr);
        EXPECT_EQ(bill->name(), counter::MoneyTypePrefabName(type));
        // The model is the first child, so a moved bill can hop.
        platform::Transform* model = bill->transform().GetChild(0);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->gameObject().GetComponent<platform::Visual>()->label(),
                  "$" + std::to_string(counter::MoneyTypeFaceValue(type)));
    }
}

// Callers have to turn Random into a real colour first. Otherwise they get null, and the log names
// the currency by its number, 99.
TEST_F(KitTest, AnUnresolvedCurrencyIsAClearErrorNotASpawn) {
    EXPECT_EQ(MoneyFactory::Instance().CreateMoney(CurrencyType::Random), nullptr);
    EXPECT_TRUE(platform::Log::Contains("no template for currency 99"));
}

TEST_F(KitTest, GivingBackResetsTheScaleAndTheBillIsReused) {
    MoneyFactory& money = MoneyFactory::Instance();
    // Giving back null has to be harmless, so callers need no check of their own.
    money.Destroy(nullptr);
    platform::GameObject* bill = money.CreateMoney(MoneyType::BillFive);
    bill->transform().SetLocalScale({3, 3, 3});
    money.Destroy(bill);
    // If the second call parked the bill again, two later requests could be given the same object.
    money.Destroy(bill);  // twice is once
    EXPECT_FALSE(bill->activeSelf());
    EXPECT_EQ(bill->transform().localScale(), platform::Vec3(1));
    // The same pointer comes back, which shows that the bill was parked and not deleted.
    EXPECT_EQ(money.CreateMoney(MoneyType::BillFive), bill);
    EXPECT_TRUE(bill->activeSelf());
}

TEST_F(KitTest, ThrowableMoneyIsAGreenBillAtItsThrowSize) {
    // The green currency template is registered by this test alone and removed at its end, because
    // the registry is static and is not torn down with the test's world.
    platform::Resources::RegisterTemplate(MoneyFactory::CurrencyPath(CurrencyType::Green),
                                          [](platform::World& w, platform::Transform* parent) -> platform::GameObject& {
                                              return w.CreateObject("Currency_Green", parent);
                                          });
    platform::Transform* t = MoneyFactory::Instance().CreateThrowableMoney();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject().name(), "Currency_Green");
    // The throw size is set on the spawned object, so Destroy has to bring it back to 1 or the
    // next user of the pooled bill would get it at 2.16.
    EXPECT_FLOAT_EQ(t->localScale().x, 2.16f);
    EXPECT_FLOAT_EQ(t->localScale().z, 2.16f);
    MoneyFactory::Instance().Destroy(&t->gameObject());
    EXPECT_FLOAT_EQ(t->localScale().y, 1.0f);
    platform::Resources::RemoveTemplate(MoneyFactory::CurrencyPath(CurrencyType::Green));
}

TEST_F(KitTest, DestroyAllGivesBackEveryMoneyObjectAtOnce) {
    MoneyFactory& money = MoneyFactory::Instance();
    std::vector<platform::GameObject*> bills;
    for (MoneyType type : counter::ALL_MONEY_TYPES) bills.push_back(money.CreateMoney(type));
    money.DestroyAll();
    // The pointers can still be read here because DestroyAll only switches the bills off and parks
    // them.
    for (platform::GameObject* b : bills) EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(platform::Pools::Get(MoneyFactory::MoneyPath(MoneyType::BillTen)).spawnedCount(), 0u);
}

// Bills held by a depositor end with it; the pool must never hand them out again or take
// them back a second time.
TEST_F(KitTest, BillsThatDieWithTheirCustomerLeaveThePool) {
    counter::CustomerFactory factory(counter::CustomerNames::Parse("Ann\nBob"));
    counter::Customer* depositor = factory.CreateCustomer(counter::ProcessType::Deposit);
    ASSERT_NE(depositor, nullptr);
    depositor->SetSkin(counter::CounterTemplates::CUSTOMER_SKIN_PATHS[0]);
    Frame();  // Start: the stack of bills is handed over
    platform::ObjectPool& ones = platform::Pools::Get(MoneyFactory::MoneyPath(MoneyType::BillOne));
    // The depositor's stack is 50 one-dollar bills, all counted as spawned by the pool although
    // the customer holds them.
    ASSERT_EQ(ones.spawnedCount(), 50u);
    // Refs and not plain pointers, because the bills are about to be destroyed and a Ref then
    // tests false.
    std::vector<platform::Ref<platform::GameObject>> held;
    for (platform::Transform* b : depositor->billsParent->transform().children()) held.emplace_back(&b->gameObject());

    depositor->Destory();
    Frame();
    for (auto& b : held) EXPECT_FALSE(b);
    EXPECT_EQ(ones.spawnedCount(), 0u);
    // Both counts must be zero: a dead bill left as spawned would be touched by DestroyAll, and
    // one left as parked would be handed out by the next CreateMoney.
    EXPECT_EQ(ones.parkedCount(), 0u);
    MoneyFactory::Instance().DestroyAll();  // nothing of the dead stack is touched
    platform::GameObject* fresh = MoneyFactory::Instance().CreateMoney(MoneyType::BillOne);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->destroyPending());
    // Handles are compared because a new object may be given the memory address of a dead one.
    for (auto& b : held) EXPECT_NE(b.handle(), platform::Ref<platform::GameObject>(fresh).handle());
}

TEST_F(KitTest, BillsParkedOrOutLeaveThePoolWithTheirScene) {
    world.scenes().Register("Next", [](platform::World&) {});
    MoneyFactory& money = MoneyFactory::Instance();
    platform::Ref<platform::GameObject> out = money.CreateMoney(MoneyType::BillTen);
    // Both bills are made before either is given back; otherwise this call would return the first
    // bill again, and only one of the two states would be tested.
    platform::Ref<platform::GameObject> parked = money.CreateMoney(MoneyType::BillTen);
    money.Destroy(parked.Get());
    world.scenes().LoadScene("Next");
    Frame();
    EXPECT_FALSE(out);
    EXPECT_FALSE(parked);
    platform::ObjectPool& tens = platform::Pools::Get(MoneyFactory::MoneyPath(MoneyType::BillTen));
    EXPECT_EQ(tens.spawnedCount() + tens.parkedCount(), 0u);
    platform::GameObject* fresh = money.CreateMoney(MoneyType::BillTen);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeInHierarchy());
    // The pool still has to work after the scene change, so a bill made in the new scene is
    // tracked and parked as usual.
    money.DestroyAll();
    EXPECT_FALSE(fresh->activeSelf());
}

}  // namespace
