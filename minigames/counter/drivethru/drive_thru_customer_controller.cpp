/*
 * Runs the queue of cars as a loop of hub events. Init makes the cars at the spawn point and sends
 * the first; its arrival takes it off the waiting list and picks the one behind it, being served
 * sends it to the exit, and reaching the exit calls the picked car up. The loop stops by itself
 * when no car is left to pick.
 */
#include "minigames/counter/drivethru/drive_thru_customer_controller.hpp"

#include "minigames/counter/drivethru/drive_thru_customer.hpp"
#include "minigames/counter/drivethru/drive_thru_event_manager.hpp"
#include "minigames/counter/kit/counter_difficulty.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "minigames/counter/kit/skin_choice.hpp"
#include "platform/log/log.hpp"
#include "platform/render/material_library.hpp"
#include "platform/resources/resources.hpp"

namespace counter {

DriveThruCustomer* DriveThruCustomerController::currentCustomer() const { return _currentCustomer.Get(); }

DriveThruCustomer* DriveThruCustomerController::nextCustomer() const { return _nextCustomer.Get(); }

float DriveThruCustomerController::Difficulty() const { return CustomerFactory::CurrentDifficulty(); }

void DriveThruCustomerController::Init() {
    _usedColors.clear();
    _carColorPool.assign(CAR_COLORS.begin(), CAR_COLORS.end());
    // Dropping the old subscriptions first keeps a second Init from handling each event twice.
    _subscriptions.Clear();
    if (DriveThruEventManager* hub = DriveThruEventManager::Instance()) {
        _subscriptions += hub->CustomerReachedExit.Add([this] { OnCustomerReachedExit(); });
        _subscriptions += hub->CustomerReachedToCounter.Add([this](DriveThruCustomer& car) { OnCustomerReachedToCounter(car); });
        _subscriptions += hub->CustomerServed.Add([this] { OnCustomerServed(); });
    } else {
        platform::Log::Error("the drive-thru lane found no drive-thru event manager");
    }
    CreateCustomers();
    SetNextCustomer();
    SendNextCustomerToCounter();
}

void DriveThruCustomerController::CreateCustomers() {
    _servedCustomerCount = 0;
    _allServedRaised = false;
    _usedSkins.clear();
    customers.clear();
    _customerCount = CounterDifficulty::CustomerAmount(Difficulty());
    for (int i = 0; i < _customerCount; ++i)
        if (DriveThruCustomer* car = CreateCustomer()) customers.emplace_back(car);
    if (static_cast<int>(customers.size()) != _customerCount) {
        // Only the cars that came can be served; the day ends with the last of them.
        platform::Log::Error("the drive-thru lane made " + std::to_string(customers.size()) + " of its " +
                             std::to_string(_customerCount) + " cars");
        // OnCustomerServed compares against this count, so with 5 cars wanted and 4 made, leaving
        // it at 5 would keep the day from ending.
        _customerCount = static_cast<int>(customers.size());
    }
}

DriveThruCustomer* DriveThruCustomerController::CreateCustomer() {
    platform::GameObject* g = platform::Resources::Instantiate(_scene.customerPrefab, nullptr, SPAWN_POSITION,
                                                               platform::EulerToQuat(SPAWN_EULER));
    if (!g) return nullptr;
    DriveThruCustomer* car = g->GetComponent<DriveThruCustomer>();
    if (!car) {
        platform::Log::Error("the drive-thru car template \"" + _scene.customerPrefab + "\" has no car on it");
        return nullptr;
    }
    car->Init(GetRandomSkin());
    if (DriveThruEventManager* hub = DriveThruEventManager::Instance()) hub->CustomerSpawned.Raise();
    return car;
}

// Picks the first car still alive, skipping references whose car is gone. With none left
// _nextCustomer is not touched; in the event loop it is already empty, because
// SendNextCustomerToCounter cleared it.
void DriveThruCustomerController::SetNextCustomer() {
    for (auto& c : customers)
        if (c) {
            _nextCustomer = c;
            return;
        }
}

void DriveThruCustomerController::SendNextCustomerToCounter() {
    DriveThruCustomer* next = _nextCustomer.Get();
    if (!next) return;
    // This repaints the cars already at the exit too. In the event loop it runs only at the start
    // or once the previous car has reached the exit, so no car changes colour while driving.
    SetRandomColor();
    next->MoveToCounter();
    _nextCustomer.Reset();
}

std::string DriveThruCustomerController::GetRandomSkin() {
    const int index = SkinChoice::Pick(static_cast<int>(_scene.characterSkinPool.size()), _usedSkins);
    if (index < 0) {
        platform::Log::Error("the drive-thru lane has no drivers' skins to give out");
        return {};
    }
    return _scene.characterSkinPool[static_cast<std::size_t>(index)];
}

platform::Color DriveThruCustomerController::GetRandomCarColor() {
    const int index = SkinChoice::Pick(static_cast<int>(_carColorPool.size()), _usedColors);
    // A negative index means nothing could be picked; the first colour, blue, is used then.
    return index < 0 ? CAR_COLORS.front() : _carColorPool[static_cast<std::size_t>(index)];
}

void DriveThruCustomerController::SetRandomColor() {
    platform::Material* body = platform::MaterialLibrary::Instance().Find(_scene.bodyMaterial);
    if (!body) {
        platform::Log::Error("the drive-thru cars' body material \"" + _scene.bodyMaterial + "\" is not defined");
        return;
    }
    body->SetColor(GetRandomCarColor());
}

void DriveThruCustomerController::OnCustomerReachedToCounter(DriveThruCustomer& car) {
    _currentCustomer = &car;
    // The arrived car must leave the list before SetNextCustomer, which takes the first live entry
    // and would otherwise pick the same car again.
    std::erase_if(customers, [&](const platform::Ref<DriveThruCustomer>& c) { return c.Get() == &car || !c; });
    SetNextCustomer();
}

void DriveThruCustomerController::OnCustomerServed() {
    if (DriveThruCustomer* current = _currentCustomer.Get()) current->MoveToExit();
    _servedCustomerCount += 1;
    // The day ends on the last payment, while that car is still driving off; its later exit event
    // finds no next car and does nothing.
    if (_servedCustomerCount == _customerCount && !_allServedRaised) {
        _allServedRaised = true;
        if (DriveThruEventManager* hub = DriveThruEventManager::Instance()) hub->AllCustomersServed.Raise();
    }
}

void DriveThruCustomerController::OnCustomerReachedExit() { SendNextCustomerToCounter(); }

}  // namespace counter
