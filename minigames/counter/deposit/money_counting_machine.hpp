#pragma once
#include <vector>

#include "core/flow/game_type.hpp"
#include "minigames/counter/kit/bill_flights.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class ParticleSystem;
class Visual;
}  // namespace platform

namespace counter {

// The bill-counting machine of the Deposit and Bank counter games. Set for a declared amount
// it fills its tray with 100 $1 bills; while it runs it counts one bill per cooldown, each
// flying through the machine onto the pile of counted bills; stopped, it judges the count
// against the declared amount.
class MoneyCountingMachine final : public platform::Component {
public:
    static constexpr int PERFECT_THRESHOLD = 3;
    static constexpr int GOOD_THRESHOLD = 10;
    static constexpr int MAX_AMOUNT_FOR_MACHINE = 100;
    static constexpr float COUNT_DURATION = 0.25f;
    static constexpr double COOLDOWN = 0.01;
    static constexpr double SUCCESS_DELAY = 0.2;
    static constexpr double SERVED_DELAY = 1.0;
    // Where a counted bill starts and lands (x, y); z is the machine's own.
    static constexpr platform::Vec2 COUNT_START_XY{-19.43f, 6.56f};
    static constexpr platform::Vec2 COUNT_END_XY{-19.12f, 5.9f};
    static constexpr platform::Vec3 COUNT_START_ANGLES{0, 0, 60};

    struct SceneData {
        // The input tray: the bills to count are stacked upward from here.
        platform::Ref<platform::GameObject> countingMachineTopRef;
        // Bills counted, and bills left in the tray.
        platform::Ref<platform::Visual> machineScreenLeft;
        platform::Ref<platform::Visual> machineScreenRight;
        // Played on a good count in the Bank counter game only.
        platform::Ref<platform::ParticleSystem> machineConfetti;
        // The game this scene plays, read when no game flow is running (a scene on its own).
        core::GameType sceneGame = core::GameType::Deposit;
    };
    void SetSceneData(SceneData data);

    // From SetMachine until the count is stopped.
    bool isRunning = false;
    // Bills counted so far.
    int processedAmount = 0;

    // Prepares a count of `amount`: the bills of the last count go, 100 fresh ones fill the tray.
    void SetMachine(int amount);
    // Counts one bill unless the machine is cooling down or the tray is empty.
    void Run();
    // Ends the count and judges it; nothing when the machine is not running.
    void StopCounting();
    bool IsDepositInRange() const;
    void UpdateMachineScreen();
    // Gives every bill of this count back, last first.
    void DespawnAllSpawnedBills();

    int totalAmount() const { return _totalAmount; }
    bool isMachineBusy() const { return _isMachineBusy; }
    int billsInTray() const { return static_cast<int>(_moneyStack.size()); }
    int spawnedBillCount() const { return static_cast<int>(_spawnedBills.size()); }
    std::size_t billsInFlight() const { return _flights.inFlight(); }
    platform::Vec3 countStartPos() const { return _countStartPos; }
    platform::Vec3 countEndPosBase() const { return _countEndPosBase; }
    // The flow's current game, or the scene's own when no flow is running.
    core::GameType CurrentGame() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    platform::Routine CompleteCounting();
    void ReportFailure();
    platform::GameObject* PopBill();

    SceneData _scene;
    std::vector<platform::Ref<platform::GameObject>> _moneyStack;
    std::vector<platform::Ref<platform::GameObject>> _spawnedBills;
    bool _isMachineBusy = false;
    double _cooldownLeft = 0;
    std::uint64_t _busySinceFrame = 0;
    platform::Vec3 _countStartPos{0};
    platform::Quat _countStartAngles{1, 0, 0, 0};
    platform::Vec3 _countEndPosBase{0};
    int _totalAmount = 0;
    BillFlights _flights{MAX_AMOUNT_FOR_MACHINE};
};

}  // namespace counter
