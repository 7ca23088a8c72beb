/*
 * Builds a hidden stock of people and looks, then brings people into the crowd from it. Init
 * clears the lists of the last crowd and starts a routine that adds the first people one per
 * frame; later calls to SpawnAudience go through the same SpawnOne. That picks a place, an entry
 * point, a person and a look, and sends the person running. When the stock has nothing to give, a
 * person or look is made on the spot.
 */
#include "minigames/puzzle/letitrain/audience_controller.hpp"

#include <algorithm>

#include "minigames/puzzle/letitrain/audience.hpp"
#include "minigames/puzzle/letitrain/audience_factroy.hpp"
#include "platform/animator/animator.hpp"
#include "platform/animator/animator_system.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/world.hpp"
#include "platform/random/random.hpp"

namespace puzzle {

// Reached from both Start and Init, whichever comes first; the reserve object marks the work as
// done, so the second call returns at once.
void AudienceController::MakeReserve() {
    if (_reserve) return;
    platform::GameObject& reserve = gameObject().world().CreateObject("AudienceReserve", &transform());
    // Switched off before anything is put in it, so the people made below are not enabled while
    // they wait.
    reserve.SetActive(false);
    _reserve = &reserve;
    // Room for everybody, so that joining moves nothing.
    transform().ReserveChildren(MAX_PEOPLE + 1);
    _reservedPeople.reserve(MAX_PEOPLE);
    for (int i = 0; i < MAX_PEOPLE; ++i)
        if (Audience* person = AudienceFactroy::Instance().CreateAudience(&reserve.transform())) _reservedPeople.emplace_back(person);
    // Sized even when no person could be made, so there is one entry for each appearance, if only
    // an empty one.
    _reservedLooks.resize(_scene.audiencePool.size());
    if (_reservedPeople.empty()) return;
    // Any person will do, as MakeLook uses nothing of it but the shared controller.
    const Audience& dresser = *_reservedPeople.front();
    for (std::size_t skin = 0; skin < _scene.audiencePool.size(); ++skin) {
        Looks& looks = _reservedLooks[skin];
        looks.made.reserve(RESERVED_LOOKS_EACH);
        for (int i = 0; i < RESERVED_LOOKS_EACH; ++i)
            if (platform::GameObject* look = dresser.MakeLook(_scene.audiencePool[skin], reserve.transform())) looks.made.emplace_back(look);
    }
    // Room for every animator there is, the crowd's to come included.
    platform::World& world = gameObject().world();
    // Counted after the looks are made, so that their animators are included.
    std::vector<platform::Animator*> animators;
    world.CollectObjectsOfType(animators, true);
    world.System<platform::AnimatorSystem>().Reserve(animators.size());
}

// Passes over people destroyed while waiting. The position only moves forward, so nobody is handed
// out twice, and Init does not set it back.
Audience* AudienceController::TakeReservedPerson() {
    while (_nextPerson < _reservedPeople.size())
        if (Audience* person = _reservedPeople[_nextPerson++].Get()) return person;
    return nullptr;
}

// Null when the looks of this appearance are used up; the caller then makes a new one.
platform::GameObject* AudienceController::TakeReservedLook(std::size_t skin) {
    if (skin >= _reservedLooks.size()) return nullptr;
    Looks& looks = _reservedLooks[skin];
    while (looks.next < looks.made.size())
        if (platform::GameObject* look = looks.made[looks.next++].Get()) return look;
    return nullptr;
}

std::size_t AudienceController::reservedLooks() const {
    std::size_t left = 0;
    for (const Looks& looks : _reservedLooks) left += looks.made.size() - looks.next;
    return left;
}

void AudienceController::Init(const platform::Vec3& playerPosition) {
    MakeReserve();  // a start before the first frame
    // A routine still adding people from an earlier start would otherwise go on filling the lists
    // cleared below.
    StopAllRoutines();
    _activeAudiences.clear();
    _standingPoints.clear();
    _usedSkins.clear();
    _activeAudiences.reserve(MAX_PEOPLE);
    _standingPoints.reserve(MAX_PEOPLE);
    _usedSkins.reserve(MAX_PEOPLE);
    _playerPosition = playerPosition;
    StartRoutine(SpawnInitialPeople());
}

// One person per frame spreads the work of the first twenty over twenty frames.
platform::Routine AudienceController::SpawnInitialPeople() {
    for (int i = 0; i < INITIAL_PEOPLE; ++i) {
        SpawnAudience(1);
        co_await platform::Wait::NextFrame();
    }
}

// The count is checked before each person: with 48 in the crowd, asking for 5 adds 2. A person
// that can't be made still uses up one of the amount, so the loop ends.
void AudienceController::SpawnAudience(int amount) {
    for (int i = 0; i < amount && audienceCount() < MAX_PEOPLE; ++i) SpawnOne();
}

void AudienceController::SpawnOne() {
    // This also records the point as taken, which is why the failure below has to remove the last
    // entry.
    const platform::Vec3 standing = GetStandingPoint();
    const platform::Vec3 entry = GetEntryPoint(standing);
    // Taken out of the reserve, a person is enabled as it joins the crowd, as a new one is
    // when it is made.
    Audience* person = TakeReservedPerson();
    if (!person) person = AudienceFactroy::Instance().CreateAudience();
    if (!person) {
        _standingPoints.pop_back();  // nobody stands there after all
        return;
    }
    person->transform().SetParent(&transform(), false);
    person->transform().SetPosition(entry);
    // Player position and look come before Move: the run trigger needs the look's animator, and
    // arrival turns the person to the player.
    person->SetPlayerPosition(_playerPosition);
    if (const std::string* skin = GetRandomSkin()) {
        // The skin points into audiencePool, so its distance from the start is its index, which is
        // also the index of its reserved looks.
        if (platform::GameObject* look = TakeReservedLook(static_cast<std::size_t>(skin - _scene.audiencePool.data())))
            person->Wear(*look);
        else
            person->SetSkin(*skin);
    }
    person->Move(standing);
    _activeAudiences.emplace_back(person);
}

platform::Vec3 AudienceController::GetStandingPoint() {
    const platform::Vec3 c = transform().position();
    const float halfW = _scene.spawnAreaWidth / 2, halfH = _scene.spawnAreaHeight / 2;
    platform::Vec3 point = c;
    // Up to nine draws are tested against every point taken. The tenth is accepted untested, so a
    // full area can't hold the loop forever, though two people may then stand close.
    for (int draw = 1; draw <= STANDING_POINT_DRAWS; ++draw) {
        point = {platform::Random::Range(c.x - halfW, c.x + halfW), c.y, platform::Random::Range(c.z - halfH, c.z + halfH)};
        if (draw == STANDING_POINT_DRAWS) break;  // the last draw is taken as it is
        // True for an empty list, so the first person takes the first draw.
        const bool apart = std::all_of(_standingPoints.begin(), _standingPoints.end(), [&](const platform::Vec3& taken) {
            return glm::distance(point, taken) > MIN_DISTANCE_BETWEEN_AUDIENCES;
        });
        if (apart) break;
    }
    _standingPoints.push_back(point);
    return point;
}

platform::Vec3 AudienceController::GetEntryPoint(const platform::Vec3& s) const {
    const platform::Vec3 c = transform().position();
    const float w = _scene.spawnAreaWidth, h = _scene.spawnAreaHeight;
    // Entry lies outside the area on the side of the standing point: with the centre at 0 and a
    // width of 20, someone standing at 4 enters between 10 and 20, someone at -4 between -20 and
    // -10. The exact centre counts as left.
    const float x = s.x > c.x ? platform::Random::Range(c.x + w / 2, c.x + w) : platform::Random::Range(c.x - w, c.x - w / 2);
    return {x, c.y, platform::Random::Range(c.z, c.z + h)};
}

const std::string* AudienceController::GetRandomSkin() {
    const int count = static_cast<int>(_scene.audiencePool.size());
    if (count == 0) {
        platform::Log::Error("the crowd has no appearances to give its people");
        return nullptr;
    }
    int index = platform::Random::Range(0, count);
    auto used = [this](int i) { return std::find(_usedSkins.begin(), _usedSkins.end(), i) != _usedSkins.end(); };
    // Ends the redrawing below once every appearance has been worn; without it that loop would
    // never finish. After that any draw is accepted, repeats included.
    auto allUsed = [&] {
        for (int i = 0; i < count; ++i)
            if (!used(i)) return false;
        return true;
    };
    // Every appearance once before any is seen twice.
    while (!allUsed() && used(index)) index = platform::Random::Range(0, count);
    _usedSkins.push_back(index);
    return &_scene.audiencePool[static_cast<std::size_t>(index)];
}

}  // namespace puzzle
