/*
 * Keeps scene builders by name and takes a load through its stages. A request is stored as
 * pending, TakePending hands it out, BuilderRan records the scene as active, and CompleteLoad
 * finishes the operation and raises the event. The caller runs the builder between the second and
 * third stages.
 */
#include "platform/scene/scene_manager.hpp"

#include "platform/log/log.hpp"

namespace platform {

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

bool SceneManager::Has(const std::string& name) const { return _builders.count(name) != 0; }

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> names;
    for (auto& [n, b] : _builders) names.push_back(n);
    return names;
}

const SceneManager::Builder* SceneManager::Find(const std::string& name) const {
    auto it = _builders.find(name);
    return it == _builders.end() ? nullptr : &it->second;
}

bool SceneManager::LoadScene(const std::string& name) { return LoadSceneAsync(name) != nullptr; }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Has(name)) {
        Log::Error("cannot load scene \"" + name + "\": no scene of that name is registered");
        return nullptr;
    }
    // A further request before TakePending replaces this one, and the earlier operation then stays
    // at progress 0.
    _pending = name;
    _pendingOp = std::make_shared<SceneLoadOperation>();
    _pendingOp->sceneName = name;
    return _pendingOp;
}

bool SceneManager::TakePending(std::string& name, std::shared_ptr<SceneLoadOperation>& op) {
    if (!_pending) return false;
    name = *_pending;
    op = std::move(_pendingOp);
    _pending.reset();
    return true;
}

void SceneManager::BuilderRan(const std::string& name, std::shared_ptr<SceneLoadOperation> op) {
    _active = name;
    op->progress = 0.9f;
    _completing = std::move(op);
    _completingName = name;
}

void SceneManager::CompleteLoad() {
    if (!_completing) return;
    // Cleared and marked done before the event, so listeners see a finished load and loading() is
    // true only if another request is pending.
    auto op = std::move(_completing);
    _completing.reset();
    op->progress = 1.0f;
    op->isDone = true;
    sceneLoaded.Raise(_completingName);
}

}  // namespace platform
