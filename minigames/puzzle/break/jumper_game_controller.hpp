#pragma once
#include <string>

#include "minigames/puzzle/break/i_break_game_controller.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Button;
class RectTransform;
class Text;
}  // namespace platform

namespace puzzle {

class JumperGameAvatarController;

// The jumper: backgrounds and a track with enemies and a finish flag scroll past the avatar.
// Each enemy jumped over scores a point, touching one ends the run in failure, the flag wins.
// A run is played once: after its end the action button starts nothing.
class JumperGameController final : public platform::Component, public IBreakGameController {
public:
    static constexpr float DEFAULT_MOVEMENT_SPEED = 250;
    static constexpr const char* KEY_COMPLETED_GAME_COUNT = "CompletedJumperGameCount";
    // Completed runs add one enemy each, up to this many.
    static constexpr int MAX_BONUS_ENEMIES = 5;
    static constexpr float FLAG_HEIGHT = 64;
    static constexpr const char* HIGH_SCORE_PREFIX = "HIGH SCORE:";

    enum class RunState { Waiting, Running, Over };

    // Scene data.
    struct SceneData {
        platform::Ref<platform::RectTransform> bg1, bg2;
        platform::Ref<platform::RectTransform> path;
        platform::Ref<JumperGameAvatarController> avatar;
        std::string enemyTemplate;
        std::string flagTemplate;
        float movementSpeed = DEFAULT_MOVEMENT_SPEED;
        int enemyCount = 0;
        platform::Ref<platform::GameObject> pageStart, pageInGame, pageGameOver, pageLevelUp;
        platform::Ref<platform::Text> textScore, textNewHighScore;
        // Wired to this controller's press and the avatar's.
        platform::Ref<platform::Button> actionButton;
    };
    explicit JumperGameController(SceneData data) : _scene(std::move(data)) {}

    void Init() override;
    void StartGame() override;
    // Not supported: a failed run is retried by reloading the scene.
    void RestartGame() override;
    void EndGame() override;

    void OnActionButtonPressed();

    int score() const { return _score; }
    int enemyCount() const { return _enemyCount; }
    bool isGameRunning() const { return _isGameRunning; }
    RunState runState() const { return _runState; }

protected:
    void Awake() override;
    void Update() override;

private:
    void CreatePath();
    void UpdateBackground(float step);
    void OnEnemyPassed();
    void OnGameOver();
    void OnAvatarDeathAnimationCompleted();
    void OnLevelCompleted();
    void OnAvatarReachedToCenter();
    static void Show(const platform::Ref<platform::GameObject>& page, bool on);

    SceneData _scene;
    float _movementSpeed = DEFAULT_MOVEMENT_SPEED;
    int _enemyCount = 0;
    bool _isGameRunning = false;
    RunState _runState = RunState::Waiting;
    float _bgSize = 0;
    int _score = 0;
    platform::Subscriptions _subscriptions;
};

}  // namespace puzzle
