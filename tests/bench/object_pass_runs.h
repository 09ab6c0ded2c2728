#pragma once

// The per-object pass as a benchmark's loop, whole or the custom items'
// share of it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/memory/game_address.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/core/veyra_hack.h"
#include "support/sim_game_builder.h"

namespace bench {

// The hack's whole pass, after one pass that writes what the floor left
// unwritten; counter: the game's write calls per pass.
inline void RunObjectPasses(benchmark::State& state, sim::Game& game, hack::VeyraHack& hack) {
    hack.UpdateObjects();
    sim::Process& process = game.Proc();
    const int writesBefore = process.writeCalls;
    std::int64_t passes = 0;
    for (auto _ : state) {
        hack.UpdateObjects();
        ++passes;
        process.ClearWriteLog();
    }
    state.counters["writes/pass"] = static_cast<double>(process.writeCalls - writesBefore) / passes;
}

// The custom items' share alone: every registered item over the 512
// records and their extension records, read into buffers once.
inline void RunBufferedItemPasses(benchmark::State& state, sim::Game& game, const hack::VeyraHack& hack) {
    using game::ObjTable;
    std::vector<game::ObjRecordBuffer> records(ObjTable::kRecordCount);
    std::vector<game::ObjExtBuffer> exts(ObjTable::kRecordCount);
    std::vector<game::GameAddress> addresses(ObjTable::kRecordCount);
    for (std::uint32_t k = 0; k < ObjTable::kRecordCount; ++k) {
        addresses[k] = game.Record(k);
        const std::vector<std::uint8_t> bytes = game.Mem().Bytes(addresses[k], game::ObjLayout::kSize);
        std::copy(bytes.begin(), bytes.end(), records[k].begin());
    }
    const auto pass = [&] {
        game::WriteBackMask all = 0;
        for (std::uint32_t k = 0; k < ObjTable::kRecordCount; ++k) {
            for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
                all |= entry.item->DispatchObj(entry.itemKind, records[k], exts[k], addresses[k]);
            }
        }
        return all;
    };
    pass();
    for (auto _ : state) benchmark::DoNotOptimize(pass());
}

}  // namespace bench
