/*
 * Replaces the section-1 and section-5 weight rows with one given set.
 */
#include "hacks/common/item_weights.h"

#include "game/data/dungeon_edits.h"

namespace hacks {

void WriteItemWeightRows(const ItemWeightRows& rows) {
    game::SetSection1WeightRows(rows.categories);
    game::FillSection5Rows(rows.section5);
}

}  // namespace hacks
