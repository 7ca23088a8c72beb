#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace counter {

class DriveThruCustomer;

// The lane of cars: the day's cars wait at the spawn point and are called to the window one
// at a time; each is coloured as it is called. Every car body shares one material, so the
// colour of the car now driving in is the colour of them all.
class DriveThruCustomerController final : public platform::Component {
public:
    static constexpr platform::Vec3 SPAWN_POSITION{-8.139f, 0.216f, 21.11f};
    static constexpr platform::Vec3 SPAWN_EULER{0, 90, 0};
    // Blue, cyan, green, magenta, red, yellow.
    static constexpr std::array<platform::Color, 6> CAR_COLORS = {
        platform::Color{0, 0, 1, 1}, platform::Color{0, 1, 1, 1}, platform::Color{0, 1, 0, 1},
        platform::Color{1, 0, 1, 1}, platform::Color{1, 0, 0, 1}, platform::Color{1, 0.92156863f, 0.015686275f, 1}};

    // Scene data: the car template, the drivers' skins and the name of the body material.
    struct SceneData {
        std::string customerPrefab;
        std::vector<std::string> characterSkinPool;
        std::string bodyMaterial;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    void Init();
    void CreateCustomers();
    DriveThruCustomer* CreateCustomer();
    void SetNextCustomer();
    void SendNextCustomerToCounter();
    std::string GetRandomSkin();
    platform::Color GetRandomCarColor();
    void SetRandomColor();

    void OnCustomerReachedToCounter(DriveThruCustomer& car);
    void OnCustomerServed();
    void OnCustomerReachedExit();

    // The difficulty the lane is sized by (the flow's, unless a test says otherwise).
    float Difficulty() const;

    // The waiting cars, front first.
    std::vector<platform::Ref<DriveThruCustomer>> customers;
    DriveThruCustomer* currentCustomer() const;
    DriveThruCustomer* nextCustomer() const;
    int customerCount() const { return _customerCount; }
    int servedCustomerCount() const { return _servedCustomerCount; }
    const std::vector<platform::Color>& carColorPool() const { return _carColorPool; }

private:
    SceneData _scene;
    int _customerCount = 0;
    int _servedCustomerCount = 0;
    platform::Ref<DriveThruCustomer> _currentCustomer;
    platform::Ref<DriveThruCustomer> _nextCustomer;
    std::vector<int> _usedSkins;
    std::vector<int> _usedColors;
    std::vector<platform::Color> _carColorPool;
    bool _allServedRaised = false;
    platform::Subscriptions _subscriptions;
};

}  // namespace counter
