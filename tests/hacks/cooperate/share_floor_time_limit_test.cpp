// ShareFloorTimeLimit against the simulated game through the real selection,
// driver and per-object pass: the play-time limit at a new turn, the held
// total turns of the step-counting dungeons, identification in type 27, the
// starting items and the floor start's rows, statuses and tables.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/identification.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "hack/veyra_hack.h"
#include "hacks/cooperate/share_floor_time_limit.h"
#include "hacks/monster/inventory_room.h"
#include "hacks/monster/written_pop_rows.h"
#include "support/counted_prompts.h"
#include "support/hero_inventory.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Hack = hacks::VeyraHackShareFloorTimeLimit;
using Words = std::vector<std::uint16_t>;
using Weights = std::map<int, std::uint32_t>;

constexpr std::uint8_t kHakuja = 15;
constexpr std::uint8_t kGachinko = 27;
constexpr std::uint8_t kManpo = 28;
constexpr std::uint32_t kLimit = 162000;
constexpr int kNdobaType = 209;

// Kinds the tables keep or remove, in the lists of their pop types.
const std::map<int, std::vector<PopEntrySpec>> kOwnLists{
    {0, {{10, 1}, {10, 3}, {10, 17}}},
    {2, {{5, 93}, {5, 96}, {5, 99}}},
    {7, {{5, 191}, {5, 192}}},
    {9, {{5, 373}, {5, 376}, {5, 377}, {5, 354}}},
    {10, {{5, 391}, {5, 390}}},
    {15, {{5, 129}, {5, 527}, {5, 130}}},
};

class ShareFloorTimeLimitTest
    : public WrittenPopRows<MonsterHackTest, RoomyPopBlock::kMonsterRows, RoomyPopBlock::kTrapRows> {
protected:
    static DungeonBlockSpec Block(std::uint8_t type) {
        const PopKey ndoba = TypeKey(kNdobaType);
        return RoomyPopBlock::Spec(type,
                                   {{1, 98, 7, 94, 1},
                                    {1, 98, 6, static_cast<std::uint8_t>(ndoba.first),
                                     static_cast<std::uint8_t>(ndoba.second)},
                                    {1, 98, 3, 123, 1},
                                    {1, 98, 12, 123, 2},
                                    {1, 98, 4, 123, 3}},
                                   {}, kOwnLists);
    }
    // The hack selected on `floor` of a block of `type`, turn 10.
    Hack& Play(std::uint8_t type, std::uint16_t floor = 5) { return SelectIn<Hack>(Block(type), floor); }
    void SetPlayTime(std::uint32_t time) { game.SetWorkArea(game::GameWorkArea::kPlayTime, time); }
    std::uint16_t DeadMark() { return HeroField(game, CharaRecord::kDeadMark); }
    std::uint32_t TotalTurns() { return Mem().Get(game.ObjTable() + game::GameWorkArea::kTotalTurns); }

    // The network question answered yes.
    CountedPrompts prompts;
};

TEST_F(ShareFloorTimeLimitTest, NetworkedAsAPairSharingFloorAndIdentification) {
    Hack& hack = Play(kGachinko);
    EXPECT_EQ(prompts.questions, 1);
    EXPECT_EQ(hack.GetNetworkInfo(hack::NetworkInfo::kHackId), 27 * 100 + 4130);
    EXPECT_EQ(hack.GetNetworkInfo(hack::NetworkInfo::kPeerCount), 1);
    EXPECT_TRUE(hack.Network_IsShareIdentified());
    EXPECT_TRUE(hack.Network_IsSendFloor());
    EXPECT_EQ(hack.Network_GetSendItemId(), 0);
}

// Exactly the limit keeps the hero alive; one more kills it, but only at
// the next new turn.
TEST_F(ShareFloorTimeLimitTest, PlayTimeAboveTheLimitKillsTheHeroAtANewTurn) {
    Play(kHakuja);
    SetPlayTime(kLimit);
    SetTurns(11);
    Pass();
    EXPECT_EQ(DeadMark(), 0);
    EXPECT_TRUE(RecordWrites(game::ObjTable::kHeroRecord).empty());

    SetPlayTime(kLimit + 1);
    Pass();
    EXPECT_EQ(DeadMark(), 0) << "same turn";

    game::ObjRecordBuffer expected = ReadRecord(game::ObjTable::kHeroRecord);
    const game::ObjView dead(expected);
    dead.Set(CharaRecord::kDeadMark, 1);
    dead.Set(CharaRecord::kDeathTable, game.Record(game::ObjTable::kHeroRecord).Value());
    SetTurns(12);
    Pass();
    EXPECT_EQ(ReadRecord(game::ObjTable::kHeroRecord), expected);
}

