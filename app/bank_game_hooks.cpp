/*
 * Connects the session driver to the real game. Boot attaches the event listeners, installs the
 * services, registers the scenes and loads the first one; after that the driver asks for state,
 * steers ads, remote values and consent, or lets the autoplayer run. Autoplay alternates PlayTask,
 * which brings the current task to its game-end page, with Claim, which moves on to the next day.
 * Both advance the game by running frames and look at the controllers between them, while two
 * counters raised by event callbacks tell them that a day has started or a claim has finished.
 * Failures travel back as JSON errors.
 */
#include "app/bank_game_hooks.hpp"

#include <cmath>

#include "app/missing_scene_page.hpp"
#include "app/session.hpp"
#include "app/ui_probe.hpp"
#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "core/flow/app_controller.hpp"
#include "core/flow/autoplay_registry.hpp"
#include "core/flow/game_controller.hpp"
#include "core/flow/main_scene.hpp"
#include "core/flow/practice_play.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "core/ui/ui_controller.hpp"
#include "minigames/counter/bank/bank_player.hpp"
#include "minigames/counter/bank/bank_scene.hpp"
#include "minigames/counter/deposit/deposit_player.hpp"
#include "minigames/counter/deposit/deposit_scene.hpp"
#include "minigames/counter/drivethru/drivethru_player.hpp"
#include "minigames/counter/drivethru/drivethru_scene.hpp"
#include "minigames/counter/stamp/stamp_player.hpp"
#include "minigames/counter/stamp/stamp_scene.hpp"
#include "minigames/counter/withdraw/withdraw_player.hpp"
#include "minigames/counter/withdraw/withdraw_scene.hpp"
#include "minigames/desk/atm/atm_player.hpp"
#include "minigames/desk/atm/atm_scene.hpp"
#include "minigames/desk/countsort/count_sort_player.hpp"
#include "minigames/desk/countsort/count_sort_scene.hpp"
#include "minigames/desk/login/login_player.hpp"
#include "minigames/desk/login/login_scene.hpp"
#include "minigames/desk/robbery/robbery_player.hpp"
#include "minigames/desk/robbery/robbery_scene.hpp"
#include "minigames/desk/signdocs/sign_docs_player.hpp"
#include "minigames/desk/signdocs/sign_docs_scene.hpp"
#include "minigames/desk/sorting/sorting_player.hpp"
#include "minigames/desk/sorting/sorting_scene.hpp"
#include "minigames/puzzle/break/break_player.hpp"
#include "minigames/puzzle/break/break_scene.hpp"
#include "minigames/puzzle/coinsort/coinsort_player.hpp"
#include "minigames/puzzle/coinsort/coinsort_scene.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_player.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_scene.hpp"
#include "minigames/puzzle/pattern/pattern_drawing_player.hpp"
#include "minigames/puzzle/pattern/pattern_drawing_scene.hpp"
#include "minigames/puzzle/vault/vault_player.hpp"
#include "minigames/puzzle/vault/vault_scene.hpp"
#include "services/ads/local_ad_network.hpp"
#include "services/ads/rewarded_video_screen.hpp"
#include "services/analytics/service_recorder.hpp"
#include "services/consent/first_scene.hpp"
#include "services/local_services.hpp"
#include "services/review/review_page.hpp"
#include "services/services.hpp"
#include "upgrades/scene/upgrade_player.hpp"
#include "upgrades/scene/upgrade_scene.hpp"

