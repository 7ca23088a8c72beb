#pragma once

namespace puzzle {

// A game the break screen can host. The jumper is the only one; it does not restart itself.
class IBreakGameController {
public:
    virtual ~IBreakGameController() = default;
    virtual void Init() = 0;
    virtual void StartGame() = 0;
    virtual void RestartGame() = 0;
    virtual void EndGame() = 0;
};

}  // namespace puzzle
