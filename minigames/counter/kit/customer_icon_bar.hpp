#pragma once
#include <string>
#include <vector>

#include "platform/math/math.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Image;
}

namespace counter {

// The row of customer icons of a counter scene's user interface: grey when a customer is
// made, yellow while it is served, green or red once served. Icons follow the order of
// creation, which is the order of service.
class CustomerIconBar {
public:
    static constexpr platform::Color ICON_WAITING{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr platform::Color ICON_SERVING{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr platform::Color ICON_SUCCESS{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr platform::Color ICON_FAILURE{1.0f, 0.0f, 0.0f, 1.0f};

    // Scene data: the container, the icon template's resource path, the gap between icon centres.
    void SetBar(platform::GameObject& customerBar, std::string customerIconPrefab, float iconSpacing);

    void Reset();
    void OnCustomerSpawned();
    void OnCustomerReachedToCounter();
    // With advanceOnFailure false a failed customer keeps its icon, to be served again.
    void OnCustomerServed(bool success, bool advanceOnFailure = true);

    int customerIndex() const { return _customerIndex; }
    int iconCount() const { return static_cast<int>(_customerIcons.size()); }
    // The icon's colour; transparent for an index without an icon.
    platform::Color IconColor(int index) const;

private:
    void Colour(platform::Color color, const char* why);
    void Layout();

    platform::Ref<platform::GameObject> _customerBar;
    std::string _customerIconPrefab;
    float _iconSpacing = 0;
    int _customerIndex = 0;
    std::vector<platform::Ref<platform::Image>> _customerIcons;
};

}  // namespace counter