namespace app {

using core::GameController;

// Boot registers these rows and PracticeScenes reads its names from them, in this order. Each row
// ties a game type to the function that builds its scene and the one that makes its autoplayer, so
// the two functions must belong to the same minigame.
std::vector<core::TaskSceneEntry> BuiltScenes() {
    return {
        {core::GameType::Stamp, &counter::BuildStampScene, &counter::MakeStampPlayer},
        {core::GameType::Withdraw, &counter::BuildWithdrawScene, &counter::MakeWithdrawPlayer},
        {core::GameType::Deposit, &counter::BuildDepositScene, &counter::MakeDepositPlayer},
        {core::GameType::ATM, &desk::BuildATMScene, &desk::MakeATMPlayer},
        {core::GameType::Sorting, &desk::BuildSortingScene, &desk::MakeSortingPlayer},
        {core::GameType::DriveThru, &counter::BuildDriveThruScene, &counter::MakeDriveThruPlayer},
        {core::GameType::LoginToAccount, &desk::BuildLoginScene, &desk::MakeLoginPlayer},
        {core::GameType::PatternDrawing, &puzzle::BuildPatternDrawingScene, &puzzle::MakePatternDrawingPlayer},
        {core::GameType::VaultUnlock, &puzzle::BuildVaultUnlockScene, &puzzle::MakeVaultPlayer},
        {core::GameType::Robbery, &desk::BuildRobberyScene, &desk::MakeRobberyPlayer},
        {core::GameType::Break, &puzzle::BuildBreakScene, &puzzle::MakeBreakPlayer},
        {core::GameType::SignDocs, &desk::BuildSignDocsScene, &desk::MakeSignDocsPlayer},
        {core::GameType::CountSort, &desk::BuildCountSortScene, &desk::MakeCountSortPlayer},
        {core::GameType::CoinSort, &puzzle::BuildCoinSortScene, &puzzle::MakeCoinSortPlayer},
        {core::GameType::Upgrade, &upgrades::BuildUpgradeScene, &upgrades::MakeUpgradePlayer},
        {core::GameType::LetItRain, &puzzle::BuildLetItRainScene, &puzzle::MakeLetItRainPlayer},
        // No schedule reaches it; practice play does.
        {core::GameType::Bank, &counter::BuildBankScene, &counter::MakeBankPlayer},
    };
}

void BankGameHooks::Boot(platform::World& world) {
    // Before any game listener, so nested raises are listed in the order they began.
    _recorder = std::make_unique<core::EventRecorder>(core::EventManager::Instance());
    // The callbacks just count. Claim and WaitForTaskScene compare the counts between frames, so a
    // signal raised in the middle of a frame is not missed. The subscriptions are kept in members
    // because the callbacks use this object.
    _dayStarted = core::EventManager::Instance().DayStarted.Add([this](int) { ++_dayStarts; });
    _claimDone = core::EventManager::Instance().UITaskCompleted.Add([this] { ++_claimsDone; });
    services::ServiceOptions options;
    options.backend = _config.services;
    options.interactiveConsent = _config.window;
    // Practice writes nothing to the save folder, the recorders' files included.
    if (!_config.practiceScene && !_config.dataDir.empty()) options.recordsFolder = _config.dataDir;
    // Services and scenes are set up before LoadScene at the end, so the first scene finds both in
    // place. The main scene gets its service components through the callback given at its
    // registration.
    services::InstallLocalServices(world, options);
    std::vector<core::TaskSceneEntry> scenes = Scenes();
    core::RegisterGameScenes(world.scenes(), scenes);
    core::RegisterMainScene(world.scenes(), [](platform::GameObject& host) { services::AddServices(host); });
    services::RegisterFirstScene(world.scenes());
    // The option holds a scene name while PracticePlay wants a game type, so the map is searched
    // by value. A name that matches nothing leaves practice unset; AppMain has refused unknown
    // names before this point.
    if (_config.practiceScene) {
        for (const auto& [type, name] : GameController::DefaultGameType2SceneName())
            if (name == *_config.practiceScene) world.System<core::PracticePlay>().Set(type, PracticeDifficultyIndex());
    }
    world.scenes().LoadScene(services::FIRST_SCENE);
}

// Turns a difficulty value into its position on the curve: a value equal to the third entry gives
// 2. The comparison is exact, so a value between two entries gives nullopt, the same answer as
// when no difficulty was asked for.
std::optional<int> BankGameHooks::PracticeDifficultyIndex() const {
    if (!_config.practiceDifficulty) return std::nullopt;
    const auto& curve = core::DifficultyController::DIFFICULTY_CURVE;
    for (std::size_t i = 0; i < curve.size(); ++i)
        if (curve[i] == *_config.practiceDifficulty) return static_cast<int>(i);
    return std::nullopt;
}

// Goes through the virtual Scenes(), so a subclass with other scenes offers its own names. A type
// without an entry in the scene name map is left out, since practice is chosen by that name.
std::vector<std::string> BankGameHooks::PracticeScenes() const {
    std::vector<std::string> names;
    const auto& sceneNames = GameController::DefaultGameType2SceneName();
    for (const core::TaskSceneEntry& entry : Scenes()) {
        if (entry.type == core::GameType::Upgrade) continue;
        if (auto it = sceneNames.find(entry.type); it != sceneNames.end()) names.push_back(it->second);
    }
    return names;
}

namespace {

// The value argument is evaluated before the call, whatever present says. That is why callers
// repeat the condition in a conditional expression: passing game->CurrentGame() directly would
// dereference a null controller.
Json OrNull(bool present, Json value) { return present ? std::move(value) : Json(nullptr); }

// Whole numbers and booleans keep their JSON type, while a float goes through JsonFormat::Number
// like the other fractional values here. std::get throws if the payload holds anything but a float
// at that point, so a new payload type needs its own branch above.
Json PayloadJson(const core::EventRecorder::Payload& payload) {
    if (const int* i = std::get_if<int>(&payload)) return *i;
    if (const bool* b = std::get_if<bool>(&payload)) return *b;
    return JsonFormat::Number(std::get<float>(payload));
}

}  // namespace

// Takes the scene, time scale, texts and buttons from the default hooks and adds the state of the
// flow. The controllers may not exist yet; their fields are then null, false or "none", but the
// keys stay, so a reader can rely on them.
Json BankGameHooks::State(Session& session) {
    platform::World& world = session.world();
    Json base = DefaultGameHooks::State(session);
    const GameController* game = GameController::Instance();
    const core::DataController* data = core::DataController::Instance();
    const core::UIController* ui = core::UIController::Instance();
    const core::InputController* input = core::InputController::Instance();
    // Until the save data is loaded, day, promotion and currency are reported as null, which keeps
    // "not known yet" apart from a real 0.
    const bool loaded = data && data->IsLoaded();

    Json state;
    state["scene"] = base["scene"];
    state["game"] = OrNull(game != nullptr, game ? core::GameTypeName(game->CurrentGame()) : "");
    state["page"] = ui ? ui->currentPageName() : "none";
    state["failPage"] = ui ? ui->isAnyFailPageOpen() : false;
    state["day"] = OrNull(loaded, loaded ? data->Day() : 0);
    state["promotion"] = OrNull(loaded, loaded ? data->PromotionLevel() : 0);
    state["currency"] = OrNull(loaded, loaded ? data->Currency() : 0);
    state["difficulty"] = JsonFormat::Number(world.System<core::DifficultyController>().Difficulty());
    state["timeScale"] = base["timeScale"];
    state["input"] = input ? input->IsInputEnabled() : false;
    state["texts"] = base["texts"];
    state["buttons"] = base["buttons"];
    state["rich"] = base["rich"];
    state["texts3d"] = base["texts3d"];
    state["rich3d"] = base["rich3d"];
    return state;
}

// Before Boot there is no recorder and the list is empty. An event raised without a value has no
// "payload" key, rather than a null one.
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
    // Indexed by the numeric value of AdOutcome, so this order must follow that enum: 0 gives
    // Watched, 1 Closed, 2 Unavailable and 3 Failed. Reordering or extending the enum means
    // changing this table too.
    static constexpr services::VideoOutcome map[] = {services::VideoOutcome::Watched, services::VideoOutcome::Closed,
                                                     services::VideoOutcome::Unavailable, services::VideoOutcome::Failed};
    services::SetNextRewardedOutcome(session.world(), map[static_cast<int>(outcome)]);
    return DefaultGameHooks::Ad(session, outcome);
}

