#include "app/session.hpp"

#include "app/driver_actions.hpp"
#include "app/feedback_log.hpp"
#include "app/save_copy.hpp"
#include "platform/edges/recording_app_lifecycle.hpp"
#include "platform/clock/wall_clock.hpp"
#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace app {

Session::Session(const SessionConfig& config, GameHooksFactory factory, int launch)
    : _config(config), _launch(launch) {
    if (_config.practiceScene) {
        // Practice never writes the save: it plays on a copy held in memory.
        std::string error;
        if (!LoadSaveCopy(_config.dataDir, _store, error))
            platform::Log::Warning("practice starts as a new player: " + error);
    } else if (!_store.Open(_config.dataDir)) {
        platform::Log::Warning("the save stays in memory for this run: " + _config.dataDir.string() +
                               " could not be used");
    }
    platform::PlayerPrefs::Use(&_store);
    // A relaunch goes on with the same stream, so a replay covers the whole run.
    if (_launch == 1) {
        platform::Random::Seed(_config.seed);
        platform::WallClock::FollowSystemClock(false);
        platform::WallClock::SetNow(_config.clockStart);
    }
    if (_config.assetsDir) platform::Resources::SetAssetsDir(*_config.assetsDir);
    // A new start meets the device afresh: recording haptics, URL opener and app notices.
    platform::Edges::Reset();
    if (auto* app = platform::Edges::recordingAppLifecycle()) app->SetVersion(BANKGAME_VERSION);
    if (!_config.services) _config.services = std::make_shared<services::LocalServiceBackend>();
    _hooks = factory();
    _hooks->Configure(_config);
    _world = std::make_unique<platform::World>();
    _backend = std::make_unique<platform::HeadlessBackend>(*_world);
    // Touches reach the UI controls as on a phone.
    _world->System<platform::UiEventSystem>();
    _world->System<DriverActions>();
    _world->System<FeedbackLog>();
    _hooks->Boot(*_world);
}

Session::~Session() {
    if (!ended()) End(true);
}

void Session::Quit() {
    if (!ended()) End(true);
}

void Session::Crash() {
    if (!ended()) End(false);
}

void Session::End(bool orderly) {
    if (orderly) {
        // Closing the game is leaving it, as going to the background is: the offline timer
        // starts and the progress is saved, so the time away is paid at the next start.
        auto& app = platform::Edges::appLifecycle();
        if (!app.paused()) {
            app.NotifyFocus(false);
            app.NotifyPause(true);
            _hooks->OnBackground(*this);
        }
        _hooks->OnQuit(*this);
        _store.Flush();
    } else {
        // Whatever was not flushed is lost, as when the process dies.
        _store.Close();
    }
    _backend.reset();
    _world.reset();
    // Objects may write while they end; an orderly quit keeps that too.
    if (orderly) _store.Flush();
    platform::PlayerPrefs::Detach(&_store);
    _store.Close();
}

void Session::RunFrames(int frames) { _backend->Step(frames); }

int Session::RunSeconds(double seconds) {
    const int frames = platform::HeadlessBackend::FramesFor(seconds);
    _backend->Step(frames);
    return frames;
}

void Session::RunFrameWith(std::function<void()> action) {
    _world->System<DriverActions>().Queue(std::move(action));
    _backend->Step();
}

std::string Session::ClockText() { return platform::WallClock::Now().ToText(); }

void Session::MoveClock(double seconds) { platform::WallClock::Move(seconds); }

void Session::GoToBackground() {
    RunFrameWith([this] {
        auto& app = platform::Edges::appLifecycle();
        app.NotifyFocus(false);
        app.NotifyPause(true);
        _hooks->OnBackground(*this);
    });
}

void Session::ComeBack() {
    RunFrameWith([this] {
        auto& app = platform::Edges::appLifecycle();
        app.NotifyPause(false);
        app.NotifyFocus(true);
        _hooks->OnResume(*this);
    });
}

Json Session::PrefsJson() const {
    // The store's keys are unique and sorted, so they are appended as they come: an ordered
    // object's operator[] searches every key before it, which made this quadratic.
    const std::vector<platform::PrefEntry> entries = _store.Entries();
    Json::object_t object;
    auto& members = static_cast<Json::object_t::Container&>(object);
    members.reserve(entries.size());
    for (const auto& entry : entries) {
        if (const int* i = std::get_if<int>(&entry.value)) members.emplace_back(entry.key, *i);
        else members.emplace_back(entry.key, std::get<std::string>(entry.value));
    }
    return Json(std::move(object));
}

}  // namespace app
