/*
 * Keeps the tally of lit dots in a pattern and announces when it is full. Init must run first: it
 * unlights and maps the dots by object handle, then lights the start dots through ActivateItem,
 * the same path a stroke uses. The activated count is the shared state that both lighting and
 * unlighting adjust.
 */
#include "minigames/puzzle/pattern/pattern.hpp"

#include "minigames/puzzle/pattern/pattern_event_manager.hpp"
#include "minigames/puzzle/pattern/pattern_item.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"

namespace puzzle {

void Pattern::Init() {
    _patternItemDictionary.clear();
    _activatedPatternItemCount = 0;
    const auto dots = gameObject().GetComponentsInChildren<PatternItem>(true);
    for (PatternItem* dot : dots) {
        dot->Show(false);
        _patternItemDictionary[Key(dot->gameObject().handle())] = dot;
    }
    // Counted before the start dots are lit, so that lighting the last of them solves it.
    _patternItemCount = static_cast<int>(_patternItemDictionary.size());
    if (_patternItemCount == 0) {
        platform::Log::Error("pattern '" + gameObject().name() + "' has no dots; counting it as solved");
        RaiseSolved();
        return;
    }
    for (PatternItem* dot : dots)
        if (dot->patternStart()) ActivateItem(*dot);
}

PatternItem* Pattern::GetPatternItem(const platform::GameObject* object) const {
    if (!object) return nullptr;
    // The key holds both index and generation, so an object with a dot's index but another
    // generation is not taken for that dot.
    const auto it = _patternItemDictionary.find(Key(object->handle()));
    return it == _patternItemDictionary.end() ? nullptr : it->second.Get();
}

void Pattern::ActivateItem(PatternItem& dot) {
    if (dot.IsSelected) return;
    dot.Show(true);
    ++_activatedPatternItemCount;
    // Unlighting the last dot and lighting it again raises the event again, so listeners must cope
    // with repeats.
    if (_activatedPatternItemCount == _patternItemCount) RaiseSolved();
}

void Pattern::DeactivateItem(PatternItem& dot) {
    if (!dot.IsSelected) return;
    dot.Show(false);
    --_activatedPatternItemCount;
}

void Pattern::RaiseSolved() {
    if (PatternEventManager* hub = PatternEventManager::Instance()) hub->PatternSolved.Raise();
    else platform::Log::Error("pattern solved, but the scene has no pattern event manager");
}

}  // namespace puzzle