Json BankGameHooks::AdLoadFail(Session& session, int count) {
    services::LocalAdNetwork::Of(session.world()).FailNextLoads(count);
    return DefaultGameHooks::AdLoadFail(session, count);
}

// Shows just the calls added since the last request. With 3 already shown and 5 on record, entries
// 3 and 4 are listed and the counter ends at 5, so asking again at once gives an empty list.
Json BankGameHooks::AdLog(Session& session) {
    const auto& calls = services::LocalAdNetwork::Of(session.world()).calls();
    if (calls.size() < _adCallsShown) _adCallsShown = 0;  // the network's record was cleared
    Json list = Json::array();
    for (; _adCallsShown < calls.size(); ++_adCallsShown) {
        const auto& call = calls[_adCallsShown];
        list.push_back(Json{{"call", call.operation}, {"argument", call.argument}, {"time", JsonFormat::Number(call.time)}});
    }
    return Json{{"ads", std::move(list)}};
}

Json BankGameHooks::Remote(Session& session, const std::string& key, const std::string& value) {
    services::LocalServices::Of(session.world()).backend().remote.Serve(key, value);
    return DefaultGameHooks::Remote(session, key, value);
}

// The exact word "fail" selects Failure; any other text sets Pending.
Json BankGameHooks::RemoteFetch(Session& session, const std::string& outcome) {
    services::LocalServices::Of(session.world())
        .backend()
        .remote.SetNextFetchStatus(outcome == "fail" ? services::FetchStatus::Failure : services::FetchStatus::Pending);
    return DefaultGameHooks::RemoteFetch(session, outcome);
}

