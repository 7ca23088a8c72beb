#pragma once
#include <vector>

#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class BoxCollider;
}

namespace desk {

class CountSortMoneyBand;

// A stack counted out by the machine: its bills in counting order and its band. Its hit shape
// is off while it is locked (being counted, banded, flying or sorted), on while it may be dragged.
class CountSortMoneyStack final : public platform::Component {
public:
    static constexpr double CLOSE_WAIT = 0.3;
    // Room for the largest stack the machine counts.
    static constexpr int MAX_BILLS = 100;

    struct SceneData {
        platform::Ref<CountSortMoneyBand> band;
        platform::Ref<platform::BoxCollider> hitShape;
    };
    void SetSceneData(SceneData data);

    // Locked, empty, for `amount` bills, its band printed and hidden.
    void Init(int amount);
    void Lock();
    void Unlock();
    // The next counted bill; the caller has made it a child of the stack.
    void AddBill(platform::GameObject& bill);
    // Shows the band, closes it and then reports the stack closed.
    void CloseStack();

    int Amount() const { return _amount; }
    int billCount() const { return static_cast<int>(_bills.size()); }
    bool locked() const;
    bool bandShown() const;

protected:
    void Awake() override;

private:
    platform::Routine Closing();

    SceneData _scene;
    int _amount = 0;
    std::vector<platform::Ref<platform::GameObject>> _bills;
};

}  // namespace desk
