#pragma once

// The hero's inventory as the starting-item tests of the monster hacks lay
// it out: `held` items of kind 100 (records 400 on) and room for `capacity`;
// and the items it holds.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "support/hack_pass.h"

namespace sim {

inline constexpr game::DataOffset kInventoryCapacity{0xCE6F3};

// New records are made from an inventory item's, which `tick` (a tick of
// the caller's) takes first.
template <typename Tick>
void PrepareInventory(Game& game, Tick tick, std::uint8_t capacity, std::uint32_t held) {
    WearKinds(game, {100});
    tick();
    WearKinds(game, {});
    game.Mem().SetU8(game.DataBlock() + kInventoryCapacity.Value(), capacity);
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
        std::uint32_t entry = 0;
        if (row < held) {
            game.Item(400 + row).Kind(100).InInventory(row);
            entry = game.Record(400 + row).Value();
        }
        game.Mem().Set(inventory + game::HeroInventoryRecord::kItems[row], entry);
    }
}

// The records of the inventory's items from `row` on, in row order.
inline std::vector<game::ObjRecordBuffer> InventoryRecordsFrom(Game& game, std::uint32_t row) {
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    std::vector<game::ObjRecordBuffer> records;
    for (; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
        const std::uint32_t entry = game.Mem().U32(inventory + game::HeroInventoryRecord::kItems[row].Offset());
        if (entry == 0) continue;
        const std::vector<std::uint8_t> bytes = game.Mem().Bytes(game::GameAddress(entry), game::ObjLayout::kSize);
        game::ObjRecordBuffer& record = records.emplace_back();
        std::copy(bytes.begin(), bytes.end(), record.begin());
    }
    return records;
}

// The fields of an item given with no values beyond kind, flags and number,
// which it holds as 0: seal capacity, +404, +406 and both gauges.
using UnnamedFields = std::array<std::uint16_t, 5>;
inline UnnamedFields UnnamedFieldsOf(game::ConstObjView item) {
    using game::ItemRecord;
    return {item[ItemRecord::kSealCapacity], item[ItemRecord::kDurability], item[ItemRecord::kAuxValue],
            item[ItemRecord::kGauge], item[ItemRecord::kGaugeMax]};
}

}  // namespace sim
