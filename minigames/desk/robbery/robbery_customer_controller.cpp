/*
 * Fills the hall with customers made by the factory. For each one Init draws a skin and then a
 * standing point, and records both in _usedSkins and _spawnPoints, which the next draws read to
 * avoid repeats and crowding. An empty skin pool or a template without a customer component stops
 * it with an error.
 */
#include "minigames/desk/robbery/robbery_customer_controller.hpp"

#include <algorithm>

#include "minigames/counter/kit/customer_factory.hpp"
#include "minigames/desk/robbery/robbery_customer.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/random/random.hpp"

namespace desk {

void RobberyCustomerController::Init() {
    _usedSkins.clear();
    _spawnPoints.clear();
    _customers.clear();
    if (_scene.characterSkinPool.empty()) {
        platform::Log::Error("robbery crowd has no skins: nobody is in the hall");
        return;
    }
    for (int i = 0; i < _scene.customerAmount; ++i) {
        platform::GameObject* made = counter::CustomerFactory::Instance().CreateRobberyCustomer();
        RobberyCustomer* customer = made ? made->GetComponent<RobberyCustomer>() : nullptr;
        if (!customer) {
            platform::Log::Error("the robbery customer template has no customer on it");
            return;
        }
        const int skin = GetRandomSkinIndex();
        _usedSkins.push_back(skin);
        customer->Init(_scene.characterSkinPool[static_cast<std::size_t>(skin)]);

        const platform::Vec3 point = GetSpawnPoint();
        _spawnPoints.push_back(point);
        platform::Transform& t = customer->transform();
        // Each turned a little its own way, the crowd as a whole as this object faces.
        t.SetParent(&transform(), false);
        // The point is in world space, so it is set after the parenting; the turn below is local
        // and adds to this object's own facing.
        t.SetPosition(point);
        t.SetLocalEulerAngles({0, platform::Random::Range(0.0f, MAX_TURN), 0});
        _customers.push_back(customer);
    }
}

// Returns an index into the skin pool. With 3 skins and 5 customers, the first three all differ,
// and the last two may get any skin.
int RobberyCustomerController::GetRandomSkinIndex() const {
    const int pool = static_cast<int>(_scene.characterSkinPool.size());
    auto used = [this](int i) { return std::find(_usedSkins.begin(), _usedSkins.end(), i) != _usedSkins.end(); };
    int index = platform::Random::Range(0, pool);
    bool unusedLeft = false;
    for (int i = 0; i < pool && !unusedLeft; ++i) unusedLeft = !used(i);
    // With every skin taken, a repeat cannot be avoided, so the first draw stands.
    if (!unusedLeft) return index;
    // Every skin once before any repeats; a run of unlucky draws ends with an unused one.
    for (int draw = 0; used(index) && draw < MAX_SKIN_DRAWS; ++draw) index = platform::Random::Range(0, pool);
    if (used(index))
        for (int i = 0; i < pool; ++i)
            if (!used(i)) return i;
    return index;
}

// Draws points in a rectangle centred on this object, at its height: a width of 20 gives x offsets
// from -10 to 10. A point is kept once it is more than 8 units from all earlier ones. The spacing
// is not guaranteed, since the 20th draw goes untested so that a full area cannot loop for ever.
platform::Vec3 RobberyCustomerController::GetSpawnPoint() const {
    const platform::Vec3 centre = transform().position();
    platform::Vec3 point = centre;
    for (int draw = 1; draw <= MAX_SPAWN_POINT_DRAWS; ++draw) {
        point = {centre.x + platform::Random::Range(-_scene.spawnAreaWidth * 0.5f, _scene.spawnAreaWidth * 0.5f), centre.y,
                 centre.z + platform::Random::Range(-_scene.spawnAreaHeight * 0.5f, _scene.spawnAreaHeight * 0.5f)};
        if (draw == MAX_SPAWN_POINT_DRAWS) break;  // the last draw is taken as it is
        const bool apart = std::all_of(_spawnPoints.begin(), _spawnPoints.end(), [&](const platform::Vec3& other) {
            return glm::distance(point, other) > MIN_DISTANCE_BETWEEN_CUSTOMERS;
        });
        if (apart) break;
    }
    return point;
}

}  // namespace desk
