/*
 * Turns touches into a path through the dots of the loaded pattern. The current item is the dot
 * the finger last reached and the pattern stack holds those before it; the current bridge follows
 * the finger while finished bars sit on the bridge stack. A touch on a lit dot opens a stroke,
 * moves onto adjacent dots connect or step back, and the end of the touch resets both stacks.
 * Lighting goes through Pattern, which counts the dots and announces the solution.
 */
#include "minigames/puzzle/pattern/pattern_controller.hpp"

#include <algorithm>
#include <cmath>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/puzzle/pattern/pattern.hpp"
#include "minigames/puzzle/pattern/pattern_item.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/resources/pools.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace puzzle {

using core::HapticFeedbackManager;
using core::ImpactType;
using platform::Vec2;
using platform::Vec3;

void PatternController::Init() {
    LoadPattern();
    // Dropping the old subscriptions first keeps a second Init from handling each touch twice.
    _subscriptions.Clear();
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("pattern drawing found no input controller");
        return;
    }
    _subscriptions += input->TouchBegan.Add([this](Vec2 p) { OnTouchBegan(p); });
    _subscriptions += input->TouchMoved.Add([this](Vec2 p) { OnTouchMoved(p); });
    _subscriptions += input->TouchEnded.Add([this](Vec2 p) { OnTouchEnded(p); });
}

void PatternController::LoadPattern() {
    const int count = static_cast<int>(_scene.patterns.size());
    if (count == 0) {
        platform::Log::Error("pattern drawing has no pattern templates");
        return;
    }
    // The next pattern in turn; a stored index from a longer list starts over at the first.
    int index = platform::PlayerPrefs::GetInt(KEY_PATTERN_INDEX, DEFAULT_PATTERN_INDEX) + 1;
    // With nothing stored the default of -1 gives 0; with three templates a stored 2 becomes 3 and
    // wraps to 0. The index is saved before the template is created, so one that fails to load is
    // passed over next time.
    if (index < 0 || index >= count) index = 0;
    platform::PlayerPrefs::SetInt(KEY_PATTERN_INDEX, index);

    platform::GameObject* parent = _scene.patternParent.Get();
    platform::GameObject* root =
        platform::Resources::Instantiate(_scene.patterns[static_cast<std::size_t>(index)], parent ? &parent->transform() : nullptr);
    Pattern* created = root ? root->GetComponent<Pattern>() : nullptr;
    if (!created) {
        platform::Log::Error("pattern template '" + _scene.patterns[static_cast<std::size_t>(index)] + "' has no Pattern");
        return;
    }
    _pattern = created;
    const std::size_t dots = root->GetComponentsInChildren<PatternItem>(true).size();
    _patternStack.reserve(dots + 1);
    _bridgeStack.reserve(dots);
    _raycastResults.reserve(16);
    // This comes last because it can raise PatternSolved at once, and by then _pattern is set and
    // the stacks have their room.
    created->Init();
}

PatternItem* PatternController::DotUnder(Vec2 position) {
    Pattern* pattern = _pattern.Get();
    if (!pattern) return nullptr;
    platform::UiRaycaster::RaycastAll(gameObject().world(), position, _raycastResults, _raycastScratch);
    PatternItem* dot = _raycastResults.empty() ? nullptr : pattern->GetPatternItem(&_raycastResults.front()->gameObject());
    // The results are raw pointers, so none are kept past this cast.
    _raycastResults.clear();
    return dot;
}

void PatternController::OnTouchBegan(Vec2 position) {
    HapticFeedbackManager::SetHapticImpact(ImpactType::Heavy);
    // A stroke whose end never came (input switched off mid-stroke) is closed first.
    if (_currentPatternItem) ResetStroke();
    PatternItem* dot = DotUnder(position);
    if (!dot || !dot->IsSelected) return;
    _currentPatternItem = dot;
    // The first dot goes on the stack while it is also the current one, and Connect pushes it
    // again. After start, A, B the stack holds start, start, A and the current dot is B, so
    // stepping back from A still finds start on top.
    _patternStack.push_back(dot);
    CreateBridge(*dot);
}

void PatternController::OnTouchMoved(Vec2 position) {
    PatternItem* current = _currentPatternItem.Get();
    if (current) UpdateBridge({position.x, position.y, 0});
    PatternItem* dot = DotUnder(position);
    // Jumps to a dot that is not adjacent are ignored, so a fast finger cannot skip over one; the
    // bar still follows it.
    if (!current || !dot || dot == current || !dot->IsAdjacentWith(*current)) return;
    if (dot->IsSelected) {
        // Back onto the previous dot steps back; any other lit dot blocks the way.
        if (!_patternStack.empty() && _patternStack.back() == dot) Disconnect();
        return;
    }
    Connect(*dot);
}

void PatternController::OnTouchEnded(Vec2) {
    // Only a stroke that began on a lit dot has anything to undo.
    if (!_currentPatternItem) return;
    ResetStroke();
}

