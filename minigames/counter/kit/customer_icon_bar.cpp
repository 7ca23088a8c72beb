/*
 * Shows the progress of a counter scene as a centred row of icons, one added for each spawned
 * customer. A single index marks the icon being served: an arrival colours it, and a result
 * colours it again and normally moves the index on. SetBar has to come before the first spawn,
 * because spawning needs both the bar and the template path.
 */
#include "minigames/counter/kit/customer_icon_bar.hpp"

#include "platform/log/log.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace counter {

void CustomerIconBar::SetBar(platform::GameObject& customerBar, std::string customerIconPrefab, float iconSpacing) {
    _customerBar = &customerBar;
    _customerIconPrefab = std::move(customerIconPrefab);
    _iconSpacing = iconSpacing;
}

void CustomerIconBar::Reset() {
    _customerIndex = 0;
    _customerIcons.clear();
}

void CustomerIconBar::OnCustomerSpawned() {
    platform::GameObject* bar = _customerBar.Get();
    if (!bar) {
        platform::Log::Error("customer icon bar: no bar to put an icon in");
        return;
    }
    platform::GameObject* icon = platform::Resources::Instantiate(_customerIconPrefab, &bar->transform());
    if (!icon) return;
    auto* image = icon->GetComponent<platform::Image>();
    if (!image) {
        platform::Log::Error("customer icon bar: the icon template \"" + _customerIconPrefab + "\" has no image");
        return;
    }
    image->SetColor(ICON_WAITING);
    _customerIcons.emplace_back(image);
    Layout();
}

// Centred on the bar, in order of creation.
void CustomerIconBar::Layout() {
    // With a spacing of 100, three icons sit at -100, 0 and 100, and a fourth moves the row to
    // -150, -50, 50 and 150. Runs only after an icon was added, so size() - 1 can't wrap below
    // zero.
    const float first = -0.5f * _iconSpacing * static_cast<float>(_customerIcons.size() - 1);
    for (std::size_t i = 0; i < _customerIcons.size(); ++i)
        if (platform::Image* image = _customerIcons[i].Get())
            image->rectTransform().SetAnchoredPosition({first + _iconSpacing * static_cast<float>(i), 0});
}

// An index without an icon is logged and ignored, while an icon whose image no longer exists is
// skipped silently.
void CustomerIconBar::Colour(platform::Color color, const char* why) {
    if (_customerIndex < 0 || _customerIndex >= iconCount()) {
        platform::Log::Warning(std::string("customer icon bar: no icon ") + std::to_string(_customerIndex) + " to show " + why);
        return;
    }
    if (platform::Image* image = _customerIcons[static_cast<std::size_t>(_customerIndex)].Get()) image->SetColor(color);
}

void CustomerIconBar::OnCustomerReachedToCounter() { Colour(ICON_SERVING, "an arrival"); }

void CustomerIconBar::OnCustomerServed(bool success, bool advanceOnFailure) {
    Colour(success ? ICON_SUCCESS : ICON_FAILURE, "a result");
    // Moves on even when Colour found no icon, so the index keeps counting results.
    if (success || advanceOnFailure) _customerIndex += 1;
}

platform::Color CustomerIconBar::IconColor(int index) const {
    if (index < 0 || index >= iconCount()) return platform::Color::Clear();
    const platform::Image* image = _customerIcons[static_cast<std::size_t>(index)].Get();
    return image ? image->color() : platform::Color::Clear();
}

}  // namespace counter
