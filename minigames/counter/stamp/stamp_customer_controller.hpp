#pragma once
#include <memory>

#include "minigames/counter/kit/customer_data.hpp"
#include "minigames/counter/kit/customer_line_controller.hpp"

namespace counter {

// The Stamp game's line of customers: each one's emotion shows the stamp it got, and the
// result is right when a genuine customer was approved or a fraud rejected.
class StampCustomerController final : public CustomerLineController {
public:
    static constexpr int TUTORIAL_CUSTOMER_AMOUNT = 3;

    bool isTutorialRound = false;
    // The last stamp approved.
    bool lastStampResult = false;

    void Init(bool tutorialRound);
    int GetCustomerAmount() const override;

    void OnStampApplied(bool response);
    void OnEmotionAnimationFinished() override;
    void OnCustomerProcessCompleted(bool success);

    // The current customer's data, or a new empty record when nobody is at the counter.
    std::shared_ptr<CustomerData> CurrentCustomer() const;

protected:
    void CreateCustomerLine() override;
    void SubscribeEvents(platform::Subscriptions& subscriptions) override;
};

}  // namespace counter
