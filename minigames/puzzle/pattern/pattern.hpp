#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class GameObject;
}

namespace puzzle {

class PatternItem;

// The root of a pattern template: its dots and how many of them are lit.
class Pattern final : public platform::Component {
public:
    // Maps every dot below it and lights the start dots; a pattern whose dots all start lit
    // is solved there and then.
    void Init();
    // The dot shown by an interface object, or null.
    PatternItem* GetPatternItem(const platform::GameObject* object) const;
    void ActivateItem(PatternItem& dot);
    void DeactivateItem(PatternItem& dot);

    int patternItemCount() const { return _patternItemCount; }
    int activatedPatternItemCount() const { return _activatedPatternItemCount; }
    bool solved() const { return _patternItemCount > 0 && _activatedPatternItemCount >= _patternItemCount; }

private:
    static std::uint64_t Key(const platform::Handle& h) { return (std::uint64_t{h.index} << 32) | h.generation; }
    void RaiseSolved();

    std::unordered_map<std::uint64_t, platform::Ref<PatternItem>> _patternItemDictionary;
    int _patternItemCount = 0;
    int _activatedPatternItemCount = 0;
};

}  // namespace puzzle
