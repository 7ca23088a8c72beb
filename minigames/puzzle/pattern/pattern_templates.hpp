#pragma once
#include <string>
#include <vector>

#include "platform/math/math.hpp"

namespace puzzle {

// The lock screen's dot grids and the bar drawn between dots, as templates by path.
class PatternTemplates {
public:
    static constexpr const char* BRIDGE_PATH = "PatternDrawing/Prefabs/Bridge";
    // Dots sit this far apart, around this point of their parent.
    static constexpr float DOT_SPACING = 250;
    static constexpr float DOT_SIZE = 120;
    static constexpr float HALO_SIZE = 176;
    static constexpr float BRIDGE_HEIGHT = 28;
    static constexpr platform::Vec2 GRID_CENTRE{0, -230};

    // A grid of rows × cols with some places left empty and one start dot (row 0 at the top).
    struct Cell {
        int row;
        int col;
    };
    struct Shape {
        std::string path;
        int rows;
        int cols;
        std::vector<Cell> missing;
        Cell start;
    };
    static const std::vector<Shape>& Shapes();
    // The paths of the dot grids in the order they are played.
    static std::vector<std::string> Paths();
    // Registers every grid and the bar.
    static void Register();
};

}  // namespace puzzle
