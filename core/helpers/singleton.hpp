#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/world.hpp"

namespace core {

namespace detail {

// A duplicate found in Awake cannot destroy its object at once: outside a frame the engine
// frees it immediately, under the very AddComponent call that is creating it. So the
// duplicate is switched off and destroyed at the start of the next frame.
class DuplicateDestroyer final : public platform::WorldSystem {
public:
    int Order() const override { return -1000; }
    void Queue(platform::GameObject& object) { _queue.emplace_back(&object); }
    void OnPhase(platform::FramePhase phase, platform::World& world) override {
        if (phase != platform::FramePhase::Input || _queue.empty()) return;
        std::vector<platform::Ref<platform::GameObject>> queue;
        queue.swap(_queue);
        for (auto& ref : queue)
            if (platform::GameObject* g = ref.Get()) world.Destroy(*g);
    }

private:
    std::vector<platform::Ref<platform::GameObject>> _queue;
};

inline void DestroyDuplicate(platform::GameObject& object) {
    object.SetActive(false);
    object.world().System<DuplicateDestroyer>().Queue(object);
}

// Makes `self` the registered instance unless another one already is; a duplicate is
// switched off and destroyed, and false is returned.
template <class T>
bool ClaimInstance(platform::Ref<T>& slot, T* self) {
    if (slot && slot.Get() != self) {
        DestroyDuplicate(self->gameObject());
        return false;
    }
    slot = self;
    return true;
}

// "core::AdController" -> "AdController": the name a created instance's object gets.
template <class T>
std::string TypeName() {
    int status = 0;
    char* raw = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && raw) ? raw : typeid(T).name();
    std::free(raw);
    if (auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace detail

// The persistent controllers' pattern: the first one created becomes the class's Instance,
// a later one destroys its own object; the instance survives scene loads. Instance() never
// searches or creates. Derived classes put their set-up in SingletonAwake(), which only the
// registered instance runs.
template <class T>
class PersistentSingleton : public platform::Component {
public:
    static T* Instance() { return _instance.Get(); }
    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    virtual void SingletonAwake() {}

    void Awake() override {
        if (!detail::ClaimInstance(_instance, static_cast<T*>(this))) return;
        gameObject().world().DontDestroyOnLoad(gameObject());
        SingletonAwake();
    }

private:
    inline static platform::Ref<T> _instance;
};

namespace wexmoor {

// Single-instance base that makes its instance on demand: Instance() takes the registered
// one, else an existing component of the type, else a new object named after the type.
// A second component created later destroys its own object.
template <class T>
class Singleton : public platform::Component {
public:
    static T* Instance() {
        if (T* t = _instance.Get()) return t;
        if (!platform::World::Exists()) return nullptr;
        platform::World& world = platform::World::Get();
        if (T* found = world.FindObjectOfType<T>(true)) {
            _instance = found;
            return found;
        }
        platform::GameObject& object = world.CreateObject(detail::TypeName<T>());
        object.AddComponent<T>();
        return _instance.Get();
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    virtual void SingletonAwake() {}

    void Awake() override {
        if (detail::ClaimInstance(_instance, static_cast<T*>(this))) SingletonAwake();
    }

private:
    inline static platform::Ref<T> _instance;
};

}  // namespace wexmoor

namespace utilities {

// Single-instance base that only finds: Instance() takes the registered one, else an
// existing component of the type, which it then marks to survive scene loads. It never
// creates one, so it is null when the scene holds none.
template <class T>
class Singleton : public platform::Component {
public:
    static T* Instance() {
        if (T* t = _instance.Get()) return t;
        if (!platform::World::Exists()) return nullptr;
        platform::World& world = platform::World::Get();
        T* found = world.FindObjectOfType<T>(true);
        if (!found) return nullptr;
        _instance = found;
        world.DontDestroyOnLoad(found->gameObject());
        return found;
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }

private:
    inline static platform::Ref<T> _instance;
};

}  // namespace utilities

}  // namespace core
