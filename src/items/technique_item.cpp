/*
 * Turns a script variable set by an item's routine into a flag for the hack, and writes that
 * routine.
 */
#include "items/technique_item.h"

#include <cstddef>

#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/data/higi.h"
#include "game/records/hero_status.h"
#include "game/records/obj_classify.h"

namespace items {

game::WriteBackMask TechniqueVariableHook(const TechniqueFields& item, game::ConstObjView record) {
    if (!game::IsHeroRecord(record) || item.triggerValue == 0) return 0;
    const int index = game::BubbleLevelOfVar(item.variableId);
    const auto& words = game::TheGameSnapshot().effectWords;
    // The index is a byte offset and the word takes two bytes, so index + 2 must not pass the end.
    if (index < 0 || static_cast<std::size_t>(index) + 2 > words.size()) return 0;
    if (game::LoadLE<std::uint16_t>(words.data() + index) != item.triggerValue) return 0;
    game::SetWorkEffectWord(static_cast<std::uint8_t>(index), 0);
    if (item.flag != nullptr) *item.flag = 1;
    // Zero even after a match, since the record itself is unchanged.
    return 0;
}

void WriteTechniqueRoutine(const TechniqueFields& item, std::uint16_t routineId, TechniqueRoutineWriter writer) {
    writer(routineId, item.variableId, item.triggerValue);
    game::NopMainSiteOfVar(item.variableId, game::Switch::kOn);
}

}  // namespace items
