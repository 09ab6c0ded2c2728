#pragma once

// An OverKill rule set selected on a floor of a deep block whose section
// rows are known values, run through the driver; the data block's and the
// dungeon state's bytes at hand.
//
//   auto& hack = PlayOn<hacks::VeyraHackOverKill>(15, 2);
//   StartFloor(26);
//   EXPECT_EQ(StateWords(), (Words{K, K, 6, 5, K, K, K, K}));

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "limit_fixture.h"
#include "support/section_rows.h"

namespace sim {

class OverKillTest : public LimitHackTest {
protected:
    using Bytes = std::vector<std::uint8_t>;
    using Words = std::vector<std::uint16_t>;

    // `Hack` on `floor` of the block of `type`, after the driver's first tick there.
    template <typename Hack>
    Hack& PlayOn(std::uint8_t type, std::uint16_t floor) {
        Hack& hack = SelectIn<Hack>(OverKillBlock(type), floor);
        DriverTick();
        return hack;
    }

    // Every floor on row 0 of sections 1, 3, 4 and 5, whose words are
    // known values.
    static DungeonBlockSpec OverKillBlock(std::uint8_t type) {
        DungeonBlockSpec spec = DeepDungeonSpec(type);
        for (auto& floor : spec.floors) {
            floor.section3Row = 0;
            floor.itemWeightRow = 0;
            floor.section4Row = 0;
            floor.section5Row = 0;
        }
        spec.section3Rows = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}};
        spec.itemWeightRows = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
        spec.section4Rows = {{41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57}};
        spec.section5Rows = {{61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73}};
        OneItemListPerPopType(spec, 1, 1);
        return spec;
    }

    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    game::GameAddress StateAt(std::uint16_t offset) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + offset;
    }
    // The dungeon state's words +350..+365.
    Words StateWords() {
        Words words;
        for (std::uint16_t k = 0; k < game::DungeonStateRecord::kWords350.kCount; ++k) {
            words.push_back(Mem().U16(StateAt(game::DungeonStateRecord::kWords350.Offset() + 2 * k)));
        }
        return words;
    }
    // The rows of a section of the game's current block.
    std::vector<Words> Rows(game::DungeonSection section, int rowCount, int words) {
        return SectionRows(Mem(), section, rowCount, words);
    }
};

}  // namespace sim
