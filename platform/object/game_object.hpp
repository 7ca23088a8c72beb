/*
 * Ties a transform and a list of owned components into one object and answers queries over them.
 * AddComponent builds a component and passes it to Attach, which registers it with the World and
 * runs its first callbacks. The lookups test components with dynamic_cast and skip those awaiting
 * destruction; the child and parent variants follow the links between transforms to other objects.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object/component.hpp"
#include "platform/object/transform.hpp"

namespace platform {

class World;

// A named object in the world with a transform and components. Created and destroyed
// through the World (or the free functions in world.hpp).
class GameObject final : public Object {
public:
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Survives single-scene loads (only meaningful on a root; children follow their root).
    bool persistent() const;

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        // The constructor of T runs before the component knows its object, so gameObject() and
        // transform() can be used from Awake on, not earlier.
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    // T may be a base class or an interface; the first match in the order of attaching wins.
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole branch, since its descendants are
        // inactive in the hierarchy too.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : _transform.children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object itself, and takes inactive objects into account as well.
        for (const Transform* t = &_transform; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    World& world() const { return *_world; }

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name) : _world(&world), _name(std::move(name)), _transform(*this) {}

    void Attach(std::unique_ptr<Component> c);
    void OnHierarchyActiveMaybeChanged(bool wasActive);
    // Fills one shared vector down the recursion, an object's own components before those of its
    // children.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) out.push_back(t);
        for (Transform* c : _transform.children()) c->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    World* _world;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    // Read on the root alone, so setting it on a child has no effect while that child has a
    // parent.
    bool _persistent = false;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    // Position in the World's object list, which lets the World clear the slot without a search;
    // it is renumbered when the list is compacted.
    std::size_t _worldIndex = 0;
};

}  // namespace platform
