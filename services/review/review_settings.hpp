#pragma once
#include <string>

namespace services {

// Where "rate" takes the player: the game's project page. Only an http or https address is
// ever opened.
struct ReviewSettings {
    std::string projectPageUrl = "https://bankgame.example.org/";
};

}  // namespace services
