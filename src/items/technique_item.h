#pragma once

// The technique items: reading (or eating) one runs an ITEM routine,
// written at floor start, that sets a game variable to the item's trigger
// value. The hero's work effect word of that variable then holds the value
// until the per-object hook sees it, clears it and raises a flag byte that
// the owning hack keeps; the hack performs the effect.
//
//   class Bubble : public OriginalItemTechnique<OriginalItem> { ... };
//   auto item = std::make_unique<Bubble>();
//   item->routineId = 3950;
//   item->variableId = 0xF10B;
//   item->triggerValue = 1;
//   item->flag = &bubbleRead_;

#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "items/original_item.h"

namespace items {

// Set by the hack that creates the item.
struct TechniqueFields {
    // The script variable that the routine sets.
    std::uint16_t variableId = 0;
    // The value the routine writes and the hook waits for.
    std::uint16_t triggerValue = 0;
    // A text for the owning hack; the item does not use it.
    std::string message;
    // A byte inside the owning hack, set to 1 by the hook.
    std::uint8_t* flag = nullptr;
};

// The per-object hook of the technique items. Only on the hero's record
// (tested on the buffer before anything else): when the work effect word of
// the variable (snapshot copy; the index BubbleLevelOfVar gives, 0 for an
// unknown variable) equals the trigger value, the word is cleared in the
// game and the flag, when one is set, becomes 1. A trigger value of 0 never
// matches. Answers 0.
game::WriteBackMask TechniqueVariableHook(const TechniqueFields& item, game::ConstObjView record);

// Writes a technique routine: routine id, variable, value.
using TechniqueRoutineWriter = void (*)(std::uint16_t routineId, std::uint16_t variable, std::uint16_t value);

// The floor start of a technique item: the writer with the routine id,
// variable and trigger value, then the variable's MAIN site made script
// no-ops (also when the routine could not be written).
void WriteTechniqueRoutine(const TechniqueFields& item, std::uint16_t routineId, TechniqueRoutineWriter writer);

// A custom item with the technique fields and hook. `Base` is OriginalItem
// or an intermediate base derived from it.
template <class Base>
class OriginalItemTechnique : public Base, public TechniqueFields {
public:
    game::WriteBackMask ObjConvert(std::uint16_t, game::ObjView record, game::ObjExtView,
                                   game::GameAddress) override {
        return TechniqueVariableHook(*this, record);
    }
    // Of the records of other kinds, the hook reads the hero's alone.
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }

protected:
    // The base's floor start, then WriteTechniqueRoutine with the item's
    // routine id. Answers what the base answers.
    int WriteTechniqueItemData(std::uint16_t kind, TechniqueRoutineWriter writer) {
        const int result = Base::WriteItemData(kind);
        WriteTechniqueRoutine(*this, this->routineId, writer);
        return result;
    }
};

}  // namespace items