Json BankGameHooks::Consent(Session& session, bool granted) {
    services::LocalServices::Of(session.world()).backend().nextConsentAnswer = granted;
    return DefaultGameHooks::Consent(session, granted);
}

Json BankGameHooks::Analytics(Session& session) {
    Json list = Json::array();
    for (services::ServiceEvent& event : services::ServiceRecorder::Of(session.world()).Take()) {
        Json e;
        e["service"] = event.service;
        e["name"] = event.name;
        // The parameters are moved out rather than copied, so the event must not be read after
        // this.
        e["params"] = std::move(event.params);
        list.push_back(std::move(e));
    }
    return Json{{"analytics", std::move(list)}};
}

// A session can end before the main scene has created the data controller, hence the null check.
void BankGameHooks::OnQuit(Session&) {
    if (auto* data = core::DataController::Instance()) data->OnApplicationQuit();
}

// Boot installs neither of these two, so a session whose window is never opened runs without them.
void BankGameHooks::OnWindowOpened(Session& session) {
    services::RewardedVideoScreen::Install(session.world());
    MissingScenePage::Install(session.world());
}

// Ready means four things at once: the game controller exists, a day has started since Boot, the
// scene loader is idle and the controller is not loading either. They are tested before a frame is
// run, so a game that is already ready loses no time here.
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

// Tries once per frame. The loop includes the limit itself, so a timeout of zero still gets one
// attempt. The last reason given by the probe is kept in why and ends up in the error.
Json BankGameHooks::Press(Session& session, const std::string& name, double timeoutSeconds) {
    UiProbe probe(session.world());
    const int limit = platform::HeadlessBackend::FramesFor(timeoutSeconds);
    std::string why;
    for (int i = 0; i <= limit; ++i) {
        if (platform::Button* button = probe.FindPressable(name, why)) {
            // The click happens later, inside the frame, so the button is handed over as a Ref
            // instead of the raw pointer found now.
            platform::Ref<platform::Button> ref = button;
            session.RunFrameWith([ref] { UiProbe::Click(ref); });
            return JsonFormat::Ok();
        }
        // A pop-up may be what covers the button. Closing it has already run a frame, so the loop
        // looks again without running another.
        if (ClosePopups(session)) continue;
        session.RunFrames(1);
    }
    return JsonFormat::Error("autoplay: " + name + " never became pressable (" + why + ")");
}

// Closes at most one pop-up per call, the first pressable one in the order of POPUP_CLOSERS. A
// true result also means that a frame has passed, which is why loops that call this can simply
// continue.
bool BankGameHooks::ClosePopups(Session& session) {
    UiProbe probe(session.world());
    std::string why;
    for (const char* closer : POPUP_CLOSERS) {
        platform::Button* button = probe.FindPressable(closer, why);
        if (!button) continue;
        platform::Ref<platform::Button> ref = button;
        session.RunFrameWith([ref] { UiProbe::Click(ref); });
        return true;
    }
    return false;
}

