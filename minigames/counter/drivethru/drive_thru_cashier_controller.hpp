#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "minigames/counter/kit/drawer_money_slot_event_handler.hpp"
#include "minigames/counter/kit/money_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/layers.hpp"
#include "platform/tween/tween.hpp"

namespace platform {
class Animator;
class Sprite;
class SpriteRenderer;
class Visual;
}  // namespace platform

namespace desk {
class Document;
}

namespace counter {

class DriveThruCustomer;
class DriveThruDeskController;
class DriveThruSignController;

// The cashier at the window: prints the car's check, has the tube bring it in and shows it to
// be signed, then pays the amount out bill by bill from the drawer into the tube, which
// carries the money to the car. A bill worth more than what is still owed flies back.
class DriveThruCashierController final : public platform::Component {
public:
    static constexpr const char* TRIGGER_TO_CASHIER = "ToCashier";
    static constexpr const char* TRIGGER_TO_CUSTOMER = "ToCustomer";
    // Animation events of the tube, at its arrival at either end.
    static constexpr const char* EVENT_TUBE_REACHED_TO_CASHIER = "OnTubeReachedToCashier";
    static constexpr const char* EVENT_TUBE_REACHED_TO_CUSTOMER = "OnTubeReachedToCustomer";
    static constexpr const char* MONEY_SLOT_LAYER = DrawerMoneySlotEventHandler::MONEY_SLOT_LAYER;
    static constexpr const char* DESK_LAYER = "Desk";
    static constexpr float GRAB_RAY_LENGTH = 100.0f;
    static constexpr float DRAG_RAY_LENGTH = 20.0f;
    static constexpr platform::Vec3 CHECK_SHOW_POSITION{0.0f, 1.7f, 24.26f};
    static constexpr platform::Vec3 CHECK_SHOW_EULER{35.0f, 180.0f, 0.0f};
    static constexpr float CHECK_ANIMATION_DURATION = 0.35f;
    static constexpr platform::Vec3 GRABBED_MONEY_LOCAL_EULER{15.846f, 0.0f, 0.0f};
    static constexpr float GRABBED_MONEY_SCALE = 0.126347f;
    static constexpr float MONEY_FLY_DURATION = 0.35f;
    static constexpr platform::Vec3 TUBE_MONEY_EULER{90.0f, 0.0f, 0.0f};
    // How far along the tube each bill already paid puts the next one.
    static constexpr float TUBE_BILL_SPACING = 0.003f;

    // Face values by MoneyType.
    static constexpr std::array<int, MONEY_TYPE_COUNT> MONEY_TYPE_TO_VALUE = {1, 5, 10, 20, 50, 100};
    // 0 for a value outside the enumeration.
    static int FaceValue(MoneyType type);

    // Scene data.
    struct SceneData {
        platform::Ref<DriveThruDeskController> desk;
        platform::Ref<DriveThruSignController> sign;
        // The tube: triggers TRIGGER_TO_CASHIER / TRIGGER_TO_CUSTOMER, events at either end.
        platform::Ref<platform::Animator> bankAnimator;
        // Where accepted bills are laid in the tube, and what they are made children of.
        platform::Ref<platform::GameObject> billsPositionRef;
        platform::Ref<platform::GameObject> billsParent;
        // The check (with the Document its signature goes on) and the name and amount printed on it.
        platform::Ref<platform::GameObject> signCheck;
        platform::Ref<platform::Visual> textName;
        platform::Ref<platform::Visual> textAmount;
    };
    void SetSceneData(SceneData data);

    void Init();
    void OnCustomerReachedToCounter(DriveThruCustomer& car);
    void UpdateCheck();
    void SendTubeToCashier();
    void OnTubeReachedToCashier();
    void ShowCheck();
    void OnSignCompleted();
    void HideCheck();
    void OnTouchBegan(platform::Vec2 position);
    void OnTouchMoved(platform::Vec2 position);
    void OnTouchEnded(platform::Vec2 position);
    void GrabObject(platform::Vec2 position);
    void GrabMoney(MoneyType type);
    void MoveGrabbedObject(platform::Vec2 position);
    void ReleaseMoney();
    void OnCashierTaskCompleted();
    void SendTubeToCustomer();
    void OnTubeReachedToCustomer();

    // The bill under the finger (or flying back to its slot), if any.
    platform::GameObject* grabbedObject() const { return _grabbedTransform.Get(); }
    int grabbedAmount() const { return _grabbedAmount; }
    int billCountInTube() const { return _billCountInTube; }
    DriveThruCustomer* currentCustomer() const;
    // Subscribed to the touches that pay bills out.
    bool listening() const { return _touchBegan.Active(); }
    // A refused bill is on its way back to the drawer.
    bool returning() const { return _returning; }
    // The check has been shown and its signature is awaited.
    bool awaitingSignature() const { return _awaitingSignature; }

private:
    void StopListening();
    void SetInput(bool enabled);
    void Trigger(const char* trigger);
    void LandReturnedBill(std::uint64_t serial);

    SceneData _scene;
    platform::Ref<platform::GameObject> _grabbedTransform;
    int _grabbedAmount = 0;
    platform::Vec3 _grabbedPosition{0, 0, 0};
    int _billCountInTube = 0;
    platform::Vec3 _signCheckInitialScale{1, 1, 1};
    platform::Vec3 _signCheckInitialPosition{0, 0, 0};
    platform::Vec3 _signCheckInitialEulerAngles{0, 0, 0};
    platform::Ref<DriveThruCustomer> _currentCustomer;
    platform::Ref<desk::Document> _signDocument;
    platform::Ref<platform::SpriteRenderer> _signRenderer;
    // How the check looks unsigned.
    std::shared_ptr<const platform::Sprite> _signSprite;
    bool _awaitingSignature = false;
    bool _returning = false;
    // Which refused bill's flight is the current one: a bill is pooled and comes back as
    // another grab, so its flight's end must know whether it still speaks for it.
    std::uint64_t _returnSerial = 0;
    platform::Tween _returnFlight;
    platform::LayerMask _moneySlotMask;
    platform::LayerMask _deskMask;
    platform::Subscription _touchBegan;
    platform::Subscription _touchMoved;
    platform::Subscription _touchEnded;
    platform::Subscriptions _tubeEvents;
    platform::Subscriptions _hubSubscriptions;
};

}  // namespace counter
