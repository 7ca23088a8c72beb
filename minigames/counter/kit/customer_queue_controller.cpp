/*
 * Drives a round of customers through events. Init builds the line and picks who is next; each
 * call sends that customer to the counter, the arrival makes it current and picks another, and the
 * end of its emotion sends it out and calls the following one. Exits are counted until the whole
 * round has been served. Subclasses change the steps through virtual hooks, such as subscribing to
 * the arrival event.
 */
#include "minigames/counter/kit/customer_queue_controller.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/counter_difficulty.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "minigames/counter/kit/skin_choice.hpp"
#include "platform/log/log.hpp"

namespace counter {

platform::Transform* CustomerQueueController::lineStart() const {
    platform::GameObject* g = _lineStart.Get();
    return g ? &g->transform() : nullptr;
}

Customer* CustomerQueueController::currentCustomer() const { return _currentCustomer.Get(); }

Customer* CustomerQueueController::nextCustomer() const { return _nextCustomer.Get(); }

void CustomerQueueController::Init() {
    // Drops the handlers of an earlier Init first, or each event would be handled twice.
    _subscriptions.Clear();
    if (BankEventManager* hub = BankEventManager::Instance()) {
        SubscribeEvents(_subscriptions);
        _subscriptions += hub->EmotionAnimationFinished.Add([this] { OnEmotionAnimationFinished(); });
        _subscriptions += hub->CustomerReachedExit.Add([this] { OnCustomerReachedExit(); });
    } else {
        platform::Log::Error("customer queue \"" + gameObject().name() + "\" found no bank event manager");
    }
    customers.clear();
    _usedSkins.clear();
    _customerAmount = GetCustomerAmount();
    _servedCustomerCount = 0;
    _allServedRaised = false;
    // Comes before the line is created, since subclasses reset here the state that
    // AddCustomerToLine reads.
    OnInit();
    CreateCustomerLine();
    SetNextCustomer();
}

float CustomerQueueController::Difficulty() const { return CustomerFactory::CurrentDifficulty(); }

int CustomerQueueController::GetCustomerAmount() const { return CounterDifficulty::CustomerAmount(Difficulty()); }

void CustomerQueueController::CreateCustomerLine() {
    for (int i = 0; i < _customerAmount; ++i) AddCustomerToLine();
}

void CustomerQueueController::AddCustomerToLine() {
    Customer* customer = CreateCustomer();
    if (!customer) return;
    if (platform::Transform* start = lineStart()) customer->transform().SetPosition(start->position());
}

Customer* CustomerQueueController::CreateCustomer() {
    Customer* customer = SpawnCustomer();
    if (!customer) return nullptr;
    customer->SetSkin(GetRandomSkin());
    // Joins the list before CustomerSpawned is raised, so listeners and the caller find the new
    // customer counted.
    customers.emplace_back(customer);
    if (BankEventManager* hub = BankEventManager::Instance()) hub->CustomerSpawned.Raise();
    return customer;
}

std::string CustomerQueueController::GetRandomSkin() {
    const int index = SkinChoice::Pick(static_cast<int>(_characterSkinPool.size()), _usedSkins);
    if (index < 0) {
        platform::Log::Error("customer queue \"" + gameObject().name() + "\" has no skins to give out");
        return {};
    }
    return _characterSkinPool[static_cast<std::size_t>(index)];
}

// Takes the first customer that still exists, skipping those destroyed while waiting. If none is
// left, _nextCustomer stays as it was.
void CustomerQueueController::SetNextCustomer() {
    for (auto& c : customers)
        if (c) {
            _nextCustomer = c;
            return;
        }
}

void CustomerQueueController::SendNextCustomerToCounter() {
    if (Customer* next = _nextCustomer.Get()) {
        next->MoveToCounter();
        // Cleared so that a second call before the arrival can't send the same customer again; the
        // customer itself stays in the list until it arrives.
        _nextCustomer.Reset();
    }
}

void CustomerQueueController::CallNextCustomer() { SendNextCustomerToCounter(); }

void CustomerQueueController::OnCustomerReachedToCounter(Customer& customer) {
    _currentCustomer = &customer;
    // Has to precede SetNextCustomer, which would otherwise pick the arriving customer again.
    // References to destroyed customers are dropped as well.
    std::erase_if(customers, [&](const platform::Ref<Customer>& c) { return c.Get() == &customer || !c; });
    SetNextCustomer();
}

// The next customer is called at once, without waiting for the current one to reach the exit.
void CustomerQueueController::OnEmotionAnimationFinished() {
    if (Customer* current = _currentCustomer.Get()) current->MoveToExit();
    CallNextCustomer();
}

void CustomerQueueController::OnCustomerReachedExit() {
    _servedCustomerCount += 1;
    // In a round of five, the fifth exit raises the event; the flag keeps it to one raise per
    // Init.
    if (_servedCustomerCount == _customerAmount && !_allServedRaised) {
        _allServedRaised = true;
        if (BankEventManager* hub = BankEventManager::Instance()) hub->AllCustomersHasBeenServed.Raise();
    }
}

}  // namespace counter
