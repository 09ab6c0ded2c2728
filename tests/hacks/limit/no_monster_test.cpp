// NoMonster against the simulated game through the real selection, driver and
// per-object pass: the ten-minute limit, the mark of shopkeepers and metal
// mamuls, the floor start's patches and redirected guards, and the tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/limit/no_monster.h"
#include "hacks/monster/written_pop_rows.h"
#include "limit_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using Bytes = std::vector<std::uint8_t>;

class NoMonsterTest : public WrittenPopRows<LimitHackTest, 20, 40> {
protected:
    // 白蛇島: the synthetic game holds no block of dungeon type 1.
    static constexpr std::uint8_t kType = 15;

    static DungeonBlockSpec OwnBlock() {
        DungeonBlockSpec spec = DeepDungeonSpec(kType);
        // {first floor, floors, weight, family, level} and {first floor, floors, weight, kind}.
        spec.monsters = {{1, 99, 7, 78, 1}, {1, 99, 4, 81, 1}};
        spec.monsters.resize(20, {150, 1, 1, 1, 1});
        spec.traps = {{1, 99, 5, 3}, {1, 99, 5, 10}};
        spec.traps.resize(40, {150, 1, 1, 1});
        return spec;
    }
    hacks::VeyraHackNoMonster& Play(std::uint16_t floor) {
        return SelectIn<hacks::VeyraHackNoMonster>(OwnBlock(), floor);
    }
    Bytes RecordBytes() { return Mem().Bytes(game.Record(kRecord), game::ObjLayout::kSize); }
    game::GameAddress DungeonStateAt(std::uint32_t offset) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + offset;
    }
    // The status table's self-relative word of the type's family.
    std::uint32_t StatusEntryTarget(int type) {
        const std::uint32_t word = game::kMonsterStatusTable.Value() + 2u * game::Monster(type).kind;
        return word + Mem().U16(Block() + word);
    }
};

TEST_F(NoMonsterTest, TheHeroDiesAfterTenMinutesOfPlay) {
    for (const auto& [playTime, dead] : {std::pair{36000u, false}, std::pair{36001u, true}}) {
        SCOPED_TRACE(playTime);
        Play(5);
        SetPlayTime(playTime);
        NewTurn(11);
        EXPECT_EQ(HeroDead(), dead);
    }
}

// Shopkeepers and the metal mamuls get bit 0x01 of +96 once; nothing else of
// the record, and no other family, changes.
TEST_F(NoMonsterTest, ShopkeepersAndMetalMamulsAreMarkedInTheirPlaceByte) {
    struct Case {
        std::uint16_t species;
        std::uint16_t level;
        std::uint8_t place;
        std::uint8_t placeAfter;
    };
    const Case cases[] = {
        {73, 1, 0x00, 0x01}, {73, 3, 0x04, 0x05}, {89, 2, 0x00, 0x01}, {89, 1, 0x21, 0x21}, {74, 1, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << "/" << c.level << " +96 " << int{c.place});
        Play(5);
        PlaceMonster(c.species, c.level).Set(CharaRecord::kPlaceState, c.place);
        Bytes expected = RecordBytes();
        expected[CharaRecord::kPlaceState.Offset()] = c.placeAfter;
        NewTurn(11);
        EXPECT_EQ(RecordBytes(), expected);
        EXPECT_EQ(RecordWritten(), c.place != c.placeAfter);
    }
}

// The floor start: MAIN's comparisons as the patch of value 0 leaves them
// (the first two never below 25), the dungeon state's +0x1BC at 0, and the
// families of 番犬 and 盗賊番 at the status entry 0x4D587.
TEST_F(NoMonsterTest, FloorStartPatchesAndRedirectsTheGuards) {
    Play(5);
    const std::pair<std::uint32_t, std::uint8_t> sites[] = {{0xFF79, 25}, {0x11F79, 25}, {0x1246E, 0}};
    for (const auto& [site, value] : sites) Mem().SetU8(Block() + site, 40);
    Mem().SetU8(DungeonStateAt(0x1BC), 7);
    StartFloor(6);
    for (const auto& [site, value] : sites) EXPECT_EQ(Mem().U8(Block() + site), value) << std::hex << site;
    EXPECT_EQ(Mem().U8(DungeonStateAt(0x1BC)), 0);
    for (const int guard : {169, 170}) EXPECT_EQ(StatusEntryTarget(guard), 0x4D587u) << guard;
}

// No monster row at all (the end mark first, the total 0) and トラバサミ the
// only trap on floors 1-99; on every floor start alike.
TEST_F(NoMonsterTest, NoMonsterAndOnlyBearTraps) {
    Play(4);
    for (const std::uint16_t floor : {5, 6}) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        const game::GameSnapshot& s = game::TheGameSnapshot();
        EXPECT_EQ(Mem().Bytes(s.dungeonSections[game::kMonsterRowSection], kMonsterRowWidth),
                  Bytes(kMonsterRowWidth, 0xFF));
        EXPECT_EQ(MonstersOn(floor), PopWeights{});
        EXPECT_EQ(TrapRowsHeld(), (PopRows{{1, 99, 10, 10}}));
        EXPECT_EQ(TrapsOn(floor), (PopWeights{{{10, 0}, 10}}));
    }
}

}  // namespace
}  // namespace sim
