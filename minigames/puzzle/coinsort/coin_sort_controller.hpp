#pragma once
#include <string>
#include <vector>

#include "core/flow/task_scene_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class ParticleSystem;
}

namespace puzzle {

class BowlController;
class CoinSortUIController;
class TubeController;

// The Coin sort task: a bowl whose slots are all filled with their neighbour's coins, sorted
// with the suction tube. Bowls are used in turn, one a visit. There is no failure and no timer:
// when every coin lies home, confetti plays and the task is complete.
class CoinSortController final : public core::TaskSceneController {
public:
    static constexpr const char* KEY_LAST_BOWL_INDEX = "key_lastBowlIndex";
    static constexpr int DEFAULT_LAST_BOWL_INDEX = -1;
    static constexpr const char* HINT = "Sort The Coins";
    static constexpr float COMPLETION_DELAY = 2.0f;

    // Scene data, the scene's own controllers made before this one.
    struct SceneData {
        platform::Ref<TubeController> tube;
        platform::Ref<CoinSortUIController> ui;
        platform::Ref<platform::ParticleSystem> confetti;
        std::vector<std::string> bowlTemplates;  // resource paths
    };
    explicit CoinSortController(SceneData data) : _scene(std::move(data)) {}

    BowlController* bowl() const;
    // The template used after the stored one, in turn.
    static int NextBowlIndex(int storedIndex, int templateCount);

    void OnAllCoinsSorted();

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    platform::Routine CelebrateAndComplete();

    SceneData _scene;
    platform::Ref<BowlController> _bowl;
};

}  // namespace puzzle
