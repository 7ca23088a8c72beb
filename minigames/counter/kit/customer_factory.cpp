/*
 * Instantiates customers from their templates and gives each a randomly drawn request before
 * returning it. The name comes from a list loaded with the shared instance, and the amount from a
 * range that depends on the current difficulty. A robbery customer is the exception: it is only
 * instantiated and gets no request. Problems with the names list are logged and lead to empty
 * names, so customers can still be made.
 */
#include "minigames/counter/kit/customer_factory.hpp"

#include <vector>

#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/kit/counter_difficulty.hpp"
#include "minigames/counter/kit/deposit_customer.hpp"
#include "minigames/counter/kit/withdraw_customer.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"
#include "platform/resources/resources.hpp"

namespace counter {
namespace {

// A text that can't be loaded gives an empty list without a message here; GetRandomName reports it
// at the first draw. A text that loads but lacks two different names is reported at once.
CustomerNames LoadNames() {
    std::optional<std::string> text = platform::Resources::LoadText(CustomerFactory::NAMES_FILE_PATH);
    if (!text) return CustomerNames();
    CustomerNames names = CustomerNames::Parse(*text);
    if (!names.HasTwoDistinct())
        platform::Log::Error("the customer names list \"" + std::string(CustomerFactory::NAMES_FILE_PATH) +
                             "\" needs at least two different names");
    return names;
}

}  // namespace

CustomerFactory& CustomerFactory::Instance() {
    static CustomerFactory instance(LoadNames());
    return instance;
}

CustomerFactory::CustomerFactory(CustomerNames names) : _customerNames(std::move(names)) {}

float CustomerFactory::CurrentDifficulty() { return core::DifficultyController::Instance().Difficulty(); }

template <class T>
T* CustomerFactory::Instantiate(std::string_view path) {
    platform::GameObject* object = platform::Resources::Instantiate(path);
    if (!object) return nullptr;
    T* customer = object->GetComponent<T>();
    if (!customer) platform::Log::Error("the template \"" + std::string(path) + "\" has no customer component");
    return customer;
}

Customer* CustomerFactory::CreateCustomer(ProcessType type) {
    Customer* customer = Instantiate<Customer>(CUSTOMER_PREFAB_PATH);
    if (customer) customer->Init(GetRandomCustomerData(type));
    return customer;
}

WithdrawCustomer* CustomerFactory::CreateWithdrawCustomer() {
    auto* customer = Instantiate<WithdrawCustomer>(WITHDRAW_CUSTOMER_PREFAB_PATH);
    if (customer) customer->Init(GetRandomCustomerData(ProcessType::Withdraw));
    return customer;
}

DepositCustomer* CustomerFactory::CreateDepositCustomer() {
    auto* customer = Instantiate<DepositCustomer>(DEPOSIT_CUSTOMER_PREFAB_PATH);
    if (customer) customer->Init(GetRandomCustomerData(ProcessType::Deposit));
    return customer;
}

platform::GameObject* CustomerFactory::CreateRobberyCustomer() {
    return platform::Resources::Instantiate(ROBBERY_CUSTOMER_PREFAB_PATH);
}

// The draws run in a fixed order: name, amount, fraud, fake name. The fake name has to come after
// the name because it must differ from it.
std::shared_ptr<CustomerData> CustomerFactory::GetRandomCustomerData(ProcessType type) {
    auto data = std::make_shared<CustomerData>();
    data->Name = GetRandomName();
    // The type passed in selects the range, and any type other than Withdraw draws a deposit
    // amount.
    data->MoneyAmount = type == ProcessType::Withdraw ? GetRandomWithdrawAmount() : GetRandomDepositAmount();
    data->Type = type;
    data->IsFraud = platform::Random::value() <= FRAUD_CHANCE;
    // Drawn for honest customers too, so IsFraud, not a filled FakeName, tells whether the check
    // is fraudulent.
    data->FakeName = GetRandomFakeName(data->Name);
    return data;
}

std::string CustomerFactory::GetRandomName() {
    if (_customerNames.Empty()) {
        if (!_reportedNoNames)
            platform::Log::Error("no customer names: \"" + std::string(NAMES_FILE_PATH) + "\" is missing or empty");
        _reportedNoNames = true;
        return {};
    }
    // The upper bound is exclusive, so Count() itself is never drawn. A name listed twice is twice
    // as likely to come up.
    return _customerNames.At(platform::Random::Range(0, _customerNames.Count()));
}

std::string CustomerFactory::GetRandomFakeName(const std::string& name) {
    // This check also protects the end of the method: with two different names in the list, at
    // least one differs from the given name, so the list of others can't be empty.
    if (!_customerNames.HasTwoDistinct()) {
        if (!_reportedShortList)
            platform::Log::Error("no fake name for \"" + name + "\": the names list \"" + std::string(NAMES_FILE_PATH) +
                                 "\" has fewer than two different names");
        _reportedShortList = true;
        return {};
    }
    // Redrawing nearly always succeeds quickly. Even when the customer's name fills half the list,
    // all 16 draws fail only about once in 65,536 times.
    for (int i = 0; i < FAKE_NAME_MAX_DRAWS; ++i) {
        std::string candidate = GetRandomName();
        if (candidate != name) return candidate;
    }
    // A list made mostly of one name: pick among the others, so the draw always ends.
    std::vector<int> others;
    // Indexes are collected, not unique names, so repeated names keep the same weight as in the
    // redraws above.
    for (int i = 0; i < _customerNames.Count(); ++i)
        if (_customerNames.At(i) != name) others.push_back(i);
    return _customerNames.At(others[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(others.size())))]);
}

int CustomerFactory::GetRandomWithdrawAmount(float difficulty) {
    const AmountRange range = CounterDifficulty::WithdrawRange(difficulty);
    // With an exclusive upper bound the extra is 1, 2 or 3. A draw of 40 goes to
    // AdjustWithdrawAmount with one of these, while 42 is returned unchanged and uses no second
    // random number.
    const int drawn = platform::Random::Range(range.lo, range.hi);
    // Only a multiple of 5 draws the extra, as the amount is built.
    return drawn % 5 == 0 ? CounterDifficulty::AdjustWithdrawAmount(drawn, platform::Random::Range(1, 4)) : drawn;
}

int CustomerFactory::GetRandomDepositAmount(float difficulty) {
    const AmountRange range = CounterDifficulty::DepositRange(difficulty);
    return platform::Random::Range(range.lo, range.hi);
}

// Reads the difficulty on each call, so customers made later follow a change in it.
int CustomerFactory::GetRandomWithdrawAmount() { return GetRandomWithdrawAmount(CurrentDifficulty()); }

int CustomerFactory::GetRandomDepositAmount() { return GetRandomDepositAmount(CurrentDifficulty()); }

}  // namespace counter
