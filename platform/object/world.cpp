/*
 * Runs the life of objects and components: creation, the frame, enabling, destruction and scene
 * changes. Step advances the clock and then calls systems, components and routines in a fixed
 * order, leaving destruction and scene loads to the end. Destroy merely marks and queues an
 * object; ProcessDestroys sends the last callbacks and frees memory. Registration and freeing
 * raise a structure version, which tells cached component lists that they are stale. The Time
 * functions and World::Get work on the current world, so one must exist.
 */
#include "platform/object/world.hpp"

#include <algorithm>

#include "platform/log/log.hpp"

namespace platform {
namespace {
// The newest world; each one remembers its predecessor and restores it at its end, so worlds must
// end in reverse order of creation.
World* g_current = nullptr;
}

// ---- Time ---------------------------------------------------------------------------

float Time::deltaTime() { return static_cast<float>(World::Get().time().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(World::Get().time().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(World::Get().time().time); }
float Time::unscaledTime() { return static_cast<float>(World::Get().time().unscaledTime); }
float Time::timeScale() { return static_cast<float>(World::Get().time().timeScale); }
void Time::SetTimeScale(float scale) { World::Get().time().timeScale = scale < 0 ? 0 : scale; }
std::uint64_t Time::frameCount() { return World::Get().time().frameCount; }
int Time::targetFrameRate() { return World::Get().time().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { World::Get().time().targetFrameRate = fps; }

// ---- Component ----------------------------------------------------------------------

Transform& Component::transform() const { return _gameObject->transform(); }

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Enabling a component on an inactive object sends nothing, as its combined state has not
    // changed.
    _gameObject->world().SendEnableState(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled() || destroyPending()) {
        Log::Warning("routine not started: its component is inactive");
        return {};
    }
    World& w = _gameObject->world();
    // The component's handle is the owner, by which SendEnableState and ProcessDestroys later stop
    // the routine.
    return w.routines().Start(handle(), std::move(routine), w.time().frameCount);
}

void Component::StopRoutine(RoutineId& id) {
    if (id) _gameObject->world().routines().Stop(id);
    // Clears the caller's own variable, so a second stop with it does nothing.
    id = {};
}

void Component::StopAllRoutines() { _gameObject->world().StopRoutinesOf(*this); }

bool Component::IsRunning(RoutineId id) const { return id && _gameObject->world().routines().Running(id); }

// ---- GameObject ---------------------------------------------------------------------

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->parent())
        if (!t->gameObject()._activeSelf) return false;
    return true;
}

bool GameObject::persistent() const {
    const Transform* t = &_transform;
    while (t->parent()) t = t->parent();
    return t->gameObject()._persistent;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // Set before registration and Awake, since both may lead to code that asks for the object or
    // its world. Awake runs even on an inactive object, where OnEnable waits until it becomes
    // active.
    ref._gameObject = this;
    _components.push_back(std::move(c));
    _world->RegisterComponent(ref);
    ref.Awake();
    if (!ref.destroyPending()) _world->SendEnableState(ref);
}

namespace {
// Visits the whole subtree, parents first; SendEnableState itself skips components whose state
// stays the same, such as disabled ones or those below another inactive object.
void SendEnableStates(World& w, GameObject& g) {
    for (auto& c : g.components()) w.SendEnableState(*c);
    for (Transform* child : g.transform().children()) SendEnableStates(w, child->gameObject());
}
}  // namespace

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool was = activeInHierarchy();
    _activeSelf = active;
    OnHierarchyActiveMaybeChanged(was);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
    // Under an inactive parent a change of activeSelf alters nothing in the hierarchy, so no
    // callbacks go out.
    if (wasActive != activeInHierarchy()) SendEnableStates(*_world, *this);
}

// ---- World --------------------------------------------------------------------------

World::World() {
    _previous = g_current;
    g_current = this;
}

