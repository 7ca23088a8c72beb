#pragma once
#include <string>

#include "platform/input/input.hpp"
#include "platform/math/math.hpp"
#include "platform/object/world.hpp"

namespace puzzle {

// Clears the inbox as a careful person would: waits for the list to settle, reads the top
// email (its sender picture and its words), and swipes it left when it looks like phishing,
// right otherwise.
class InboxPlayer {
public:
    static constexpr int SWIPE_MOVES = 10;
    static constexpr float SWIPE_STEP = 56;  // pixels a frame: 560 in all, past the threshold
    static constexpr float RIGHT_SWIPE_FROM = 300;
    static constexpr float LEFT_SWIPE_FROM = 780;

    // Red flags of a phishing email that a careful reader knows: it asks for a password or
    // PIN, for money by gift card or wire, promises a prize, hurries, threatens or links oddly.
    static bool ReadsLikePhishing(const std::string& subject, const std::string& body);

    // Whether the inbox is up and ready to be worked on.
    static bool InboxShown(const platform::World& world);
    void Step(platform::World& world, platform::ScriptedTouchSource& touches);

    int swipes() const { return _swipes; }
    int phishingSwipes() const { return _phishingSwipes; }

private:
    enum class Phase { Looking, Swiping, Watching };

    Phase _phase = Phase::Looking;
    platform::Vec2 _finger{0, 0};
    float _direction = 1;
    int _move = 0;
    int _waited = 0;
    int _swipes = 0;
    int _phishingSwipes = 0;
};

}  // namespace puzzle