void PatternController::ResetStroke() {
    Pattern* pattern = _pattern.Get();
    while (!_patternStack.empty()) {
        PatternItem* top = _patternStack.back().Get();
        // Popping stops at the first start dot from the top. A dot that no longer exists is popped
        // without being unlit.
        if (top && top->patternStart()) break;
        _patternStack.pop_back();
        if (top && pattern) pattern->DeactivateItem(*top);
    }
    PatternItem* current = _currentPatternItem.Get();
    if (current && !current->patternStart() && pattern) pattern->DeactivateItem(*current);
    _currentPatternItem.Reset();
    // What is left are start dots, lit for good: the next stroke begins afresh.
    _patternStack.clear();
    for (auto& bar : _bridgeStack) ReturnBridge(bar);
    _bridgeStack.clear();
    ReturnBridge(_currentBridge);
}

void PatternController::Connect(PatternItem& dot) {
    HapticFeedbackManager::SetHapticImpact(ImpactType::Heavy);
    // The bar must be fixed before the current dot changes, because UpdateBridge measures from the
    // current dot.
    ConnectBridge(dot);
    PatternItem* previous = _currentPatternItem.Get();
    _patternStack.push_back(previous);
    _currentPatternItem = &dot;
    // Last: lighting the last dot raises PatternSolved, and the stroke is in order by then.
    CreateBridge(dot);
    if (Pattern* pattern = _pattern.Get()) pattern->ActivateItem(dot);
}

void PatternController::Disconnect() {
    HapticFeedbackManager::SetHapticImpact(ImpactType::Medium);
    Pattern* pattern = _pattern.Get();
    if (PatternItem* current = _currentPatternItem.Get(); current && pattern) pattern->DeactivateItem(*current);
    // The stack must not be empty here, which OnTouchMoved checks before calling. The old current
    // dot has to be unlit before this line overwrites it.
    _currentPatternItem = _patternStack.back();
    _patternStack.pop_back();
    if (!_bridgeStack.empty()) {
        // The last fixed bar joined the previous dot to the one just left. The loose bar goes back
        // too, and a new one starts from the dot stepped back to.
        ReturnBridge(_bridgeStack.back());
        _bridgeStack.pop_back();
    }
    ReturnBridge(_currentBridge);
    if (PatternItem* current = _currentPatternItem.Get()) CreateBridge(*current);
}

void PatternController::CreateBridge(PatternItem& dot) {
    platform::GameObject* parent = _scene.bridgeParent.Get();
    platform::GameObject* bar = platform::Pools::Get(_scene.bridgePool)
                                    .Spawn(dot.transform().position(), platform::Quat(1, 0, 0, 0),
                                           parent ? &parent->transform() : nullptr);
    if (!bar) return;
    platform::RectTransform& rect = platform::RectTransform::Of(*bar);
    // A bar from the pool may still have the length of its last use, so it starts at zero until
    // the finger moves.
    rect.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, 0);
    _currentBridge = &rect;
}

// Stretches the current bar from the current dot to a point; the bar runs along its own
// negative x axis from its pivot, which sits on the dot.
void PatternController::UpdateBridge(Vec3 target) {
    platform::RectTransform* bar = _currentBridge.Get();
    PatternItem* current = _currentPatternItem.Get();
    if (!bar || !current) return;
    const Vec3 v = target - current->transform().position();
    const float length = glm::length(v);
    // A finger right on the dot has no direction; the zero vector then leads to an angle of 0
    // instead of a division by zero.
    const Vec3 u = length > MIN_BRIDGE_LENGTH ? v / length : Vec3(0);
    const Vec3 left{-1, 0, 0};
    const float product = glm::length(u) * glm::length(left);
    const float angle = product < MIN_ANGLE_PRODUCT
                            ? 0.0f
                            : std::acos(std::clamp(glm::dot(u, left) / product, -1.0f, 1.0f)) * platform::kRad2Deg;
    // acos gives only 0 to 180 degrees, so the sign comes from u.y. A finger straight above the
    // dot gives 90, turned by -90, which swings the bar's negative x axis up; straight below, +90
    // swings it down.
    bar->transform().SetRotation(platform::AngleAxis(u.y >= 0 ? -angle : angle, {0, 0, 1}));
    const platform::Canvas* scaler = _scene.canvasScaler.Get();
    const float scale = scaler ? scaler->transform().localScale().x : 1.0f;
    // The length is measured in world units but the size is set in the canvas's own: 300 at a
    // scale of 1.5 becomes 200.
    bar->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, scale > 0 ? length / scale : length);
}

void PatternController::ConnectBridge(PatternItem& dot) {
    UpdateBridge(dot.transform().position());
    if (_currentBridge) _bridgeStack.push_back(_currentBridge);
    _currentBridge.Reset();
}

void PatternController::ReturnBridge(platform::Ref<platform::RectTransform>& bar) {
    // The caller's own reference is cleared as well, so a bar cannot be despawned twice through
    // it; an empty one is simply left empty.
    if (platform::RectTransform* rect = bar.Get()) platform::Pools::Get(_scene.bridgePool).Despawn(rect->gameObject());
    bar.Reset();
}

}  // namespace puzzle
