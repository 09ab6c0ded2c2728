#pragma once

// A game open as inside a tick, with a known random sequence and an item
// record template, for tests that change and create item records.

#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/obj_record_io.h"
#include "support/attached_game.h"

namespace sim {

class ItemRecordsTest : public AttachedGameTest {
protected:
    // The template's +38, as new records show it.
    static constexpr std::uint8_t kTemplateByte38 = 4;

    ItemRecordsTest() {
        game::SeedRandom(7);
        auto& snapshot = game::TheGameSnapshot();
        snapshot.itemRecordTemplate.fill(0);
        snapshot.itemRecordTemplate[0] = game::ObjType::kItem;
        snapshot.itemRecordTemplate[38] = kTemplateByte38;
    }
    game::ObjRecordBuffer Record(game::GameAddress address) {
        game::ObjRecordBuffer buffer{};
        game::ReadObjRecord(address, buffer);
        return buffer;
    }
    game::ObjRecordBuffer Record(std::uint32_t index) { return Record(game.Record(index)); }
};

}  // namespace sim
