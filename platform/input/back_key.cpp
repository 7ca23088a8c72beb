/*
 * Offers a back press to one shared event per layer, from the top down, until a layer's handlers
 * report it handled.
 */
#include "platform/input/back_key.hpp"

#include <array>

#include "platform/event/event.hpp"

namespace platform {
namespace {

constexpr std::array<BackKey::Layer, 3> TOP_DOWN{BackKey::Layer::Overlay, BackKey::Layer::Dialog, BackKey::Layer::Page};

Event<bool&>& LayerEvent(BackKey::Layer layer) {
    static std::array<Event<bool&>, 3> layers;
    return layers[static_cast<std::size_t>(layer)];
}

}  // namespace

Subscription BackKey::Add(Layer layer, Handler handler) {
    return LayerEvent(layer).Add([handler = std::move(handler)](bool& handled) {
        // Raise still calls the layer's remaining listeners, so the shared flag is what keeps
        // later handlers from running.
        if (!handled && handler) handled = handler();
    });
}

bool BackKey::Press() {
    bool handled = false;
    for (Layer layer : TOP_DOWN) {
        LayerEvent(layer).Raise(handled);
        if (handled) return true;
    }
    return false;
}

}  // namespace platform
