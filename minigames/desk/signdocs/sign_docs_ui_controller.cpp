/*
 * Shows progress as a bar with a numbered dot for each document. Init has to come first, since it
 * empties the bar and builds the dots; each UpdateBar then runs the fill tween, whose end marks
 * the next dot. Dots are counted off by index, not worked out from the bar's value, so one
 * UpdateBar call stands for one signature.
 */
#include "minigames/desk/signdocs/sign_docs_ui_controller.hpp"

#include <string>

#include "platform/log/log.hpp"
#include "platform/resources/resources.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace desk {

void SignDocsUIController::Init(int docCount) {
    platform::Slider* bar = _scene.progressBar.Get();
    if (!bar) {
        platform::Log::Error("the documents' progress bar is missing");
        return;
    }
    bar->SetValueWithoutNotify(0);
    platform::RectTransform& barRect = platform::RectTransform::Of(bar->gameObject());
    _sliderWidth = barRect.size().x;
    _currentDotIndex = 0;
    for (auto& dot : _dots)
        if (platform::GameObject* g = dot.Get()) g->world().Destroy(*g);
    _dots.clear();
    for (int i = 0; i < docCount; ++i) {
        platform::GameObject* dot = platform::Resources::Instantiate(_scene.dotTemplate, &bar->transform());
        if (!dot) return;  // Resources has said which path is missing
        platform::RectTransform& rt = platform::RectTransform::Of(*dot);
        // Measured from the bar's left end, so the last dot sits at its right end.
        rt.SetAnchors({0, 0.5f}, {0, 0.5f});
        // With three documents and a bar 580 wide, the dots sit at about 193, 387 and 580. A count
        // of zero never reaches this division.
        rt.SetAnchoredPosition({static_cast<float>(i + 1) / static_cast<float>(docCount) * _sliderWidth, 0});
        if (platform::Text* number = dot->GetComponentInChildren<platform::Text>()) number->SetText(std::to_string(i + 1));
        _dots.emplace_back(dot);
    }
}

void SignDocsUIController::UpdateBar(float value) {
    platform::Slider* bar = _scene.progressBar.Get();
    if (!bar) return;
    platform::SliderTo(*bar, value, BAR_DURATION).OnComplete([this] { MarkNextDot(); });
}

void SignDocsUIController::MarkNextDot() {
    if (_currentDotIndex >= static_cast<int>(_dots.size())) {
        platform::Log::Warning("a signature past the last progress dot");
        return;
    }
    platform::GameObject* dot = _dots[static_cast<std::size_t>(_currentDotIndex)].Get();
    // Moves on even when the dot itself is gone, so that later signatures still mark the dots with
    // their own numbers.
    ++_currentDotIndex;
    if (!dot) return;
    if (platform::Image* look = dot->GetComponent<platform::Image>())
        platform::ColorTo(*look, DOT_SIGNED_COLOUR, DOT_COLOUR_DURATION);
    platform::Scale(dot->transform(), DOT_SIGNED_SCALE, DOT_SCALE_DURATION).SetEase(platform::Ease::OutExpo);
}

}  // namespace desk
