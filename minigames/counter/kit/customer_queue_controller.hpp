#pragma once
#include <string>
#include <vector>

#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace counter {

class Customer;

// The customer cycle every counter game runs: create the day's customers, send one to the
// counter, see them served, count them out. One customer is at the counter at a time; when
// the last one reaches the exit AllCustomersHasBeenServed is raised once.
class CustomerQueueController : public platform::Component {
public:
    // Scene data: where the first waiting customer stands, and the skin templates.
    void SetLineStart(platform::Transform& lineStart) { _lineStart = &lineStart.gameObject(); }
    void SetCharacterSkinPool(std::vector<std::string> skins) { _characterSkinPool = std::move(skins); }
    const std::vector<std::string>& characterSkinPool() const { return _characterSkinPool; }

    // The waiting customers, front first.
    std::vector<platform::Ref<Customer>> customers;

    // Subscribes to the hub and builds the day's customers.
    void Init();
    virtual int GetCustomerAmount() const;
    // The difficulty the line is sized by (the flow's, unless a test says otherwise).
    virtual float Difficulty() const;
    virtual void AddCustomerToLine();
    // A customer from the factory with a skin, appended and announced; null when none came.
    Customer* CreateCustomer();
    std::string GetRandomSkin();
    void SetNextCustomer();
    void SendNextCustomerToCounter();
    virtual void CallNextCustomer();

    void OnCustomerReachedToCounter(Customer& customer);
    virtual void OnEmotionAnimationFinished();
    void OnCustomerReachedExit();

    Customer* currentCustomer() const;
    Customer* nextCustomer() const;
    int servedCustomerCount() const { return _servedCustomerCount; }
    int customerAmount() const { return _customerAmount; }
    const std::vector<int>& usedSkins() const { return _usedSkins; }

protected:
    // The scene's kind of customer with its data, from the factory.
    virtual Customer* SpawnCustomer() = 0;
    // The scene's own hub events (its reached-counter event first); the base then adds the
    // ones every queue answers.
    virtual void SubscribeEvents(platform::Subscriptions& subscriptions) = 0;
    // Runs before the line is built.
    virtual void OnInit() {}
    virtual void CreateCustomerLine();
    platform::Transform* lineStart() const;

    platform::Ref<Customer> _currentCustomer;
    platform::Ref<Customer> _nextCustomer;
    int _servedCustomerCount = 0;
    int _customerAmount = 0;

private:
    platform::Ref<platform::GameObject> _lineStart;
    std::vector<std::string> _characterSkinPool;
    std::vector<int> _usedSkins;
    bool _allServedRaised = false;
    platform::Subscriptions _subscriptions;
};

}  // namespace counter
