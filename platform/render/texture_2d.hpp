#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/math.hpp"

namespace platform {

// A picture made while the game runs, whose pixels the game reads and writes (the signing
// canvas, the signature on a paper). Pixels are RGBA colours in rows from the bottom, x to
// the right; what a front end draws changes only when Apply is called. Each texture has a
// name of its own, by which visuals show it; the current world lists it while it lives.
class Texture2D {
public:
    // Fully transparent; null (with a log line) for a size that is not a picture.
    static std::shared_ptr<Texture2D> Create(int width, int height);
    // A new texture of the same size holding a copy of these pixels, applied.
    std::shared_ptr<Texture2D> Copy() const;

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }

    // Clear outside the picture.
    Color GetPixel(int x, int y) const;
    // Ignored outside the picture.
    void SetPixel(int x, int y, const Color& color);
    const std::vector<Color>& GetPixels() const { return _pixels; }
    // A buffer of the wrong size is refused with a log line.
    bool SetPixels(std::span<const Color> pixels);
    void Fill(const Color& color);
    // Row by row from the bottom, for painting in place.
    std::span<Color> pixels() { return _pixels; }

    // Makes the pixels written so far the ones that are drawn.
    void Apply() { ++_version; }
    // Rises with every Apply; a front end copies the pixels again when it changes.
    std::uint64_t version() const { return _version; }

    struct Passkey {
        explicit Passkey() = default;
    };
    Texture2D(Passkey, std::string name, int width, int height);

private:
    static std::shared_ptr<Texture2D> Make(int width, int height);

    std::string _name;
    int _width;
    int _height;
    std::vector<Color> _pixels;
    std::uint64_t _version = 0;
};

}  // namespace platform
