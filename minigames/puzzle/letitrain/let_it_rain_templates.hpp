#pragma once
#include <string_view>

#include "platform/math/math.hpp"

namespace puzzle {

// Template data of the scene, registered by resource path: a person of the crowd (its place
// for an appearance, its animation controller and the sphere the falling notes strike) and,
// unless another scene has registered it, the green note that is thrown and left lying.
class LetItRainTemplates {
public:
    // The layer of the crowd, which the falling notes strike.
    static constexpr std::string_view AUDIENCE_LAYER = "Audience";
    // The appearance stands at a little under half the size of the counter's customers.
    static constexpr float SKIN_SCALE = 0.42f;
    // The sphere over head and shoulders that the notes strike.
    static constexpr float HEAD_HEIGHT = 4.2f;
    static constexpr float HEAD_RADIUS = 1.1f;
    // The notes: thrown, fired, falling and lying.
    static constexpr platform::Color NOTE_GREEN{0.33f, 0.74f, 0.38f, 1};

    static void Register();
    static int AudienceLayer();
};

}  // namespace puzzle
