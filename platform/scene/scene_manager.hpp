#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/event/event.hpp"

namespace platform {

class World;

// Progress of an asynchronous single-scene load.
struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0;  // 0 until the builder has run, 0.9 after, 1 when done
    bool isDone = false;
};

// Registry of scene builders and single-scene loading: at the end of the frame every object
// not marked persistent is destroyed and the builder runs; the load completes next frame.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const;
    std::vector<std::string> Names() const;

    // False (with one log line) for an unknown name.
    bool LoadScene(const std::string& name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

    const std::string& activeSceneName() const { return _active; }
    bool loading() const { return _pending.has_value() || _completing != nullptr; }

    Event<const std::string&> sceneLoaded;  // raised on the frame after the builder ran

    // Called by the World at the end of a frame and at the start of the next.
    bool TakePending(std::string& name, std::shared_ptr<SceneLoadOperation>& op);
    void BuilderRan(const std::string& name, std::shared_ptr<SceneLoadOperation> op);
    void CompleteLoad();
    const Builder* Find(const std::string& name) const;

private:
    std::map<std::string, Builder> _builders;
    std::string _active;
    std::optional<std::string> _pending;
    std::shared_ptr<SceneLoadOperation> _pendingOp;
    std::shared_ptr<SceneLoadOperation> _completing;
    std::string _completingName;
};

}  // namespace platform
