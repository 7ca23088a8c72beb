#pragma once
#include <array>
#include <string_view>

namespace counter {

// Template data of the counter kit: the bills, the three customer kinds and their skins, and
// the icon of the customer bar, registered by resource path. Every counter scene registers them when it is built.
class CounterTemplates {
public:
    static constexpr std::array<std::string_view, 6> CUSTOMER_SKIN_PATHS = {
        "Bank/Prefabs/Customers/Skins/Skin_0", "Bank/Prefabs/Customers/Skins/Skin_1",
        "Bank/Prefabs/Customers/Skins/Skin_2", "Bank/Prefabs/Customers/Skins/Skin_3",
        "Bank/Prefabs/Customers/Skins/Skin_4", "Bank/Prefabs/Customers/Skins/Skin_5"};
    static constexpr std::string_view CUSTOMER_ICON_PATH = "Bank/Prefabs/UI/CustomerIcon";
    static constexpr float CUSTOMER_ICON_SIZE = 72.0f;
    // The ID photo's size in pixels.
    static constexpr int PHOTO_WIDTH = 256;
    static constexpr int PHOTO_HEIGHT = 320;

    static void Register();
};

}  // namespace counter
