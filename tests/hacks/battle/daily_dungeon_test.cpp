// DailyDungeon against the simulated game through the real selection and
// driver: the date seed of floor 1 and the held seed deeper, the first
// floor's count pairs and layout rows and the floor's own rows elsewhere,
// and the starting set.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "hacks/battle/daily_dungeon.h"
#include "hacks/monster/inventory_room.h"
#include "support/local_date.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace sim {
namespace {

using game::ItemRecord;
using Hack = hacks::VeyraHackDailyDungeon;
using Words = std::vector<std::uint16_t>;

constexpr std::uint8_t kHakuja = 15;
// The driver runs every hack in dungeon type 1, which has no dungeon data.
constexpr std::uint8_t kTypeWithoutData = 1;
const Words kFixedHouseRow{10, 0, 0, 0, 0, 0, 0, 0, 0};

class DailyDungeonTest : public MonsterHackTest {
protected:
    ~DailyDungeonTest() override { hack::TheHackContext().calendarTime = 0; }

    Hack& Play(std::uint16_t floor) { return SelectIn<Hack>(DeepDungeonSpec(kHakuja), floor); }
    // The seed the hack answers inside a tick on the floor as it stands.
    int SeedAsked() {
        int seed = 0;
        Run([&] { seed = Current().GetRandomSeed(); });
        return seed;
    }
    void HoldRunSeed(std::uint16_t seed) {
        Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kWord502, seed);
    }
    Words CountWords() {
        Words words;
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        for (std::uint32_t k = 0; k < game::DungeonStateRecord::kWords350.kCount; ++k) {
            words.push_back(Mem().Get(state + game::DungeonStateRecord::kWords350[k]));
        }
        return words;
    }
};

// Floor 1: month * 100 + day of the calendar time's local date, whatever
// seed the game holds.
TEST_F(DailyDungeonTest, SeedOfTheDateOnFloor1) {
    struct Case {
        int month, day, seed;
    };
    const Case cases[] = {{1, 1, 101}, {12, 15, 1215}, {12, 31, 1231}, {2, 29, 229}};
    Play(1);
    HoldRunSeed(4321);
    for (const Case& c : cases) {
        hack::TheHackContext().calendarTime = LocalNoon(2028, c.month, c.day);
        EXPECT_EQ(SeedAsked(), c.seed) << c.month << "/" << c.day;
    }
    // A time without a local date leaves the seed to the options' draw.
    hack::TheHackContext().calendarTime = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(SeedAsked(), -1);
}

// Deeper the seed the game holds comes back, so the run keeps the date.
TEST_F(DailyDungeonTest, HeldSeedDeeper) {
    hack::TheHackContext().calendarTime = LocalNoon(2028, 12, 31);
    for (const std::uint16_t floor : {2, 60}) {
        for (const std::uint16_t held : {1231, 65535, 0}) {
            Play(floor);
            HoldRunSeed(held);
            EXPECT_EQ(SeedAsked(), held) << "floor " << floor;
        }
    }
}

// Floor 1: only the first count pair stays; section 3 weighs column 13
// alone; section 4's column 12 becomes 0, the rest kept; the house rows fixed.
TEST_F(DailyDungeonTest, FirstFloorPairsAndRows) {
    Play(2);
    Dungeon().Enter(1);
    std::vector<Words> section4 = SectionRows(Mem(), game::kSection4, 2, 17);
    for (Words& row : section4) row[12] = 0;
    StartFloor(1);
    EXPECT_EQ(CountWords(), (Words{3, 2, 0, 0, 0, 0, 0, 0}));
    Words section3(17, 0);
    section3[13] = 200;
    for (const Words& row : SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, section3);
    EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), section4);
    for (const Words& row : SectionRows(Mem(), game::kSection7, 6, 9)) EXPECT_EQ(row, kFixedHouseRow);
}

// Deeper floors take the floor's own rows of sections 3 and 4 into every
// row; the count pairs stay the game's; the house rows are fixed to floor 20.
TEST_F(DailyDungeonTest, LaterFloorsTakeTheirOwnRows) {
    const DungeonBlockSpec spec = DeepDungeonSpec(kHakuja);
    struct Case {
        std::uint16_t floor;
        std::size_t ownRow;
    };
    const Case cases[] = {{2, 0}, {60, 1}};
    Play(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        Dungeon().Enter(c.floor);
        const Words countWords = CountWords();
        StartFloor(c.floor);
        for (const Words& row : SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, spec.section3Rows[c.ownRow]);
        for (const Words& row : SectionRows(Mem(), game::kSection4, 2, 17)) EXPECT_EQ(row, spec.section4Rows[c.ownRow]);
        for (const Words& row : SectionRows(Mem(), game::kSection7, 6, 9)) {
            EXPECT_EQ(row, c.floor <= 20 ? kFixedHouseRow : spec.section7Rows[c.ownRow]);
        }
        EXPECT_EQ(CountWords(), countWords);
    }
}

// The count pairs and the rows below floor 1 come from the dungeon data:
// without it floor 1 keeps the game's pairs and deeper floors write nothing.
TEST_F(DailyDungeonTest, TypeWithoutDataWritesNoPairsNorOwnRows) {
    for (const std::uint16_t floor : {1, 2, 60}) {
        game.EnterDungeon(kTypeWithoutData, floor);
        SetTurns(10);
        Tick();
        Selected<Hack>();
        const std::vector<Write> written = Run(&hack::VeyraHack::Cds1Map);
        const game::GameAddress pairs =
            game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kWords350[0].Offset();
        EXPECT_FALSE(WritesTouch(written, pairs, 2 * game::DungeonStateRecord::kWords350.kCount)) << floor;
        if (floor != 1) {
            EXPECT_TRUE(written.empty()) << "floor " << floor;
        }
    }
}

// A byte draw of 128 or more gives 鉄扇 and 青銅甲の盾, below it カタナ and
// 鉄甲の盾; then 弟切草, three しあわせ草 and 識別の巻物, as far as the
// inventory has room.
TEST_F(DailyDungeonTest, StartingSetByTheDrawUpToAFullInventory) {
    struct Case {
        int draw;
        std::uint32_t held;
        std::vector<std::uint16_t> kinds;
    };
    const Case cases[] = {{128, 0, {37, 46, 158, 166, 166, 166, 191}},
                          {255, 0, {37, 46, 158, 166, 166, 166, 191}},
                          {127, 0, {3, 48, 158, 166, 166, 166, 191}},
                          {256, 16, {3, 48, 158, 166}},
                          {200, 20, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " held " << c.held);
        Play(1);
        PrepareInventory(game, [&] { Tick(); }, 20, c.held);
        EXPECT_EQ(RunAddHaveItemDrawing({c.draw}), 1);
        EXPECT_EQ(drawsLeft, 0u);
        std::vector<std::uint16_t> kinds;
        for (const game::ObjRecordBuffer& record : InventoryRecordsFrom(game, c.held)) {
            const game::ConstObjView item(record);
            kinds.push_back(item[ItemRecord::kKind]);
            EXPECT_EQ(item[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
            EXPECT_EQ(item[ItemRecord::kNumber], 0);
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

}  // namespace
}  // namespace sim
