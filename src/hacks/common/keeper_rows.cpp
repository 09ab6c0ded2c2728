/*
 * Finds status rows by species and level, and reduces piles whose number equals a listed amount.
 */
#include "hacks/common/keeper_rows.h"

#include "game/records/chara_record.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"

namespace hacks {

const SpeciesStatusRow* FindSpeciesStatusRow(std::span<const SpeciesStatusRow> rows, game::ConstObjView record) {
    return FindSpeciesLevelRow(rows, record);
}

bool CutGitanPile(std::span<const GitanCut> cuts, game::ObjView pile) {
    const std::int32_t amount = pile[game::ItemRecord::kNumber];
    for (const GitanCut& cut : cuts) {
        if (cut.amount != amount) continue;
        // Only one cut is made, even if the new amount equals another row's.
        game::SetItemNumber(pile, cut.cutTo);
        return true;
    }
    return false;
}

}  // namespace hacks
