#pragma once

// The object table of a simulated game read into record buffers (the
// extension records left zero), for benchmarks of hooks over buffered
// records.
//
//   sim::BufferedTable table(game);
//   item.DispatchObj(kind, table.records[k], table.exts[k], table.addresses[k]);

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "support/sim_game_builder.h"

namespace sim {

struct BufferedTable {
    explicit BufferedTable(Game& game)
        : records(game::ObjTable::kRecordCount), exts(game::ObjTable::kRecordCount),
          addresses(game::ObjTable::kRecordCount) {
        for (std::uint32_t k = 0; k < game::ObjTable::kRecordCount; ++k) {
            addresses[k] = game.Record(k);
            const std::vector<std::uint8_t> bytes = game.Mem().Bytes(addresses[k], game::ObjLayout::kSize);
            std::copy(bytes.begin(), bytes.end(), records[k].begin());
        }
    }

    std::vector<game::ObjRecordBuffer> records;
    std::vector<game::ObjExtBuffer> exts;
    std::vector<game::GameAddress> addresses;
};

}  // namespace sim