World::~World() {
    // Makes Destroy queue without processing: the loop below walks _objects, which ProcessDestroys
    // would compact under it, and all roots then end in one batch.
    _tearingDown = true;
    // Every object ends with OnDestroy, so subscriptions and pools are released in order.
    for (GameObject* g : _objects)
        if (g && !g->transform().parent()) Destroy(g);
    ProcessDestroys();
    _routines.StopAll();
    // Systems go after the objects because they are told of each freed one; the world stays
    // current until the end so that OnDestroy can still reach it.
    _systems.clear();
    _systemIndex.clear();
    g_current = _previous;
}

World& World::Get() {
    if (!g_current) {
        Log::Error("no world exists");
        std::abort();
    }
    return *g_current;
}

bool World::Exists() { return g_current != nullptr; }

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto* g = new GameObject(*this, std::move(name));
    g->_worldIndex = _objects.size();
    _objects.push_back(g);
    ++_structureVersion;
    // Keeps the local pose, so a new object sits at its parent's origin without rotation or scale
    // of its own.
    if (parent) g->transform().SetParent(parent, false);
    return *g;
}

// Returns a cached list, rebuilt when objects or components came or went since it was made. The
// cast gives null for other types, and its result is stored beside the component because a base of
// T may lie at a different address. Components awaiting destruction remain listed until they are
// freed.
const World::TypeList& World::ComponentsOfType(std::type_index type, void* (*cast)(Component*)) const {
    TypeList& list = _typeLists[type];
    if (list.version == _structureVersion) return list;
    list.items.clear();
    for (GameObject* g : _objects) {
        if (!g) continue;
        for (const auto& c : g->components())
            if (void* t = cast(c.get())) list.items.push_back({c.get(), t});
    }
    list.version = _structureVersion;
    return list;
}

void World::RegisterComponent(Component& c) {
    ++_structureVersion;
    c._createdFrame = _time.frameCount;
    c._listIndex = _components.size();
    _components.push_back(&c);
}

void World::SendEnableState(Component& c) {
    bool active = !c.destroyPending() && c.isActiveAndEnabled();
    if (active == c._wasActive) return;
    // Recorded before the callback, so that a nested call from within OnEnable or OnDisable does
    // not send the same state twice.
    c._wasActive = active;
    if (active) {
        c.OnEnable();
    } else {
        // Routines stop before OnDisable runs, so none outlives the active state.
        _routines.StopOwner(c.handle());
        c.OnDisable();
    }
}

