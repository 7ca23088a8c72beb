#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/math.hpp"

namespace platform {

class GameObject;
class Transform;
class World;

// Templates by resource path ("Bank/Prefabs/Bills/Bill_1") and text files under the assets
// folder. A template is a builder that creates the object tree under the given parent and
// returns its root.
class Resources {
public:
    using Builder = std::function<GameObject&(World&, Transform* parent)>;

    // Registering a path again replaces its builder (scenes register theirs when they load).
    static void RegisterTemplate(std::string path, Builder builder);
    static void RemoveTemplate(std::string_view path);
    static bool HasTemplate(std::string_view path);

    // A new instance under `parent` (the parent's world, else the current one) with the
    // template's local pose / at a world position / also with a world rotation. A missing
    // path is one log line and null.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, Transform* parent, const Vec3& position);
    static GameObject* Instantiate(std::string_view path, Transform* parent, const Vec3& position, const Quat& rotation);

    // The text of "path" or else "path.txt" under the assets folder. Paths that would leave
    // the folder ("..", absolute) and missing files are a log line and nullopt.
    static std::optional<std::string> LoadText(std::string_view path);
    static void SetAssetsDir(std::filesystem::path dir);
    static const std::filesystem::path& assetsDir();
};

}  // namespace platform
