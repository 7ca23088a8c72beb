#pragma once
#include <string>
#include <vector>

#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace desk {

class RobberyCustomer;

// The crowd held up in the hall: a number of customers, each in a skin of its own until
// every skin is taken, standing well apart in the standing area around this object.
class RobberyCustomerController final : public platform::Component {
public:
    static constexpr float MIN_DISTANCE_BETWEEN_CUSTOMERS = 8;
    static constexpr int MAX_SPAWN_POINT_DRAWS = 20;
    static constexpr int MAX_SKIN_DRAWS = 64;
    static constexpr float MAX_TURN = 60;

    // Scene data: the skins, the standing area and how many stand in it.
    struct SceneData {
        std::vector<std::string> characterSkinPool;
        float spawnAreaWidth = 0;
        float spawnAreaHeight = 0;
        int customerAmount = 0;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    // Makes the crowd.
    void Init();

    const std::vector<platform::Ref<RobberyCustomer>>& customers() const { return _customers; }
    const std::vector<int>& usedSkins() const { return _usedSkins; }
    const std::vector<platform::Vec3>& spawnPoints() const { return _spawnPoints; }

private:
    int GetRandomSkinIndex() const;
    platform::Vec3 GetSpawnPoint() const;

    SceneData _scene;
    std::vector<platform::Ref<RobberyCustomer>> _customers;
    std::vector<int> _usedSkins;
    std::vector<platform::Vec3> _spawnPoints;
};

}  // namespace desk