void World::Destroy(Object* object) {
    if (!object || object->_destroyPending) return;
    object->_destroyPending = true;
    _destroyQueue.push_back(object);
    if (!_inFrame && !_tearingDown) {
        // Outside a frame (set-up code, tests) there is no end of frame to wait for.
        ProcessDestroys();
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    Transform& t = object.transform();
    // Persistence counts on roots alone, so a child is first detached, keeping its world pose.
    if (t.parent()) t.SetParent(nullptr, true);
    object._persistent = true;
}

// Lists a parent before its descendants, on which the reversed freeing order in ProcessDestroys
// builds.
void World::CollectSubtree(GameObject& g, std::vector<GameObject*>& out) {
    out.push_back(&g);
    for (Transform* c : g.transform().children()) CollectSubtree(c->gameObject(), out);
}

void World::ProcessDestroys() {
    if (_processingDestroys) return;  // an OnDestroy that destroys more joins the running loop
    if (_destroyQueue.empty()) return;  // most frames: nothing freed, nothing to renumber
    _processingDestroys = true;
    // Whatever the callbacks below destroy lands in the emptied queue and gets a round of its own.
    while (!_destroyQueue.empty()) {
        // Member scratch lists: destroy-heavy frames (pools, bills) stay allocation-free.
        _batch.swap(_destroyQueue);
        _destroyQueue.clear();
        auto& objects = _scratchObjects;
        auto& components = _scratchComponents;
        auto& ending = _scratchEnding;
        objects.clear();
        components.clear();
        ending.clear();
        for (Object* o : _batch) {
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                _scratchSub.clear();
                CollectSubtree(*g, _scratchSub);
                for (GameObject* s : _scratchSub) {
                    s->_destroyPending = true;
                    // A parent and its child may both be queued; without this check the child
                    // would be listed, and freed, twice.
                    if (std::find(objects.begin(), objects.end(), s) == objects.end()) objects.push_back(s);
                }
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                components.push_back(c);
            }
        }
        _batch.clear();
        // Lone components whose object also goes are handled with the object.
        std::erase_if(components, [&](Component* c) {
            return std::find(objects.begin(), objects.end(), &c->gameObject()) != objects.end();
        });
        ending.assign(components.begin(), components.end());
        for (GameObject* g : objects)
            for (auto& c : g->_components) {
                c->_destroyPending = true;
                ending.push_back(c.get());
            }
        // Three full passes: every OnDisable comes before the first OnDestroy, and every OnDestroy
        // before anything of this batch is freed, so the callbacks can still reach each other's
        // objects.
        for (Component* c : ending) {
            _routines.StopOwner(c->handle());
            if (c->_wasActive) {
                c->_wasActive = false;
                c->OnDisable();
            }
        }
        for (Component* c : ending) c->OnDestroy();
        for (Component* c : ending) {
            _routines.StopOwner(c->handle());  // OnDestroy may have started one
            // Systems hear of it while the memory is still valid and can drop their pointers.
            ForEachSystem([c](WorldSystem& s) { s.OnObjectFreed(c); });
        }
        for (GameObject* g : objects)
            ForEachSystem([g](WorldSystem& s) { s.OnObjectFreed(g); });
        // Free lone components.
        for (Component* c : components) {
            ++_structureVersion;
            // Emptied, not erased, so that the _listIndex of the other components stays right
            // until the renumbering at the end.
            _components[c->_listIndex] = nullptr;
            auto& list = c->gameObject()._components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        // Free objects, leaves first so that children detach from live parents.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) FreeObject(*it);
    }
    // Compacting keeps the order of creation, and the stored indexes must then match the new
    // positions, as later frees rely on them.
    std::erase(_objects, nullptr);
    for (std::size_t i = 0; i < _objects.size(); ++i) _objects[i]->_worldIndex = i;
    std::erase(_components, nullptr);
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->_listIndex = i;
    _processingDestroys = false;
}

void World::FreeObject(GameObject* g) {
    ++_structureVersion;
    for (auto& c : g->_components) _components[c->_listIndex] = nullptr;
    // If a child was queued before its parent, the reversed order frees the parent first; the
    // child must not keep a pointer to it.
    for (Transform* child : g->transform().children()) child->_parent = nullptr;
    g->transform()._children.clear();
    g->transform().DetachFromParent();
    _objects[g->_worldIndex] = nullptr;
    // Deletes the components with it; the Object destructors release the handles, so every Ref to
    // them becomes empty.
    delete g;
}

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    // The index knows the system at once, even if it joins the walk later.
    _systemIndex[type] = system.get();
    if (_runningPhase) {
        // The list is being walked: the newcomer joins once the phase is over.
        _joiningSystems.push_back(std::move(system));
        return;
    }
    _systems.push_back(std::move(system));
    // A stable sort keeps systems of equal Order in the sequence they were added.
    std::stable_sort(_systems.begin(), _systems.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

void World::RunPhase(FramePhase phase) {
    ForEachSystem([&](WorldSystem& s) { s.OnPhase(phase, *this); });
}

template <class F>
void World::ForEachSystem(F&& fn) {
    // Walks can nest. Only the outermost one lets waiting systems join, since growing or sorting
    // the list inside would upset the loops around it.
    const bool outer = !_runningPhase;
    _runningPhase = true;
    for (auto& s : _systems) fn(*s);
    if (!outer) return;
    _runningPhase = false;
    if (!_joiningSystems.empty()) {
        for (auto& s : _joiningSystems) _systems.push_back(std::move(s));
        _joiningSystems.clear();
        std::stable_sort(_systems.begin(), _systems.end(),
                         [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    }
}

void World::Step(double unscaledDt) {
    // Holds back the freeing in Destroy, so that components stay valid throughout the walks below.
    _inFrame = true;
    _time.frameCount += 1;
    _time.unscaledDeltaTime = unscaledDt;
    // At a time scale of 0.5, a step of 0.02 adds 0.01 to time and 0.02 to unscaledTime.
    _time.deltaTime = unscaledDt * _time.timeScale;
    _time.unscaledTime += unscaledDt;
    _time.time += _time.deltaTime;
    const std::uint64_t frame = _time.frameCount;

    _scenes.CompleteLoad();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Physics);

    // Components that existed before this frame start now, before their first Update.
    std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        // A component added in frame 5 starts in frame 6; one added before the first Step has
        // frame 0 and starts in frame 1. An inactive one waits until it is active.
        if (c && !c->_started && c->_createdFrame < frame && c->_wasActive && !c->destroyPending()) {
            c->_started = true;
            c->Start();
        }
    }
    count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        // Checked afresh for each component, as an earlier Update may have disabled or destroyed
        // it.
        if (c && c->_started && c->_wasActive && !c->destroyPending()) c->Update();
    }
    // Routines step after all Updates and before the first LateUpdate, so LateUpdate sees what
    // both have done.
    _routines.StepUpdate(frame, _time.deltaTime, _time.unscaledDeltaTime);
    RunPhase(FramePhase::AfterUpdate);
    count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->_wasActive && !c->destroyPending()) c->LateUpdate();
    }
    RunPhase(FramePhase::Late);
    RunPhase(FramePhase::Render);
    if (_renderHook) _renderHook(*this);
    _routines.StepEndOfFrame(frame);

    ProcessDestroys();
    // Still inside the frame, so the Destroy calls of a scene change queue up while _objects is
    // being walked.
    ProcessSceneLoad();
    _inFrame = false;
}

