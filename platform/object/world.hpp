#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/routine/routine_runner.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/time/time.hpp"

namespace platform {

class World;

// Where a system runs inside a frame.
enum class FramePhase {
    Input,       // before anything else: touches polled, UI pointer events
    Physics,     // trigger enter/exit
    AfterUpdate, // after Update and the routines: tweens, animators
    Late,        // after LateUpdate
    Render,      // drawing (only when a renderer is attached)
};

// An engine service stepped by the World (tweens, physics, UI events...). Created on first
// use through World::System<T>(); systems run in ascending Order() within a phase.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual int Order() const { return 0; }
    virtual void OnPhase(FramePhase, World&) {}
    // Called for every object about to be freed (after all OnDestroy calls of the batch).
    virtual void OnObjectFreed(Object*) {}
};

// The engine instance: owns every object, runs frames, loads scenes. One is current at a time.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();
    static bool Exists();

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& CreateObject(std::string name, GameObject& parent) { return CreateObject(std::move(name), &parent.transform()); }
    // Deferred to the end of the frame; a game object takes its subtree with it.
    void Destroy(Object* object);
    void Destroy(GameObject& object) { Destroy(static_cast<Object*>(&object)); }
    // Marks a root (and so its subtree) to survive scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // One frame of `unscaledDt` real seconds (game time is scaled by the time scale).
    void Step(double unscaledDt);

    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }
    RoutineRunner& routines() { return _routines; }
    SceneManager& scenes() { return _scenes; }

    // Lookups over live objects (not those pending destruction).
    GameObject* Find(std::string_view name, bool includeInactive = false) const;
    // A slash path from a root: "UI/Canvas/buttonStart".
    GameObject* FindPath(std::string_view path) const;
    std::vector<GameObject*> FindAll(std::string_view name, bool includeInactive = true) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* g : _objects) {
            if (!g || g->destroyPending() || (!includeInactive && !g->activeInHierarchy())) continue;
            if (T* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* g : _objects) {
            if (!g || g->destroyPending() || (!includeInactive && !g->activeInHierarchy())) continue;
            for (T* t : g->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }
    // The same into `out` (cleared first): a caller that keeps its list allocates nothing once
    // it has grown, where FindObjectsOfType makes a list per object it meets.
    // The components of a type are kept listed until an object or component comes or goes, so
    // that a renderer asking every frame walks only its own kind, with no cast per component.
    template <class T>
    void CollectObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        const TypeList& list =
            ComponentsOfType(std::type_index(typeid(T)), [](Component* c) -> void* { return dynamic_cast<T*>(c); });
        for (const TypeList::Item& item : list.items) {
            const GameObject& g = item.component->gameObject();
            if (g.destroyPending() || item.component->destroyPending() || (!includeInactive && !g.activeInHierarchy()))
                continue;
            out.push_back(static_cast<T*>(item.cast));
        }
    }
    const std::vector<GameObject*>& objects() const { return _objects; }
    std::vector<GameObject*> Roots() const;
    std::size_t ObjectCount() const;

    template <class S>
    S& System() {
        auto it = _systemIndex.find(std::type_index(typeid(S)));
        if (it != _systemIndex.end()) return static_cast<S&>(*it->second);
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        AddSystem(std::type_index(typeid(S)), std::move(owned));
        return ref;
    }
    template <class S>
    S* FindSystem() const {
        auto it = _systemIndex.find(std::type_index(typeid(S)));
        return it == _systemIndex.end() ? nullptr : static_cast<S*>(it->second);
    }

    // Called by a front end that draws; runs in the Render phase of every frame.
    using RenderHook = std::function<void(World&)>;
    void SetRenderHook(RenderHook hook) { _renderHook = std::move(hook); }

    // Internal: component bookkeeping used by GameObject and Component.
    void RegisterComponent(Component& c);
    void SendEnableState(Component& c);
    void StopRoutinesOf(Component& c) { _routines.StopOwner(c.handle()); }

private:
    // Every component that is a T (objects in order, then components in order), as `cast` makes it.
    struct TypeList {
        struct Item {
            Component* component;
            void* cast;  // the component as a T*
        };
        std::uint64_t version = 0;
        std::vector<Item> items;
    };
    const TypeList& ComponentsOfType(std::type_index type, void* (*cast)(Component*)) const;
    void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
    void RunPhase(FramePhase phase);
    // Walks the systems; any created meanwhile join (sorted) once the walk is over.
    template <class F>
    void ForEachSystem(F&& fn);
    void ProcessDestroys();
    void ProcessSceneLoad();
    void FreeObject(GameObject* g);
    void CollectSubtree(GameObject& g, std::vector<GameObject*>& out);

    TimeState _time;
    RoutineRunner _routines;
    SceneManager _scenes;
    std::vector<GameObject*> _objects;  // owning, freed by FreeObject; null slots compacted
    std::vector<Component*> _components;
    // Counts the changes to which objects and components exist; the type lists follow it.
    std::uint64_t _structureVersion = 1;
    mutable std::unordered_map<std::type_index, TypeList> _typeLists;
    std::vector<Object*> _destroyQueue;
    std::vector<Object*> _batch;
    std::vector<GameObject*> _scratchObjects;
    std::vector<GameObject*> _scratchSub;
    std::vector<Component*> _scratchComponents;
    std::vector<Component*> _scratchEnding;
    bool _processingDestroys = false;
    std::vector<std::unique_ptr<WorldSystem>> _systems;
    std::vector<std::unique_ptr<WorldSystem>> _joiningSystems;
    bool _runningPhase = false;
    std::unordered_map<std::type_index, WorldSystem*> _systemIndex;
    RenderHook _renderHook;
    bool _inFrame = false;
    bool _tearingDown = false;
    World* _previous = nullptr;
};

// Shorthands for game code.
inline GameObject& CreateObject(std::string name, Transform* parent = nullptr) {
    return World::Get().CreateObject(std::move(name), parent);
}
inline void Destroy(Object* object) { World::Get().Destroy(object); }
inline void Destroy(GameObject& object) { World::Get().Destroy(object); }

}  // namespace platform