// The step-counting dungeons never kill: the total turns are held at 1 (a
// count of 1 not written) and become 10000 past the limit.
TEST_F(ShareFloorTimeLimitTest, StepCountingDungeonsHoldTheTotalTurns) {
    struct Case {
        std::uint8_t type;
        std::uint32_t playTime;
        std::uint32_t totalTurns;
        std::uint32_t expected;
        bool written;
    };
    const Case cases[] = {
        {kGachinko, kLimit, 1, 1, false},     {kGachinko, kLimit, 2, 1, true},
        {kGachinko, kLimit + 1, 1, 10000, true}, {kManpo, kLimit, 500, 1, true},
        {kManpo, kLimit + 1, 500, 10000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " time " << c.playTime << " turns "
                                        << c.totalTurns);
        Play(c.type);
        SetPlayTime(c.playTime);
        SetTotalTurns(c.totalTurns);
        SetTurns(11);
        Pass();
        EXPECT_EQ(TotalTurns(), c.expected);
        const game::GameAddress counter = game.ObjTable() + game::GameWorkArea::kTotalTurns.Offset();
        EXPECT_EQ(WritesTouch(Writes(), counter, 4), c.written);
        EXPECT_EQ(DeadMark(), 0);
        EXPECT_TRUE(RecordWrites(game::ObjTable::kHeroRecord).empty());
    }
}

// In type 27 a new item becomes identified once; elsewhere its flags are
// not written.
TEST_F(ShareFloorTimeLimitTest, NewItemsIdentifiedInType27Only) {
    struct Case {
        std::uint8_t type;
        bool known;
        std::uint8_t expected;
    };
    const Case cases[] = {{kGachinko, false, 0x41}, {kGachinko, true, 0x40}, {kHakuja, false, 0x40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type} << (c.known ? " known" : " new"));
        Play(c.type);
        ItemBuilder item = c.known ? PlaceKnownItem(17) : PlaceItem(17);
        item.Set(ItemRecord::kFlags, 0x40);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), c.expected);
        EXPECT_EQ(WritesTouch(Writes(), Item() + ItemRecord::kFlags.Offset(), 1), c.expected == 0x41);
    }
}

// Type 27 identifies every kind at the adventure's start, as the shared
// identification writes it; other types leave the tables alone.
TEST_F(ShareFloorTimeLimitTest, IdentificationTablesInType27Only) {
    Play(kHakuja);
    EXPECT_TRUE(Run(&hack::VeyraHack::ChangeShikibetsu).empty());
    Play(kGachinko);
    const std::vector<Write> written = Run(&hack::VeyraHack::ChangeShikibetsu);
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written, Run([] { game::IdentifyAllKinds(); }));
}