void World::ProcessSceneLoad() {
    std::string name;
    std::shared_ptr<SceneLoadOperation> op;
    if (!_scenes.TakePending(name, op)) return;
    for (GameObject* g : _objects)
        if (g && !g->transform().parent() && !g->_persistent) Destroy(g);
    // The old scene is gone before the builder runs, so its lookups meet just persistent objects
    // and new ones.
    ProcessDestroys();
    // A name without a builder builds nothing, yet the old scene has been cleared and BuilderRan
    // is still called.
    if (const auto* builder = _scenes.Find(name)) (*builder)(*this);
    ProcessDestroys();
    _scenes.BuilderRan(name, std::move(op));
}

GameObject* World::Find(std::string_view name, bool includeInactive) const {
    // Objects stand in order of creation, so the oldest match wins.
    for (GameObject* g : _objects)
        if (g && !g->destroyPending() && g->name() == name && (includeInactive || g->activeInHierarchy())) return g;
    return nullptr;
}

std::vector<GameObject*> World::FindAll(std::string_view name, bool includeInactive) const {
    std::vector<GameObject*> out;
    for (GameObject* g : _objects)
        if (g && !g->destroyPending() && g->name() == name && (includeInactive || g->activeInHierarchy()))
            out.push_back(g);
    return out;
}

GameObject* World::FindPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // The first name may belong to any object, not just a root, and inactive ones count. If the
    // rest of the path leads nowhere, the next object of that name is tried.
    for (GameObject* g : _objects) {
        if (!g || g->destroyPending() || g->name() != first) continue;
        if (slash == std::string_view::npos) return g;
        if (Transform* t = g->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (GameObject* g : _objects)
        if (g && !g->destroyPending() && !g->transform().parent()) out.push_back(g);
    return out;
}

std::size_t World::ObjectCount() const {
    std::size_t n = 0;
    // Objects awaiting destruction are still in the list, so its size would count too many.
    for (GameObject* g : _objects) n += (g && !g->destroyPending()) ? 1 : 0;
    return n;
}

}  // namespace platform
