#pragma once
#include <string>
#include <vector>

#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace puzzle {

class Audience;

// The crowd: twenty people walk in when the game begins and more join as notes are thrown,
// up to fifty. Each stands somewhere in the area around this object, apart from the others
// where it can, and comes in from the side it will stand on.
class AudienceController final : public platform::Component {
public:
    static constexpr float SPAWN_DIST_MIN = 5;
    static constexpr float SPAWN_DIST_MAX = 15;
    static constexpr int INITIAL_PEOPLE = 20;
    static constexpr int MAX_PEOPLE = 50;
    static constexpr float MIN_DISTANCE_BETWEEN_AUDIENCES = 2.5f;
    static constexpr int STANDING_POINT_DRAWS = 10;

    struct SceneData {
        std::vector<std::string> audiencePool;  // appearance templates
        float spawnAreaWidth = 0;
        float spawnAreaHeight = 0;
    };
    explicit AudienceController(SceneData data) : _scene(std::move(data)) {}

    void Init(const platform::Vec3& playerPosition);
    // Up to `amount` more people, never beyond MAX_PEOPLE.
    void SpawnAudience(int amount);
    platform::Vec3 GetStandingPoint();
    platform::Vec3 GetEntryPoint(const platform::Vec3& standingPoint) const;
    const std::string* GetRandomSkin();

    int audienceCount() const { return static_cast<int>(_activeAudiences.size()); }
    const std::vector<platform::Ref<Audience>>& activeAudiences() const { return _activeAudiences; }
    const std::vector<platform::Vec3>& standingPoints() const { return _standingPoints; }
    const std::vector<int>& usedSkins() const { return _usedSkins; }
    const SceneData& sceneData() const { return _scene; }

private:
    platform::Routine SpawnInitialPeople();
    void SpawnOne();

    SceneData _scene;
    std::vector<platform::Ref<Audience>> _activeAudiences;
    std::vector<platform::Vec3> _standingPoints;
    std::vector<int> _usedSkins;
    platform::Vec3 _playerPosition{0, 0, 0};
};

}  // namespace puzzle
