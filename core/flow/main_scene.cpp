/*
 * Creates the main scene's persistent objects one after another and wraps that builder for the
 * scene manager. The order of the statements is the order of creation, so a component that looks
 * for another while being created can find only those above it.
 */
#include "core/flow/main_scene.hpp"

#include "core/data/data_controller.hpp"
#include "core/flow/ab_manager.hpp"
#include "core/flow/app_controller.hpp"
#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/offline/offline_rewards_controller.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/ui/main_ui_layout.hpp"

namespace core {

void BuildMainScene(platform::World& world, const AddServicesFn& addServices, MainSceneOptions options) {
    world.CreateObject("OfflineRewardsController").AddComponent<OfflineRewardsController>();
    world.CreateObject("DataController").AddComponent<DataController>();
    world.CreateObject("InputController").AddComponent<InputController>();
    world.CreateObject("HapticFeedbackManager").AddComponent<HapticFeedbackManager>();
    world.CreateObject("SoundManager").AddComponent<SoundManager>();
    if (options.mainUi) BuildMainUi(world);
    world.CreateObject("ABManager").AddComponent<ABManager>();
    // Calling an empty std::function would throw, so without a callback no services object is
    // made.
    if (addServices) {
        platform::GameObject& services = world.CreateObject("Services");
        world.DontDestroyOnLoad(services);
        addServices(services);
    }
    world.CreateObject("AppController").AddComponent<AppController>();
}

void RegisterMainScene(platform::SceneManager& scenes, AddServicesFn addServices, MainSceneOptions options) {
    // The closure owns the callback and the options by value, so the builder does not depend on
    // the caller's variables when the scene is loaded later.
    scenes.Register(MAIN_SCENE, [addServices = std::move(addServices), options](platform::World& world) {
        BuildMainScene(world, addServices, options);
    });
}

}  // namespace core
