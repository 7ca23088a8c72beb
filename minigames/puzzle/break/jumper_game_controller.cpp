/*
 * Runs one round of the jumper, from laying out the track to showing the result page. Awake must
 * come before Init, since the layout uses the tile width and enemy count computed there. The first
 * accepted press moves the state from Waiting to Running, and Update then scrolls the backgrounds
 * and the track by the same step. The avatar reports contacts through the event hub, and the
 * handlers here keep the score, stop the scrolling and switch pages. Result screens wait for the
 * avatar's closing movement to finish.
 */
#include "minigames/puzzle/break/jumper_game_controller.hpp"

#include <algorithm>

#include "core/events/event_manager.hpp"
#include "core/flow/main_ui.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/puzzle/break/break_event_manager.hpp"
#include "minigames/puzzle/break/jumper_game_avatar_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace puzzle {

void JumperGameController::Awake() {
    _movementSpeed = _scene.movementSpeed;
    if (platform::RectTransform* bg1 = _scene.bg1.Get()) _bgSize = bg1->size().x;
    else platform::Log::Error("the jumper has no first background tile");
    const int completed = platform::PlayerPrefs::GetInt(KEY_COMPLETED_GAME_COUNT, 0);
    // The clamp limits the bonus at both ends: with 3 enemies in the scene, 2 completed runs give
    // 5, 7 completed runs give 8, and a negative stored count adds none.
    _enemyCount = _scene.enemyCount + std::clamp(completed, 0, MAX_BONUS_ENEMIES);
}

void JumperGameController::Init() {
    CreatePath();
    // Dropping earlier subscriptions first keeps a repeated Init from handling one event twice,
    // which would count double points for an enemy.
    _subscriptions.Clear();
    if (BreakEventManager* hub = BreakEventManager::Instance()) {
        _subscriptions += hub->GameOver.Add([this] { OnGameOver(); });
        _subscriptions += hub->LevelCompleted.Add([this] { OnLevelCompleted(); });
        _subscriptions += hub->AvatarReachedToCenter.Add([this] { OnAvatarReachedToCenter(); });
        _subscriptions += hub->AvatarDeathAnimationCompleted.Add([this] { OnAvatarDeathAnimationCompleted(); });
        _subscriptions += hub->EnemyPassed.Add([this] { OnEnemyPassed(); });
    } else {
        platform::Log::Error("the jumper found no break event manager");
    }
    if (platform::Button* button = _scene.actionButton.Get()) {
        _subscriptions += button->onPress.Add([this] { OnActionButtonPressed(); });
        if (_scene.avatar)
            _subscriptions += button->onPress.Add([avatar = _scene.avatar] {
                if (JumperGameAvatarController* a = avatar.Get()) a->OnActionButtonPressed();
            });
    } else {
        platform::Log::Error("the jumper has no action button");
    }
}

void JumperGameController::CreatePath() {
    platform::RectTransform* path = _scene.path.Get();
    if (!path) {
        platform::Log::Error("the jumper has no track");
        return;
    }
    // Distances add up along the track. With a tile width of 1000 and draws of 500, 800 and 600,
    // two enemies stand at 500 and 1300 and the flag at 1900. At the default speed a 1.1 s jump
    // covers 275 units, so the shortest gap, half a tile, should stay well above that.
    float x = 0;
    auto place = [&](const std::string& templatePath, float y) {
        // Advances before the template is created, so one that fails to load leaves a gap and the
        // later things keep their spacing.
        x += platform::Random::Range(_bgSize / 2, _bgSize);
        if (platform::GameObject* thing = platform::Resources::Instantiate(templatePath, &path->transform()))
            platform::RectTransform::Of(*thing).SetAnchoredPosition({x, y});
    };
    for (int i = 0; i < _enemyCount; ++i) place(_scene.enemyTemplate, 0);
    place(_scene.flagTemplate, FLAG_HEIGHT);
}

void JumperGameController::OnActionButtonPressed() {
    const core::InputController* input = core::InputController::Instance();
    if (!input || !input->IsInputEnabled()) return;
    // Only the press on the start page starts a run: after an enemy or the flag the run is
    // over for good, and a press under the failure page must not begin another one.
    if (_runState != RunState::Waiting) return;
    StartGame();
}

