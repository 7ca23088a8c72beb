#pragma once
// A counter scene in a world of its own: the mini-games' scene fixture with the bank's scene
// hub at hand. Each scene's fixture builds on it with its own seed, services and helpers.
#include <functional>
#include <string>

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/scene_fixture.hpp"

namespace countertest {

using scenetest::FRAME;
using scenetest::HintRecorder;

class CounterSceneTest : public scenetest::SceneTest<> {
protected:
    using SceneTest::SceneTest;

    counter::BankEventManager& hub() { return *counter::BankEventManager::Instance(); }

    // Where the drawer slot of that face value hands out its bill, on screen.
    platform::Vec2 SlotPoint(int value) {
        return ScreenPoint(world.Find(("Slot_" + std::to_string(value)).c_str())->transform().position());
    }
    // A finger from the slot of `value` across to `to` in three moves, let go there; `lift`
    // false keeps it down.
    void DragBill(int value, platform::Vec2 to, bool lift = true) { Drag(SlotPoint(value), to, 3, lift); }
    // Pays off what `owed` reads, the biggest fitting bill first, each dragged onto `drop`.
    void PayBills(const std::function<int()>& owed, const std::function<platform::Vec2()>& drop) {
        static constexpr int VALUES[] = {100, 50, 20, 10, 5, 1};
        for (int guard = 0; guard < 40 && owed() > 0; ++guard) {
            const int now = owed();
            for (int v : VALUES)
                if (v <= now) {
                    DragBill(v, drop());
                    break;
                }
        }
    }
};

}  // namespace countertest
