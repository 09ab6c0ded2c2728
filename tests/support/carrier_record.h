#pragma once

// A carrier item of the shared equipment as the partner's item makes it:
// the definition values of the item's kind (+348, +444, +448, +450), the
// seal capacity, the seals with their count and bits, the number and the
// flags, on the carrier's own kind; every other byte as it was.

#include <algorithm>
#include <cstdint>

#include "game/data/game_data_block.h"
#include "game/records/item_data.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"

namespace sim {

inline game::ObjRecordBuffer AsCarrierOf(game::ObjRecordBuffer carrier, const game::ItemData& item) {
    using game::ItemRecord;
    const game::ObjView record(carrier);
    const game::ItemDefinition definition(item.kind, game::DataSource::kPristine);
    record.Set(ItemRecord::kBaseStrength, definition.baseStrength);
    record.Set(ItemRecord::kOwnSealId, definition.ownSeal);
    record.Set(ItemRecord::kDefinitionWords[0], definition.behaviourWords[0]);
    record.Set(ItemRecord::kDefinitionWords[1], definition.behaviourWords[1]);
    record.Set(ItemRecord::kSealCapacity, item.sealCapacity);
    std::copy(item.seals.begin(), item.seals.end(), record[ItemRecord::kSealIds].begin());
    record.Set(ItemRecord::kSealCount, static_cast<std::int64_t>(std::ranges::count_if(item.seals, [](auto id) {
                   return id != 0;
               })));
    game::RebuildSealBits(record);
    record.Set(ItemRecord::kNumber, item.number);
    record.Set(game::ObjRecord::kFlags, item.flags);
    return carrier;
}

}  // namespace sim