void JumperGameController::StartGame() {
    _runState = RunState::Running;
    _score = 0;
    _isGameRunning = true;
    Show(_scene.pageStart, false);
    Show(_scene.pageInGame, true);
    if (platform::Text* text = _scene.textScore.Get()) text->SetText("0");
    // Switches on the avatar's trigger volume and its jumping; until this call contacts with the
    // track have no effect.
    if (JumperGameAvatarController* avatar = _scene.avatar.Get()) avatar->Init();
}

void JumperGameController::RestartGame() {
    platform::Log::Warning("the jumper cannot restart a run; retry reloads the scene");
}

void JumperGameController::EndGame() {
    _isGameRunning = false;
    _runState = RunState::Over;
}

void JumperGameController::Update() {
    if (!_isGameRunning) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: 250 units per
    // second over a 0.02 s frame is a step of 5.
    const float step = _movementSpeed * platform::Time::deltaTime();
    UpdateBackground(step);
    if (platform::RectTransform* path = _scene.path.Get()) path->SetAnchoredPositionX(path->anchoredPosition().x - step);
}

void JumperGameController::UpdateBackground(float step) {
    platform::RectTransform* bg1 = _scene.bg1.Get();
    platform::RectTransform* bg2 = _scene.bg2.Get();
    if (!bg1 || !bg2) return;
    bg1->SetAnchoredPositionX(bg1->anchoredPosition().x - step);
    bg2->SetAnchoredPositionX(bg2->anchoredPosition().x - step);
    // The tile that has left is placed relative to its partner, which carries the overshoot along
    // and leaves no seam. With a width of 1000, bg1 at -1003 and bg2 at -3, bg1 goes to 997. Both
    // tiles need the same width and must start one width apart.
    if (bg1->anchoredPosition().x <= -_bgSize) bg1->SetAnchoredPosition({bg2->anchoredPosition().x + _bgSize, 0});
    else if (bg2->anchoredPosition().x <= -_bgSize) bg2->SetAnchoredPosition({bg1->anchoredPosition().x + _bgSize, 0});
}

void JumperGameController::OnEnemyPassed() {
    ++_score;
    if (platform::Text* text = _scene.textScore.Get()) text->SetText(std::to_string(_score));
}

void JumperGameController::OnGameOver() {
    // Scrolling stops at the moment of contact, while the avatar's fall still plays; the
    // task-failed screen waits for the event at the end of that fall.
    EndGame();
    Show(_scene.pageInGame, false);
    Show(_scene.pageGameOver, true);
}

void JumperGameController::OnAvatarDeathAnimationCompleted() {
    if (core::MainUi* ui = core::FindMainUi()) ui->ShowTaskFailedScreen();
    else core::EventManager::Instance().TaskFailedScreenShown.Raise();
}

void JumperGameController::OnLevelCompleted() {
    const int completed = platform::PlayerPrefs::GetInt(KEY_COMPLETED_GAME_COUNT, 0);
    // The stored count grows past the bonus limit, which is applied on reading. The new value
    // takes effect at the next Awake, so this run's enemy count stays as it was.
    platform::PlayerPrefs::SetInt(KEY_COMPLETED_GAME_COUNT, completed + 1);
    EndGame();
    // Raised after EndGame, so listeners find the run already over and the scrolling stopped.
    if (BreakEventManager* hub = BreakEventManager::Instance()) hub->TaskCompleted.Raise();
}

void JumperGameController::OnAvatarReachedToCenter() {
    Show(_scene.pageInGame, false);
    Show(_scene.pageLevelUp, true);
    // Shows the points of the run just finished: 4 enemies passed give "HIGH SCORE:4".
    if (platform::Text* text = _scene.textNewHighScore.Get()) text->SetText(HIGH_SCORE_PREFIX + std::to_string(_score));
}

void JumperGameController::Show(const platform::Ref<platform::GameObject>& page, bool on) {
    if (platform::GameObject* g = page.Get()) g->SetActive(on);
}

}  // namespace puzzle
