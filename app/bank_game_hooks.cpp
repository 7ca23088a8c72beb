#include "app/bank_game_hooks.hpp"

#include <cmath>

#include "app/session.hpp"
#include "app/ui_probe.hpp"
#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "core/flow/app_controller.hpp"
#include "core/flow/autoplay_registry.hpp"
#include "core/flow/game_controller.hpp"
#include "core/flow/main_scene.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "core/ui/ui_controller.hpp"
#include "minigames/counter/deposit/deposit_player.hpp"
#include "minigames/counter/deposit/deposit_scene.hpp"
#include "minigames/counter/drivethru/drivethru_player.hpp"
#include "minigames/counter/drivethru/drivethru_scene.hpp"
#include "minigames/counter/stamp/stamp_player.hpp"
#include "minigames/counter/stamp/stamp_scene.hpp"
#include "minigames/counter/withdraw/withdraw_player.hpp"
#include "minigames/counter/withdraw/withdraw_scene.hpp"
#include "minigames/desk/robbery/robbery_player.hpp"
#include "minigames/desk/robbery/robbery_scene.hpp"
#include "minigames/desk/sorting/sorting_player.hpp"
#include "minigames/desk/sorting/sorting_scene.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_player.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_scene.hpp"
#include "minigames/puzzle/pattern/pattern_drawing_player.hpp"
#include "minigames/puzzle/pattern/pattern_drawing_scene.hpp"
#include "minigames/puzzle/vault/vault_player.hpp"
#include "minigames/puzzle/vault/vault_scene.hpp"
#include "services/ads/local_ad_network.hpp"
#include "services/remote/local_remote_config.hpp"
#include "services/services.hpp"
#include "upgrades/scene/upgrade_player.hpp"
#include "upgrades/scene/upgrade_scene.hpp"

