#pragma once
#include <cstdint>

#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {

class GameObject;
class Transform;
class Collider;

// Behaviour attached to a game object. Life: Awake when added, OnEnable when it becomes
// active, Start on a later frame before its first Update, Update and LateUpdate every frame
// while active, OnDisable, OnDestroy (for a whole subtree before anything is freed).
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Routines run on this component and stop when it is disabled or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId& id);
    void StopAllRoutines();
    bool IsRunning(RoutineId id) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Trigger volumes overlapping this object's colliders (see the physics system).
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class GameObject;
    friend class World;
    friend class TriggerSystem;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _started = false;
    bool _wasActive = false;  // last OnEnable/OnDisable state sent
    std::uint64_t _createdFrame = 0;
    std::size_t _listIndex = 0;
};

}  // namespace platform
