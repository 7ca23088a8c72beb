#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "minigames/counter/kit/customer_data.hpp"
#include "minigames/counter/kit/customer_names.hpp"
#include "minigames/counter/kit/process_type.hpp"

namespace platform {
class GameObject;
}

namespace counter {

class Customer;
class WithdrawCustomer;
class DepositCustomer;

// Makes counter customers from their templates and draws what they come for. The names list
// is read once, when the process-wide instance is first used.
class CustomerFactory {
public:
    static constexpr std::string_view NAMES_FILE_PATH = "Bank/TextAssets/RandomNames";
    static constexpr std::string_view CUSTOMER_PREFAB_PATH = "Bank/Prefabs/Customers/Customer";
    static constexpr std::string_view WITHDRAW_CUSTOMER_PREFAB_PATH = "Withdraw/Prefabs/Customer";
    static constexpr std::string_view DEPOSIT_CUSTOMER_PREFAB_PATH = "Deposit/Prefabs/Customer";
    static constexpr std::string_view ROBBERY_CUSTOMER_PREFAB_PATH = "Robbery/Prefabs/Customer";
    // Share of customers whose check is made out to somebody else.
    static constexpr float FRAUD_CHANCE = 0.4f;
    // Draws of a fake name before it is picked among the names that differ.
    static constexpr int FAKE_NAME_MAX_DRAWS = 16;

    static CustomerFactory& Instance();

    explicit CustomerFactory(CustomerNames names);

    // Null (with a log line) when the template or its component is missing.
    Customer* CreateCustomer(ProcessType type);
    WithdrawCustomer* CreateWithdrawCustomer();
    DepositCustomer* CreateDepositCustomer();
    platform::GameObject* CreateRobberyCustomer();

    std::shared_ptr<CustomerData> GetRandomCustomerData(ProcessType type);
    std::string GetRandomCustomerName() { return GetRandomName(); }
    std::string GetRandomName();
    // A name of the list that differs from `name`; empty (with an error) when the list has
    // fewer than two different names.
    std::string GetRandomFakeName(const std::string& name);
    // At the current difficulty.
    int GetRandomWithdrawAmount();
    int GetRandomDepositAmount();
    static int GetRandomWithdrawAmount(float difficulty);
    static int GetRandomDepositAmount(float difficulty);
    static float CurrentDifficulty();

    const CustomerNames& names() const { return _customerNames; }

private:
    template <class T>
    T* Instantiate(std::string_view path);

    CustomerNames _customerNames;
    // Each problem of the list is reported once, not for every customer.
    bool _reportedNoNames = false;
    bool _reportedShortList = false;
};

}  // namespace counter
