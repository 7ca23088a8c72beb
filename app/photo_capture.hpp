#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/object/world.hpp"

namespace counter {
class Customer;
class PhotoTexture;
}
namespace platform {
class SoftwareRenderer;
}

namespace app {

// Takes the counter customers' ID photos where something draws: each customer's own photo
// camera is rendered once into its blank picture, which the renderer then shows by name on
// the ID card. Pictures of customers who have left are let go.
class PhotoCapture {
public:
    explicit PhotoCapture(platform::SoftwareRenderer& renderer) : _renderer(renderer) {}

    // Fills every blank photo of the world's customers.
    void Update(platform::World& world);

private:
    struct Taken {
        std::string name;
        std::weak_ptr<counter::PhotoTexture> photo;
    };

    platform::SoftwareRenderer& _renderer;
    std::vector<Taken> _taken;
    std::vector<counter::Customer*> _customers;  // scratch, kept between frames
};

}  // namespace app
