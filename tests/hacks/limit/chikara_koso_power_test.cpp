// The ChikaraKosoPower hacks against the simulated game through the driver:
// their play-time limits, the item tables of the floor start, the drops in
// the game's status table and the starting bracelet.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/game_data_block.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_power100.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_power120.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_power2.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_power80.h"
#include "limit_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "../monster/written_pop_rows.h"

namespace sim {
namespace {

using hacks::VeyraHackChikaraKosoPower100;
using hacks::VeyraHackChikaraKosoPower120;
using hacks::VeyraHackChikaraKosoPower2;
using hacks::VeyraHackChikaraKosoPower80;
using Rows = std::vector<ItemListRow>;

// 白蛇島 stands for type 1, which holds no block in the synthetic game.
constexpr std::uint8_t kType = 15;

// The lists of the test's dungeon by pop type, {weight, kind}: the kinds the
// changes name beside kinds they leave alone.
const std::map<int, std::vector<PopEntrySpec>> kOwnLists{
    {0, {{5, 1}, {6, 3}, {7, 2}, {8, 13}, {9, 22}, {4, 5}, {3, 11}}},
    {1, {{5, 48}, {6, 46}, {7, 66}, {8, 75}, {3, 45}, {2, 62}}},
    {2, {{5, 90}, {6, 96}, {7, 98}, {8, 100}}},
    {3, {{5, 129}}},
    {6, {{5, 165}, {6, 160}, {7, 173}, {8, 172}, {9, 170}}},
    {7, {{5, 210}, {6, 190}, {7, 224}}},
    {15, {{5, 1}, {6, 13}, {7, 46}, {8, 100}, {9, 182}}},
};

// The written list of a pop type after ChikaraKosoPower2's changes and after
// those of the other three.
struct TableCase {
    int popType;
    Rows power2;
    Rows timed;
};

// The write-out merges the entries of a kind and lists the kinds in order.
const TableCase kTableCases[] = {
        // No こんぼう; カタナ only from 長巻 and １ツ目殺し, the former カタナ a どうたぬき.
        {0,
         {{3, 7 + 8}, {5, 6 + 4}, {11, 3}, {32, 9}, {172, 5}},
         {{1, 5}, {2, 7}, {3, 6}, {5, 4}, {11, 3}, {13, 8}, {22, 9}}},
        // 鉄甲の盾 only from 青銅甲の盾; the former one a みやびやかな盾.
        {1,
         {{48, 6}, {49, 3}, {55, 5 + 7}, {62, 2}, {158, 8}, {201, 1}},
         {{45, 3}, {46, 6}, {48, 5}, {62, 2}, {66, 7}, {75, 8}, {201, 1}}},
        {2, {{96, 6}, {103, 7}, {108, 8}, {109, 5}, {401, 1}}, {{96, 6}, {100, 8}, {172, 5 + 7}, {401, 1}}},
        {3, {{130, 5}, {601, 1}}, {{129, 5}, {601, 1}}},
        {6, {{163, 5 + 6}, {172, 7 + 8 + 9}}, {{160, 6}, {163, 5}, {172, 8 + 9}, {173, 7}}},
        {7, {{172, 5 + 7}, {190, 6}}, {{172, 5 + 7}, {190, 6}}},
        {15, {{3, 6}, {48, 7}, {108, 8}, {172, 5 + 9}}, {{1, 5}, {13, 6}, {46, 7}, {100, 8}, {172, 9}}},
};

class ChikaraKosoPowerTest : public LimitHackTest {
public:
    using Play = void (ChikaraKosoPowerTest::*)(std::uint8_t type, std::uint16_t floor, std::uint16_t turns);
    template <typename Hack>
    void PlayHack(std::uint8_t type, std::uint16_t floor, std::uint16_t turns) {
        PlayIn<Hack>(type, floor, turns);
    }
    // The lists above as a floor start writes them.
    template <typename Hack>
    void ExpectTables(const Rows TableCase::*wanted);

