#pragma once
#include <string>

#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/render/visual.hpp"

namespace counter {

// A counter customer's face, flat shapes on the front of the head: it follows the emotion the
// skin's animator plays, so a player reads the person's mood, and the ID photo (taken as the
// customer comes in) shows the same face as the person.
class CustomerFace final : public platform::Component {
public:
    enum class Expression { Neutral, Happy, Angry, Sad, Bored };

    // The skin's parts, as its template builds them.
    struct Parts {
        platform::Ref<platform::Visual> eyeLeft, eyeRight, eyeWhiteLeft, eyeWhiteRight, browLeft, browRight, mouth;
        // In the skin's colour over part of the mouth, leaving a smile or a frown.
        platform::Ref<platform::Visual> mouthCover;
    };
    void SetParts(Parts parts) { _parts = parts; }

    Expression expression() const { return _expression; }
    void SetExpression(Expression expression);
    // What the face shows once the animator enters `state`: the emotions show, the calm states
    // after them keep their after-feeling (a rejected customer leaves sad).
    static Expression ForState(const std::string& state, Expression current);

protected:
    void Awake() override;
    void Start() override;

private:
    Parts _parts;
    Expression _expression = Expression::Neutral;
    platform::Subscription _states;
};

}  // namespace counter