namespace app {

using core::GameController;

std::vector<core::TaskSceneEntry> BuiltScenes() {
    return {
        {core::GameType::Stamp, &counter::BuildStampScene, &counter::MakeStampPlayer},
        {core::GameType::Withdraw, &counter::BuildWithdrawScene, &counter::MakeWithdrawPlayer},
        {core::GameType::Deposit, &counter::BuildDepositScene, &counter::MakeDepositPlayer},
        {core::GameType::Sorting, &desk::BuildSortingScene, &desk::MakeSortingPlayer},
        {core::GameType::DriveThru, &counter::BuildDriveThruScene, &counter::MakeDriveThruPlayer},
        {core::GameType::PatternDrawing, &puzzle::BuildPatternDrawingScene, &puzzle::MakePatternDrawingPlayer},
        {core::GameType::VaultUnlock, &puzzle::BuildVaultUnlockScene, &puzzle::MakeVaultPlayer},
        {core::GameType::Robbery, &desk::BuildRobberyScene, &desk::MakeRobberyPlayer},
        {core::GameType::Upgrade, &upgrades::BuildUpgradeScene, &upgrades::MakeUpgradePlayer},
        {core::GameType::LetItRain, &puzzle::BuildLetItRainScene, &puzzle::MakeLetItRainPlayer},
    };
}

void BankGameHooks::Boot(platform::World& world) {
    // Before any game listener, so nested raises are listed in the order they began.
    _recorder = std::make_unique<core::EventRecorder>(core::EventManager::Instance());
    _dayStarted = core::EventManager::Instance().DayStarted.Add([this](int) { ++_dayStarts; });
    _claimDone = core::EventManager::Instance().UITaskCompleted.Add([this] { ++_claimsDone; });
    std::vector<core::TaskSceneEntry> scenes = Scenes();
    core::RegisterGameScenes(world.scenes(), scenes);
    core::RegisterMainScene(world.scenes(), [](platform::GameObject& host) { services::AddServices(host); });
    world.scenes().LoadScene(core::MAIN_SCENE);
}

namespace {

Json OrNull(bool present, Json value) { return present ? std::move(value) : Json(nullptr); }

Json PayloadJson(const core::EventRecorder::Payload& payload) {
    if (const int* i = std::get_if<int>(&payload)) return *i;
    if (const bool* b = std::get_if<bool>(&payload)) return *b;
    return JsonFormat::Number(std::get<float>(payload));
}

}  // namespace

Json BankGameHooks::State(Session& session) {
    platform::World& world = session.world();
    Json base = DefaultGameHooks::State(session);
    const GameController* game = GameController::Instance();
    const core::DataController* data = core::DataController::Instance();
    const core::UIController* ui = core::UIController::Instance();
    const core::InputController* input = core::InputController::Instance();
    const bool loaded = data && data->IsLoaded();

    Json state;
    state["scene"] = base["scene"];
    state["game"] = OrNull(game != nullptr, game ? core::GameTypeName(game->CurrentGame()) : "");
    state["page"] = ui ? ui->currentPageName() : "none";
    state["failPage"] = ui ? ui->isFailPageOpen() : false;
    state["day"] = OrNull(loaded, loaded ? data->Day() : 0);
    state["promotion"] = OrNull(loaded, loaded ? data->PromotionLevel() : 0);
    state["currency"] = OrNull(loaded, loaded ? data->Currency() : 0);
    state["difficulty"] = JsonFormat::Number(world.System<core::DifficultyController>().Difficulty());
    state["timeScale"] = base["timeScale"];
    state["input"] = input ? input->IsInputEnabled() : false;
    state["texts"] = base["texts"];
    state["buttons"] = base["buttons"];
    return state;
}

Json BankGameHooks::Events(Session&) {
    Json list = Json::array();
    if (_recorder)
        for (const auto& entry : _recorder->Take()) {
            Json e;
            e["name"] = entry.name;
            if (entry.payload) e["payload"] = PayloadJson(*entry.payload);
            list.push_back(std::move(e));
        }
    return Json{{"events", std::move(list)}};
}

Json BankGameHooks::Ad(Session& session, AdOutcome outcome) {
    static constexpr services::VideoOutcome map[] = {services::VideoOutcome::Watched, services::VideoOutcome::Closed,
                                                     services::VideoOutcome::Unavailable, services::VideoOutcome::Failed};
    services::SetNextRewardedOutcome(session.world(), map[static_cast<int>(outcome)]);
    return DefaultGameHooks::Ad(session, outcome);
}

Json BankGameHooks::Remote(Session& session, const std::string& key, const std::string& value) {
    Json answer = DefaultGameHooks::Remote(session, key, value);
    if (auto* remote = services::LocalRemoteConfig::Instance()) remote->Serve(key, value);
    else return JsonFormat::Error("remote: the game has not started yet");
    return answer;
}

void BankGameHooks::OnQuit(Session&) {
    if (auto* data = core::DataController::Instance()) data->OnApplicationQuit();
}

bool BankGameHooks::WaitForTaskScene(Session& session) {
    // Start-up waits at most about 5 s; a scene load takes two frames.
    const int limit = platform::HeadlessBackend::FramesFor(10.0);
    for (int i = 0; i < limit; ++i) {
        const GameController* game = GameController::Instance();
        if (game && _dayStarts > 0 && !session.world().scenes().loading() && !game->IsLoadingScene()) return true;
        session.RunFrames(1);
    }
    return false;
}

Json BankGameHooks::Press(Session& session, const std::string& name, double timeoutSeconds) {
    UiProbe probe(session.world());
    const int limit = platform::HeadlessBackend::FramesFor(timeoutSeconds);
    std::string why;
    for (int i = 0; i <= limit; ++i) {
        if (platform::Button* button = probe.FindPressable(name, why)) {
            platform::Ref<platform::Button> ref = button;
            session.RunFrameWith([ref] { UiProbe::Click(ref); });
            return JsonFormat::Ok();
        }
        session.RunFrames(1);
    }
    return JsonFormat::Error("autoplay: " + name + " never became pressable (" + why + ")");
}

Json BankGameHooks::PlayTask(Session& session, std::ostream& progress, int retriesLeft) {
    if (!WaitForTaskScene(session)) return JsonFormat::Error("autoplay: no task scene has loaded");
    GameController& game = *GameController::Instance();
    core::UIController* ui = core::UIController::Instance();
    if (game.TaskClosed()) {
        if (!ui || ui->currentPage() == core::UIPage::GameEnd) return JsonFormat::Ok();  // on the game-end page
        const std::string* next = game.SceneNameOf(game.CurrentGame());
        return JsonFormat::Error("autoplay: the scene of " + core::GameTypeName(game.CurrentGame()) +
                                 " is not loaded (this build lacks \"" + (next ? *next : std::string("?")) + "\")");
    }

    platform::World& world = session.world();
    const std::string scene = world.scenes().activeSceneName();
    const core::GameType kind = game.CurrentGame();
    if (const std::string* wanted = game.SceneNameOf(kind); !wanted || *wanted != scene)
        return JsonFormat::Error("autoplay: the scene of " + core::GameTypeName(kind) + " is not loaded (this build lacks \"" +
                                 (wanted ? *wanted : std::string("?")) + "\")");
    std::unique_ptr<core::TaskPlayer> player = core::AutoplayRegistry::Create(scene);
    if (!player) return JsonFormat::Error("autoplay: no autoplayer for scene \"" + scene + "\"");

    // Day 1 and the upgrade scene start by themselves; elsewhere the start button is pressed.
    session.RunFrames(platform::HeadlessBackend::FramesFor(0.2));
    if (ui && ui->currentPage() == core::UIPage::DayStart) {
        Json pressed = Press(session, "buttonStart", 2.0);
        if (JsonFormat::IsError(pressed)) return pressed;
    }
    const double start = world.time().time;
    const int limit = platform::HeadlessBackend::FramesFor(MAX_TASK_SECONDS);
    for (int i = 0; i < limit; ++i) {
        if (game.TaskClosed()) break;
        // The upgrade scene's player leaves by its back button: a new scene, a new task.
        if (world.scenes().activeSceneName() != scene || game.CurrentGame() != kind)
            return PlayTask(session, progress, retriesLeft);
        if (ui && ui->isFailPageOpen()) {
            if (retriesLeft <= 0) return JsonFormat::Error("autoplay: scene \"" + scene + "\" kept failing");
            progress << core::GameTypeName(kind) << " failed; retrying\n";
            Json retried = Press(session, "buttonRetry", 2.0);
            if (JsonFormat::IsError(retried)) return retried;
            return PlayTask(session, progress, retriesLeft - 1);
        }
        player->Step(world, session.touches());
        session.RunFrames(1);
    }
    if (!game.TaskClosed())
        return JsonFormat::Error("autoplay: scene \"" + scene + "\" was not won within " +
                                 std::to_string(static_cast<int>(MAX_TASK_SECONDS)) + " s");
    const core::DataController* data = core::DataController::Instance();
    progress << "day " << (data ? data->Day() - 1 : 0) << ": " << core::GameTypeName(kind) << " won in "
             << std::lround(world.time().time - start) << " s\n";
    Json answer = JsonFormat::Ok();
    answer["task"] = core::GameTypeName(kind);
    return answer;
}

Json BankGameHooks::Claim(Session& session) {
    const int before = _dayStarts;
    const int claimsBefore = _claimsDone;
    Json pressed = Press(session, "buttonClaim", 5.0);
    if (JsonFormat::IsError(pressed)) return pressed;
    // The claim animation ends with the next load; a scene this build lacks ends it at once.
    const int limit = platform::HeadlessBackend::FramesFor(10.0);
    const GameController* game = GameController::Instance();
    auto settled = [&] {
        return _dayStarts != before || (_claimsDone != claimsBefore && game && !game->IsLoadingScene());
    };
    for (int i = 0; i < limit && !settled(); ++i) session.RunFrames(1);
    if (_dayStarts != before) return JsonFormat::Ok();
    if (_claimsDone == claimsBefore) return JsonFormat::Error("autoplay: the claim never finished");
    Json answer = JsonFormat::Ok();
    const std::string* next = game ? game->SceneNameOf(game->CurrentGame()) : nullptr;
    answer["note"] = "the next task's scene \"" + (next ? *next : std::string("?")) + "\" is not in this build";
    answer["stopped"] = true;
    return answer;
}

Json BankGameHooks::Autoplay(Session& session, std::optional<int> days, std::ostream& progress) {
    if (!days) return PlayTask(session, progress);
    if (*days < 0) return JsonFormat::Error("autoplay: the number of days cannot be negative");
    Json played = Json::array();
    for (int day = 0; day < *days; ++day) {
        Json task = PlayTask(session, progress);
        if (JsonFormat::IsError(task)) return task;
        if (task.contains("task")) played.push_back(task["task"]);
        Json claimed = Claim(session);
        if (JsonFormat::IsError(claimed)) return claimed;
        if (claimed.contains("stopped")) {
            // The days asked for are played; only a day after them would need the missing scene.
            if (day + 1 == *days) break;
            return JsonFormat::Error("autoplay: played " + std::to_string(day + 1) + " of " + std::to_string(*days) +
                                     " days; " + claimed["note"].get<std::string>());
        }
    }
    Json answer = JsonFormat::Ok();
    answer["played"] = std::move(played);
    return answer;
}

}  // namespace app
