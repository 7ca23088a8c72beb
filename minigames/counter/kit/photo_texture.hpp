#pragma once
#include <string>
#include <vector>

#include "platform/math/math.hpp"

namespace counter {

// The picture on a customer's ID card: what the customer's photo camera sees, at the size of
// its render target. It stays blank until a front end that renders cameras into textures
// fills it; the ID card's material shows it by name.
class PhotoTexture {
public:
    PhotoTexture(std::string name, int width, int height);

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    bool blank() const { return _pixels.empty(); }

    // Clear while blank or outside the picture.
    platform::Color GetPixel(int x, int y) const;
    // Row by row from the bottom; a buffer of the wrong size is refused with a log line.
    bool SetPixels(std::vector<platform::Color> pixels);

private:
    std::string _name;
    int _width;
    int _height;
    std::vector<platform::Color> _pixels;
};

}  // namespace counter
