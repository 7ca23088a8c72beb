#pragma once
#include <memory>

#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Sprite;
class SpriteRenderer;
class Texture2D;
}  // namespace platform

namespace desk {

// A paper that can be signed (a check, a document): it shows the signature it was given on
// its own sprite renderer, the place on the paper where the signature goes.
class Document final : public platform::Component {
public:
    // Scene data: where the signature shows, and how many of its pixels make one unit there.
    void SetSignSprite(platform::SpriteRenderer& signSprite, float pixelsPerUnit);

    // Shows the whole texture as the paper's signature, centred; the paper keeps it.
    void UpdateSignSprite(std::shared_ptr<platform::Texture2D> texture);

    // The signature shown, or none before the paper is signed.
    const std::shared_ptr<const platform::Sprite>& signature() const { return _signature; }
    platform::SpriteRenderer* signSprite() const;

private:
    platform::Ref<platform::SpriteRenderer> _signSprite;
    float _pixelsPerUnit = 100;
    std::shared_ptr<const platform::Sprite> _signature;
};

}  // namespace desk