// A frame is run just when a finger was really down, so calling this with no touches costs no game
// time.
void BankGameHooks::LiftFingers(Session& session) {
    bool lifted = false;
    for (int finger = 0; finger < FINGERS; ++finger)
        if (session.touches().IsDown(finger)) {
            session.touches().Cancel(finger);
            lifted = true;
        }
    if (lifted) session.RunFrames(1);
}

// Plays the current task until it is closed. A win is answered with a "task" key; a task that was
// already on its game-end page gives a plain success without it, which AutoplayDays uses to avoid
// listing a task it did not play. A changed scene or a retry starts this method over, with fresh
// checks, a new player and a new time limit.
Json BankGameHooks::PlayTask(Session& session, std::ostream& progress, int retriesLeft) {
    if (!WaitForTaskScene(session)) return JsonFormat::Error("autoplay: no task scene has loaded");
    // No null check is needed, since the wait above succeeds just when the controller exists.
    GameController& game = *GameController::Instance();
    core::UIController* ui = core::UIController::Instance();
    // A closed task is either finished and waiting for its claim, or one whose scene did not load.
    // The page tells the two apart.
    if (game.TaskClosed()) {
        if (!ui || ui->currentPage() == core::UIPage::GameEnd) return JsonFormat::Ok();  // on the game-end page
        const std::string* next = game.SceneNameOf(game.CurrentGame());
        return JsonFormat::Error("autoplay: the scene of " + core::GameTypeName(game.CurrentGame()) +
                                 " is not loaded (this build lacks \"" + (next ? *next : std::string("?")) + "\")");
    }

    platform::World& world = session.world();
    const std::string scene = world.scenes().activeSceneName();
    const core::GameType kind = game.CurrentGame();
    // The autoplayer is looked up by the active scene, so that scene must belong to the current
    // task, or the wrong player would be started.
    if (const std::string* wanted = game.SceneNameOf(kind); !wanted || *wanted != scene)
        return JsonFormat::Error("autoplay: the scene of " + core::GameTypeName(kind) + " is not loaded (this build lacks \"" +
                                 (wanted ? *wanted : std::string("?")) + "\")");
    std::unique_ptr<core::TaskPlayer> player = core::AutoplayRegistry::Create(scene);
    if (!player) return JsonFormat::Error("autoplay: no autoplayer for scene \"" + scene + "\"");

    // Day 1 and the upgrade scene start by themselves; elsewhere the start button is pressed.
    session.RunFrames(platform::HeadlessBackend::FramesFor(0.2));
    // Whatever a player left open closes first; closing one may uncover another.
    for (int closed = 0; closed < 8 && ClosePopups(session); ++closed) session.RunFrames(1);
    if (ui && ui->currentPage() == core::UIPage::DayStart) {
        Json pressed = Press(session, "buttonStart", 2.0);
        if (JsonFormat::IsError(pressed)) return pressed;
    }
    const double start = world.time().time;
    const int limit = platform::HeadlessBackend::FramesFor(MAX_TASK_SECONDS);
    for (int i = 0; i < limit; ++i) {
        // Tested before anything else in the round, so a task that is won gets no more touches and
        // is not taken for a change of scene.
        if (game.TaskClosed()) break;
        // The upgrade scene's player leaves by its back button: a new scene, a new task.
        if (world.scenes().activeSceneName() != scene || game.CurrentGame() != kind)
            return PlayTask(session, progress, retriesLeft);
        // With the default of 3 retries a task gets four attempts: the count goes 3, 2, 1, 0, and
        // a failure at 0 ends the run with an error. A change of scene above passes the count on
        // without lowering it.
        if (ui && ui->isFailPageOpen()) {
            if (retriesLeft <= 0) return JsonFormat::Error("autoplay: scene \"" + scene + "\" kept failing");
            progress << core::GameTypeName(kind) << " failed; retrying\n";
            Json retried = Press(session, "buttonRetry", 2.0);
            if (JsonFormat::IsError(retried)) return retried;
            return PlayTask(session, progress, retriesLeft - 1);
        }
        // The review prompt after every tenth task covers the scene: a player answers it first.
        if (ClosePopups(session)) continue;
        // The player sets its touches first and the frame then lets the game react to them; the
        // next step sees the result.
        player->Step(world, session.touches());
        session.RunFrames(1);
    }
    // The task may close on the very last frame allowed, so the game is asked again instead of
    // judging by the loop counter.
    if (!game.TaskClosed())
        return JsonFormat::Error("autoplay: scene \"" + scene + "\" was not won within " +
                                 std::to_string(static_cast<int>(MAX_TASK_SECONDS)) + " s");
    const core::DataController* data = core::DataController::Instance();
    // Practice reports no day. Otherwise the line shows Day() less one, so a stored 5 is printed
    // as day 4, and 0 stands in when there is no data controller.
    if (core::PracticePlay::Find())
        progress << "practice: " << core::GameTypeName(kind) << " won in " << std::lround(world.time().time - start)
                 << " s\n";
    else
        progress << "day " << (data ? data->Day() - 1 : 0) << ": " << core::GameTypeName(kind) << " won in "
                 << std::lround(world.time().time - start) << " s\n";
    Json answer = JsonFormat::Ok();
    answer["task"] = core::GameTypeName(kind);
    return answer;
}

