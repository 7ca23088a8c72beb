// One frame of the game-end page on a rewarded-meter day: the needle swinging, the claim
// buttons pulsing and 25 money icons in flight to the badge. Once warm it allocates nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.hpp"
#include "core/currency/currency_presenter.hpp"
#include "core/data/data_controller.hpp"
#include "core/data/player_data.hpp"
#include "core/data/pref_keys.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/ui/main_ui_layout.hpp"
#include "core/ui/ui_controller.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/random/random.hpp"
#include "platform/resources/pool.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Long enough that no icon lands while frames are measured.
constexpr float FLIGHT = 3600.0f;

// Builds the game-end page by raising the game's own events, then holds it in a steady state for
// measuring. The store and the touch source are declared before the world, which uses both through
// pointers, so they outlive it.
struct GameEndScene {
    platform::PreferenceStore store;
    platform::ScriptedTouchSource touches;
    std::unique_ptr<platform::World> world;
    core::UIController* ui = nullptr;

    GameEndScene() {
        platform::Log::SetEcho(false);
        platform::PlayerPrefs::Use(&store);
        platform::Edges::Reset();
        platform::Random::Seed(1);
        core::PlayerData player;
        player.Day = 4;  // a meter day
        player.Currency = 120;
        // Has to come after Use(&store) and before LoadData(), so that the controller finds a
        // saved player on day 4 with 120 in currency.
        platform::PlayerPrefs::SetString(core::prefs::KEY_USER_DATA, player.ToJson());
        world = std::make_unique<platform::World>();
        world->System<platform::InputSystem>().SetSource(&touches);
        world->System<platform::UiEventSystem>();
        world->CreateObject("DataController").AddComponent<core::DataController>();
        world->CreateObject("InputController").AddComponent<core::InputController>();
        ui = &core::BuildMainUi(*world);
        core::DataController::Instance()->SubscribeEvents();
        core::DataController::Instance()->LoadData();
        ui->Init();

        core::EventManager& hub = core::EventManager::Instance();
        // The page is reached in the order of play: schedule, day start, start button, task done.
        // Frames are stepped in between so that the interface can react before the next event.
        hub.ScheduleCreated.Raise(14);
        Steps(1);
        hub.DayStarted.Raise(4);
        Steps(2);
        ui->elements().buttonStart->Click();
        hub.TaskCompleted.Raise();
        Steps(150);  // the bar, the fill and the claim button settle

        core::CurrencyPresenter& presenter = *ui->currencyPresenter();
        platform::ObjectPool& pool = platform::Pools::Get(core::MainUiLayout::MONEY_ICON_PATH);
        platform::Transform& overlay = ui->elements().parentAnimationOverlay->transform();
        const platform::Vec3 start = ui->elements().refClaimedMoneyStart->transform().position();
        // Icons are spawned here directly instead of through a claim, because a claim would fly
        // them for its own short duration. A null from Spawn is skipped, and Ready() then reports
        // the shortfall in its count.
        for (int i = 0; i < core::CurrencyPresenter::CLAIM_ANIM_MONEY_COUNT; ++i)
            if (platform::GameObject* icon = pool.Spawn(core::CurrencyPresenter::BurstPoint(start), platform::Quat(1, 0, 0, 0), &overlay))
                presenter.FlyIconToBadge(*icon, FLIGHT);
        // 120 frames are two seconds of game time, a small part of the 3600-second flight, so the
        // icons are still in the air when measuring starts.
        Steps(120);  // warm: every list has grown to what a frame needs
    }
    ~GameEndScene() {
        // The world goes first, while the preferences still point at a live store, in case a
        // component uses them as it is destroyed. The pointer is then cleared before the store
        // member itself dies.
        world.reset();
        platform::PlayerPrefs::Use(nullptr);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world->Step(FRAME);
    }
    // An icon that lands is despawned and leaves the pool's spawned count, so one landing is
    // enough to make this false. The page is tested first, and the later tests are skipped when it
    // is the wrong one.
    bool Ready() const {
        return ui->currentPage() == core::UIPage::GameEnd && ui->elements().meterAnimation->isPlaying() &&
               ui->currencyPresenter()->iconsInFlight() ==
                   static_cast<std::size_t>(core::CurrencyPresenter::CLAIM_ANIM_MONEY_COUNT);
    }
};

void BM_GameEndFrameWithMeterAndIcons(benchmark::State& state) {
    GameEndScene scene;
    // Without this check, a scene that stopped on another page would still give a plausible but
    // meaningless frame time.
    if (!scene.Ready()) {
        state.SkipWithError("the game-end page with the meter and 25 icons in flight was not reached");
        return;
    }
    // Taken after the scene is built, so set-up allocations stay out of the figure; the loop below
    // does nothing but step the world.
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) scene.world->Step(FRAME);
    const std::uint64_t allocations = AllocationCount() - before;
    // Checked again because frames with fewer icons or a still needle do less work and would lower
    // the average.
    if (!scene.Ready()) state.SkipWithError("the icons landed or the meter stopped while measuring");
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
// Few frames a run: the icons land within seconds of game time.
BENCHMARK(BM_GameEndFrameWithMeterAndIcons)->Iterations(30)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
