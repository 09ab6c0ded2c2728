/*
 * Builds one table entry per listed kind and appends it to the caller's table.
 */
#include "hacks/common/isekai_synthesis_rules.h"

#include <cstdint>

namespace hacks {

void AppendGaugeRefillRules(game::TokushuGouseiEntries& table) {
    static constexpr std::uint16_t kRefillingKinds[] = {108, 162};
    game::TokushuGouseiEntry entry;
    for (const std::uint16_t kind : kRefillingKinds) {
        // The same entry object serves both rows, so each pass begins with a reset.
        entry.Reset(game::TokushuGouseiEntry::kInMonsters);
        entry.AddCondition(game::IsErekiItem, {});
        entry.AddCondition(game::ItemKindInList, {kind});
        entry.SetAction(game::RefillItemGauge, {});
        table.push_back(entry);
    }
}

}  // namespace hacks
