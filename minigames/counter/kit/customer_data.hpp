#pragma once
#include <memory>
#include <string>

#include "minigames/counter/kit/photo_texture.hpp"
#include "minigames/counter/kit/process_type.hpp"

namespace counter {

// One customer's request, shared by the customer, its queue and the user interface.
struct CustomerData {
    std::string Name;
    int MoneyAmount = 0;
    ProcessType Type = ProcessType::Withdraw;
    // The check is made out to somebody else's name.
    bool IsFraud = false;
    // Differs from Name; shown on a fraudulent customer's check.
    std::string FakeName;
    // Taken when the customer enters the scene.
    std::shared_ptr<PhotoTexture> IdPhoto;
};

}  // namespace counter
