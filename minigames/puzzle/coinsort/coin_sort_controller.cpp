/*
 * Runs the task from picking a bowl to its completion. OnAwake takes the next template in turn,
 * creates the bowl, sets up bowl, tube and interface, and subscribes to the hub's AllCoinsSorted.
 * That event starts the confetti and a routine which completes the task after a delay.
 */
#include "minigames/puzzle/coinsort/coin_sort_controller.hpp"

#include "core/input/input_controller.hpp"
#include "minigames/puzzle/coinsort/bowl_controller.hpp"
#include "minigames/puzzle/coinsort/coin_sort_event_manager.hpp"
#include "minigames/puzzle/coinsort/coin_sort_ui_controller.hpp"
#include "minigames/puzzle/coinsort/tube_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/resources/resources.hpp"

namespace puzzle {

// With three templates, a stored -1 gives 0 and a stored 2 wraps to 0. A stored -5 leaves a
// remainder of -1, as C++ keeps the dividend's sign, and the last line lifts it to 2. An empty
// list gives -1.
int CoinSortController::NextBowlIndex(int storedIndex, int templateCount) {
    if (templateCount <= 0) return -1;
    // Kept inside the list whatever was stored.
    const int next = (storedIndex + 1) % templateCount;
    return next < 0 ? next + templateCount : next;
}

BowlController* CoinSortController::bowl() const { return _bowl.Get(); }

void CoinSortController::OnAwake() {
    const int count = static_cast<int>(_scene.bowlTemplates.size());
    const int index = NextBowlIndex(platform::PlayerPrefs::GetInt(KEY_LAST_BOWL_INDEX, DEFAULT_LAST_BOWL_INDEX), count);
    if (index < 0) {
        platform::Log::Error("the Coin sort scene has no bowl templates");
        return;
    }
    platform::GameObject* made = platform::Resources::Instantiate(_scene.bowlTemplates[static_cast<std::size_t>(index)]);
    BowlController* bowl = made ? made->GetComponent<BowlController>() : nullptr;
    TubeController* tube = _scene.tube.Get();
    CoinSortUIController* ui = _scene.ui.Get();
    if (!bowl || !tube || !ui) {
        platform::Log::Error("the Coin sort scene is missing its bowl, tube or interface");
        return;
    }
    // Stored only once the parts are found, so a failed start does not use up a bowl's turn.
    platform::PlayerPrefs::SetInt(KEY_LAST_BOWL_INDEX, index);
    _bowl = bowl;
    // The bowl goes first because its Init fills the CollectibleTypes passed to the interface. The
    // interface goes last because its Init selects a kind and raises VacuumTypeChanged, which
    // reaches only listeners already subscribed.
    bowl->Init();
    tube->Init();
    ui->Init(bowl->CollectibleTypes);
    if (CoinSortEventManager* hub = CoinSortEventManager::Instance())
        hubSubscriptions() += hub->AllCoinsSorted.Add([this] { OnAllCoinsSorted(); });
    else
        platform::Log::Error("the Coin sort scene has no coin sort event manager");
}

void CoinSortController::OnStartButtonPressed() {
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
    ShowHint(HINT);
}

void CoinSortController::OnAllCoinsSorted() {
    // A coin that leaves its slot and comes home again during the delay raises the event anew;
    // without this, a second routine would start.
    hubSubscriptions().Clear();
    if (platform::ParticleSystem* confetti = _scene.confetti.Get()) confetti->Play();
    StartRoutine(CelebrateAndComplete());
}

platform::Routine CoinSortController::CelebrateAndComplete() {
    co_await platform::Wait::Seconds(COMPLETION_DELAY);
    CompleteTask();
}

}  // namespace puzzle
