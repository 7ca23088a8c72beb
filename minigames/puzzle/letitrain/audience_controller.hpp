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
// The people and their looks are made on the scene's first frame and wait unseen, handed out
// in the order they were made, so that a growing crowd allocates nothing in the middle of play.
class AudienceController final : public platform::Component {
public:
    // Looks made ahead of each appearance: a full crowd wants more of one of six about once in
    // a thousand games (one is then made on the spot).
    static constexpr int RESERVED_LOOKS_EACH = 19;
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
    // People and looks made ahead and not yet handed out.
    std::size_t reservedPeople() const { return _reservedPeople.size() - _nextPerson; }
    std::size_t reservedLooks() const;

protected:
    void Start() override { MakeReserve(); }

private:
    // Looks made ahead of one appearance, handed out from the front.
    struct Looks {
        std::vector<platform::Ref<platform::GameObject>> made;
        std::size_t next = 0;
    };

    platform::Routine SpawnInitialPeople();
    void SpawnOne();
    void MakeReserve();
    Audience* TakeReservedPerson();
    platform::GameObject* TakeReservedLook(std::size_t skin);

    SceneData _scene;
    std::vector<platform::Ref<Audience>> _activeAudiences;
    std::vector<platform::Vec3> _standingPoints;
    std::vector<int> _usedSkins;
    platform::Vec3 _playerPosition{0, 0, 0};
    // Inactive: what it holds waits there unseen and not enabled.
    platform::Ref<platform::GameObject> _reserve;
    std::vector<platform::Ref<Audience>> _reservedPeople;
    std::size_t _nextPerson = 0;
    std::vector<Looks> _reservedLooks;  // one per appearance of the scene data
};

}  // namespace puzzle
