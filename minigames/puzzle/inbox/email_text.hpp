#pragma once
#include <string>

namespace puzzle {

// What an email says: its subject line and the first lines of its body.
struct EmailText {
    std::string subject;
    std::string body;
};

}  // namespace puzzle