    std::uint8_t StartItemsGiven() {
        return Mem().U8(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven.Offset());
    }
    // Every inventory entry holds an item of kind 1.
    void FillInventory() {
        for (std::uint32_t slot = 0; slot < game::HeroInventoryRecord::kItems.kCount; ++slot) {
            game.Item(400 + slot).Kind(1).InInventory(slot);
            Mem().Set(Inventory() + game::HeroInventoryRecord::kItems[slot], game.Record(400 + slot).Value());
        }
    }
};

template <typename Hack>
void ChikaraKosoPowerTest::ExpectTables(const Rows TableCase::*wanted) {
    DungeonBlockSpec spec = DeepDungeonSpec(kType);
    AddOwnItemLists(spec, kOwnLists);
    SelectIn<Hack>(spec, 4);
    StartFloor(5);
    for (const TableCase& c : kTableCases) {
        EXPECT_EQ(ItemListRows(Mem(), c.popType), c.*wanted) << Hack::kProfile.name << ", pop type " << c.popType;
    }
}

const ChikaraKosoPowerTest::Play k120 = &ChikaraKosoPowerTest::PlayHack<VeyraHackChikaraKosoPower120>;
const ChikaraKosoPowerTest::Play k100 = &ChikaraKosoPowerTest::PlayHack<VeyraHackChikaraKosoPower100>;
const ChikaraKosoPowerTest::Play k80 = &ChikaraKosoPowerTest::PlayHack<VeyraHackChikaraKosoPower80>;
const ChikaraKosoPowerTest::Play k2 = &ChikaraKosoPowerTest::PlayHack<VeyraHackChikaraKosoPower2>;

// ---- The play-time limits.

TEST_F(ChikaraKosoPowerTest, EachLimitHoldsAtItsValueAndKillsOneUnitAbove) {
    struct Case {
        std::string name;
        Play play;
        std::uint8_t type;
        std::uint32_t playTime;
        bool killed;
    };
    const Case cases[] = {
            {"120 at 120 minutes", k120, kType, 432000, false},
            {"120 above", k120, kType, 432001, true},
            {"120 above in type 16", k120, 16, 432001, true},
            {"100 at 100 minutes", k100, kType, 360000, false},
            {"100 above", k100, kType, 360001, true},
            {"80 at 80 minutes", k80, kType, 288000, false},
            {"80 above", k80, kType, 288001, true},
            {"2 at 90 minutes", k2, kType, 324000, false},
            {"2 above", k2, kType, 324001, true},
            {"2 above in type 27", k2, 27, 324001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(c.type, 5, 10);
        SetHero(game::CharaRecord::kDeadMark, 0);
        SetPlayTime(c.playTime);
        const std::vector<std::uint8_t> before = HeroBytes();
        DriverTick();
        EXPECT_EQ(HeroDead(), c.killed);
        EXPECT_EQ(RecordWritten(game::ObjTable::kHeroRecord), c.killed);
        if (!c.killed) {
            EXPECT_EQ(HeroBytes(), before);
        }
    }
}

// ---- The item tables, as the floor start writes them.

TEST_F(ChikaraKosoPowerTest, ItemTablesAfterTheChangesInListOrder) {
    {
        SCOPED_TRACE("ChikaraKosoPower2");
        ExpectTables<VeyraHackChikaraKosoPower2>(&TableCase::power2);
    }
    ExpectTables<VeyraHackChikaraKosoPower120>(&TableCase::timed);
    ExpectTables<VeyraHackChikaraKosoPower100>(&TableCase::timed);
    ExpectTables<VeyraHackChikaraKosoPower80>(&TableCase::timed);
}

// ---- The drops, in the game's status table.

TEST_F(ChikaraKosoPowerTest, MinotaurDropsItsAxeAndOnlyChikaraKosoPower2ChangesThePuruns) {
    struct Case {
        Play play;
        std::vector<game::MonsterStatusBuffer> records;  // ミノタウロス, プルン, プルリン
    };
    const Case cases[] = {
            {k2,
             {ExpectedStatus(182).Drop(11, 84).record, ExpectedStatus(295).Drop(172, 128).record,
              ExpectedStatus(296).Drop(180, 84).record}},
            {k120, {ExpectedStatus(182).Drop(11, 84).record, ExpectedStatus(295).record, ExpectedStatus(296).record}},
            {k100, {ExpectedStatus(182).Drop(11, 84).record, ExpectedStatus(295).record, ExpectedStatus(296).record}},
            {k80, {ExpectedStatus(182).Drop(11, 84).record, ExpectedStatus(295).record, ExpectedStatus(296).record}},
    };
    for (const Case& c : cases) {
        (this->*c.play)(kType, 5, 10);
        // As the hack window does once a hack is selected.
        Run([] { game::RestoreMasterBlock(); });
        const std::string name = Current().GetHackName();
        StartFloor(6);
        const int types[] = {182, 295, 296};
        for (std::size_t k = 0; k < std::size(types); ++k) {
            EXPECT_EQ(StatusRecordInGame(game, game::Monster(types[k])), c.records[k]) << name << ", type " << types[k];
        }
    }
}

// ---- The starting bracelet (new items are made from a carried one).

TEST_F(ChikaraKosoPowerTest, AnIdentifiedStrengthBraceletAtTheAdventureStart) {
    for (const Play play : {k120, k100, k80, k2}) {
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        (this->*play)(kType, 1, 0);
        EmptyInventory();
        game.Item(400).Kind(2).InInventory(0);
        NewTurn(1);
        const std::vector<Carried> carried{{2, 0, 0}, {96, game::ItemRecord::kFlagIdentified, 0}};
        EXPECT_EQ(CarriedItems(), carried) << Current().GetHackName();
        EXPECT_EQ(StartItemsGiven(), 1);
        NewTurn(2);
        EXPECT_EQ(CarriedItems(), carried);
    }
}

TEST_F(ChikaraKosoPowerTest, AFullInventoryTakesNoBraceletAndTheGrantStillCounts) {
    Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
    (this->*k2)(kType, 1, 0);
    FillInventory();
    const std::vector<Carried> before = CarriedItems();
    NewTurn(1);
    EXPECT_EQ(CarriedItems(), before);
    EXPECT_EQ(StartItemsGiven(), 1);
}

}  // namespace
}  // namespace sim
