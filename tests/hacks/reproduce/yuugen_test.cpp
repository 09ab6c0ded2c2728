// YuugenOneManPlay: the companions taken off the floor in the game, the
// custom staff.

#include <gtest/gtest.h>

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "game/records/obj_table.h"
#include "hacks/reproduce/yuugen_fixture.h"
#include "items/original_item_staff.h"

namespace {

class YuugenOneManPlay : public sim::YuugenTest {
protected:
    // Monsters of species 5 to 10 at records 300 to 305, each on its own
    // square with an extension record and a position node.
    void PlaceSpecies5To10() {
        for (std::uint16_t species = 5; species <= 10; ++species) {
            const std::uint32_t index = 295 + species;
            const auto x = static_cast<std::uint8_t>(species);
            const game::GameAddress at = game.Monster(index, species).Level(1).At(x, 4).WithExtRecord().Address();
            game.ChainPositionNodes(x, 4, {{at, index - 290}});
        }
    }
};

TEST_F(YuugenOneManPlay, RegistersTheStaff) {
    hacks::VeyraHackYuugenOneManPlay& hack = PlayYuugen<hacks::VeyraHackYuugenOneManPlay>();
    ASSERT_EQ(hack.OriginalItems().size(), 1u);
    const hack::OriginalItemEntry& entry = hack.OriginalItems()[0];
    EXPECT_EQ(typeid(*entry.item), typeid(items::OriginalItemStaffTakatobi));
    EXPECT_EQ(entry.itemKind, 358);
    EXPECT_EQ(entry.firstFloor, 1);
    EXPECT_EQ(entry.lastFloor, 9999);
}

// Species 5, 7, 9 and 10 are freed in the game, their nodes cleared; 6 and 8
// stay. A companion placed again is removed again.
TEST_F(YuugenOneManPlay, RemovesTheCompanionsOnly) {
    PlayYuugen<hacks::VeyraHackYuugenOneManPlay>();
    PlaceSpecies5To10();
    const std::vector<Write> writes = DriverTick();
    for (std::uint16_t species = 5; species <= 10; ++species) {
        SCOPED_TRACE(species);
        const std::uint32_t index = 295 + species;
        const bool companion = species != 6 && species != 8;
        EXPECT_EQ(Mem().U16(game.Record(index)) == 0xFFFF, companion);
        EXPECT_EQ(Mem().U16(game.ExtRecord(index)) == 0xFFFF, companion);
        EXPECT_EQ(Mem().Bytes(game.PositionNode(index - 290), 12) == std::vector<std::uint8_t>(12, 0), companion);
        if (companion) {
            EXPECT_TRUE(RecordWritten(index));
        }
    }
    PlaceSpecies5To10();
    DriverTick();
    EXPECT_EQ(Mem().U16(game.Record(302)), 0xFFFF);
    EXPECT_EQ(Mem().U8(game.Record(303)), game::ObjType::kChara);
}

}  // namespace
