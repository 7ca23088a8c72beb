#pragma once
#include <string>

#include "platform/object/world.hpp"

namespace core {

// What the flow and the task scenes ask of the main UI directly (everything else goes
// through the hub). The main UI's component implements it; the flow finds it in the world.
class MainUi {
public:
    virtual ~MainUi() = default;
    virtual void Init() = 0;
    virtual void SetSkipButton(bool available) = 0;
    virtual void HideCurrentPage() = 0;
    virtual void ShowHint(const std::string& text) = 0;
    virtual void ShowTaskFailedScreen() = 0;
};

// The main UI of the current world, or null while there is none (early tests, benches).
inline MainUi* FindMainUi() {
    return platform::World::Exists() ? platform::World::Get().FindObjectOfType<MainUi>(true) : nullptr;
}

}  // namespace core
