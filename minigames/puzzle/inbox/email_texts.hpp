#pragma once
#include <vector>

#include "minigames/puzzle/inbox/email_text.hpp"

namespace puzzle {

// The inbox's mail, as scene data. Genuine mail is the branch's everyday business; every
// phishing mail gives itself away to a careful reader (it asks for a password or PIN, money
// by gift card or wire, promises a prize, or threatens and hurries), and no genuine mail does.
class EmailTexts {
public:
    static const std::vector<EmailText>& Genuine();
    static const std::vector<EmailText>& Phishing();
};

}  // namespace puzzle