Json BankGameHooks::Claim(Session& session) {
    // Both counts are read before the press, because Press runs frames and the signals may already
    // arrive during them.
    const int before = _dayStarts;
    const int claimsBefore = _claimsDone;
    Json pressed = Press(session, "buttonClaim", 5.0);
    if (JsonFormat::IsError(pressed)) return pressed;
    // The claim animation ends with the next load; a scene this build lacks ends it at once.
    const int limit = platform::HeadlessBackend::FramesFor(10.0);
    const GameController* game = GameController::Instance();
    // Done when a new day has started, or when the claim has finished and no scene is loading.
    // While a load is still going on the wait continues, as its day start may yet come.
    auto settled = [&] {
        return _dayStarts != before || (_claimsDone != claimsBefore && game && !game->IsLoadingScene());
    };
    for (int i = 0; i < limit && !settled(); ++i) session.RunFrames(1);
    if (_dayStarts != before) return JsonFormat::Ok();
    if (_claimsDone == claimsBefore) return JsonFormat::Error("autoplay: the claim never finished");
    // The claim went through but no day began. This is still a success, marked "stopped" with a
    // note, and AutoplayDays decides whether the missing scene matters.
    Json answer = JsonFormat::Ok();
    const std::string* next = game ? game->SceneNameOf(game->CurrentGame()) : nullptr;
    answer["note"] = "the next task's scene \"" + (next ? *next : std::string("?")) + "\" is not in this build";
    answer["stopped"] = true;
    return answer;
}

Json BankGameHooks::Autoplay(Session& session, std::optional<int> days, std::ostream& progress) {
    // A finger a script left down would fight the player's; and whatever way the play ends,
    // the script gets the game back with every finger up.
    LiftFingers(session);
    // The answer is held while the fingers are lifted, so an error gets the same cleanup as a win.
    Json answer = AutoplayDays(session, days, progress);
    LiftFingers(session);
    return answer;
}

// Without a number of days, plays the current task alone and leaves its reward unclaimed. With
// one, each day is a task followed by its claim, and the first error ends the play. Zero days
// succeeds with an empty "played" list.
Json BankGameHooks::AutoplayDays(Session& session, std::optional<int> days, std::ostream& progress) {
    if (!days) return PlayTask(session, progress);
    if (*days < 0) return JsonFormat::Error("autoplay: the number of days cannot be negative");
    Json played = Json::array();
    for (int day = 0; day < *days; ++day) {
        Json task = PlayTask(session, progress);
        if (JsonFormat::IsError(task)) return task;
        if (task.contains("task")) played.push_back(task["task"]);
        Json claimed = Claim(session);
        if (JsonFormat::IsError(claimed)) return claimed;
        // If play stops after the second day, a request for 2 days succeeds, while a request for 3
        // fails with "played 2 of 3 days".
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