// The step-counting dungeons add the sword, shield and bracelet before the
// arrows, cannon balls and staff; the inventory takes what it has room for.
TEST_F(ShareFloorTimeLimitTest, StartingItemsByDungeonUpToAFullInventory) {
    struct Case {
        std::uint8_t type;
        std::uint32_t held;
        std::vector<std::uint16_t> kinds;
    };
    const Case cases[] = {{kHakuja, 0, {129, 145, 373}},
                          {kGachinko, 0, {10, 75, 96, 129, 145, 373}},
                          {kManpo, 16, {10, 75, 96, 129}},
                          {kHakuja, 20, {}}};
    const std::map<std::uint16_t, std::int32_t> numbers{{129, 1}, {145, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " held " << c.held);
        Play(c.type, 1);
        PrepareInventory(game, [&] { Tick(); }, 20, c.held);
        EXPECT_EQ(RunAddHaveItem(), 1);
        std::vector<std::uint16_t> kinds;
        for (const game::ObjRecordBuffer& record : InventoryRecordsFrom(game, c.held)) {
            const game::ConstObjView item(record);
            kinds.push_back(item[ItemRecord::kKind]);
            EXPECT_EQ(item[ItemRecord::kFlags], ItemRecord::kFlagIdentified) << item[ItemRecord::kKind];
            const auto number = numbers.find(item[ItemRecord::kKind]);
            EXPECT_EQ(item[ItemRecord::kNumber], number == numbers.end() ? 0 : number->second);
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

// Weights, layout rows, the section-3 default, the house rows and the
// monster-setting byte on floor 1 and deeper.
TEST_F(ShareFloorTimeLimitTest, FloorStartRows) {
    const Words categories{20, 20, 5, 0, 0, 10, 50, 50, 0, 30, 20, 0, 0, 0, 0};
    const Words section5{250, 10, 10, 10, 0, 10, 10, 0, 0, 0, 0, 0, 0};
    Words section3(17, 0);
    section3[0] = 200;
    const Words houseRow{10, 0, 0, 0, 0, 0, 0, 0, 0};
    Play(kHakuja, 1);
    const auto setting =
        game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kFloorByte444;
    for (const std::uint16_t floor : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        Dungeon().Enter(floor);
        const std::vector<Words> ownSection4 = SectionRows(Mem(), game::kSection4, 2, 17);
        Mem().Set(setting, 9);
        StartFloor(floor);
        EXPECT_EQ(Mem().Get(setting), 0);
        for (const Words& row : SectionRows(Mem(), game::kSection7, 6, 9)) EXPECT_EQ(row, houseRow);
        for (const Words& row : SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, categories);
        for (const Words& row : SectionRows(Mem(), game::kSection5, 4, 13)) EXPECT_EQ(row, section5);
        EXPECT_EQ(Mem().Get(game.Record(game::ObjTable::kDungeonStateRecord) +
                            game::DungeonStateRecord::kItemCategoryPopTotal),
                  205);
        for (const Words& row : SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, section3);
        std::vector<Words> section4 = ownSection4;
        for (Words& row : section4) {
            row[0] = 31;
            row[9] = 0;
            row[11] = 0;
            row[12] = floor == 1 ? 31 : 3;
        }
        EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), section4);
    }
}

// The three shopkeepers take their strengths into the game's status table.
TEST_F(ShareFloorTimeLimitTest, ShopkeepersStrengthened) {
    Play(kHakuja);
    StartFloor(6);
    EXPECT_EQ(StatusRecordInGame(game, game::Monster(166)), ExpectedStatus(166).S(500, 200, 50, 2, 5000).record);
    EXPECT_EQ(StatusRecordInGame(game, game::Monster(167)), ExpectedStatus(167).S(700, 300, 70, 2, 10000).record);
    EXPECT_EQ(StatusRecordInGame(game, game::Monster(168)), ExpectedStatus(168).S(900, 400, 90, 2, 30000).record);
}

// No ンドゥバ on floors 1 to 5; the pelicans only in their own rows, each
// level on its floors with weight 10.
TEST_F(ShareFloorTimeLimitTest, MonsterRowsWithoutNdobaEarlyAndWithPelicanBands) {
    const PopKey ndoba = TypeKey(kNdobaType);
    const PopKey other{94, 1};
    struct Case {
        std::uint16_t floor;
        PopWeights expected;
    };
    const Case cases[] = {
        {4, {{other, 7}}},
        {5, {{other, 7}, {{123, 1}, 10}}},
        {6, {{other, 7}, {ndoba, 6}, {{123, 1}, 10}}},
        {11, {{other, 7}, {ndoba, 6}, {{123, 1}, 10}}},
        {12, {{other, 7}, {ndoba, 6}, {{123, 2}, 10}}},
        {20, {{other, 7}, {ndoba, 6}, {{123, 3}, 10}}},
        {29, {{other, 7}, {ndoba, 6}, {{123, 3}, 10}}},
        {30, {{other, 7}, {ndoba, 6}}},
    };
    Play(kHakuja, 1);
    for (const Case& c : cases) {
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.expected) << "floor " << c.floor;
    }
}

// The removed kinds leave every list, 入れ替えの杖 and the drops 376 and 377
// among them; type 27 also loses the three identifiers.
TEST_F(ShareFloorTimeLimitTest, ItemTablesWithoutTheRemovedKinds) {
    const std::map<std::uint16_t, Weights> always{
        {1, {}},  {3, {}},  {96, {}},  {373, {}},     {376, {}},       {377, {}},       {129, {}},
        {527, {}}, {99, {{2, 5}}}, {17, {{0, 10}}}, {192, {{7, 5}}}, {354, {{9, 5}}}, {390, {{10, 5}}},
        {130, {{15, 5}}},
    };
    struct Case {
        std::uint8_t type;
        Weights bracelet93, scroll191, pot391;
    };
    const Case cases[] = {{kHakuja, {{2, 5}}, {{7, 5}}, {{10, 5}}}, {kGachinko, {}, {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type});
        Play(c.type, 4);
        StartFloor(5);
        for (const auto& [kind, weights] : always) {
            EXPECT_EQ(ItemWeights(kind, RoomyPopBlock::kPopTypeWithoutList), weights) << kind;
        }
        EXPECT_EQ(ItemWeights(93, RoomyPopBlock::kPopTypeWithoutList), c.bracelet93);
        EXPECT_EQ(ItemWeights(191, RoomyPopBlock::kPopTypeWithoutList), c.scroll191);
        EXPECT_EQ(ItemWeights(391, RoomyPopBlock::kPopTypeWithoutList), c.pot391);
    }
}

}  // namespace
}  // namespace sim
