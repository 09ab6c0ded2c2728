// GoldRush against the simulated game through the real selection, driver and
// per-object pass: Ereki boxes turned into gitan, the family-89 Ereki box
// draw, family 32 kept below full HP, the monster and item tables over a
// block of the test's own, and the starting items.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "hacks/monster/gold_rush.h"
#include "tanren_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjRecordBuffer;
using game::ObjView;

constexpr std::uint16_t kGitan = 566;
constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;

class GoldRush : public sim::ItemHackTest<hacks::VeyraHackGoldRush> {};

// ---- Ereki boxes.

// A box whose gauge is not its maximum becomes gitan with number 0, as the
// game's kind change makes it; a full box and other kinds stay, known or new.
TEST_F(GoldRush, ErekiBoxesBelowOrAboveTheirMaximumBecomeGitan) {
    enum class Result : std::uint8_t { kGitan, kKept };
    struct Case {
        std::uint16_t kind;
        std::uint16_t gauge, most;
        Result result;
    };
    const Case cases[] = {
        {449, 0, 5, Result::kGitan},   {413, 10, 20, Result::kGitan}, {564, 30, 20, Result::kGitan},
        {449, 20, 20, Result::kKept},  {564, 0, 0, Result::kKept},    {412, 1, 2, Result::kKept},
        {565, 1, 2, Result::kKept},
    };
    Play();
    for (const bool known : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + " gauge " + std::to_string(c.gauge) + (known ? " known" : " new"));
            sim::ItemBuilder item = known ? PlaceKnown(c.kind, 4, kIdentified) : PlaceItem(c.kind, 4, kIdentified);
            item.Set(ItemRecord::kGauge, c.gauge).Set(ItemRecord::kGaugeMax, c.most);
            ObjRecordBuffer expected = ReadRecord();
            if (c.result == Result::kGitan) {
                Run([&] {
                    game::ChangeItemKind(ObjView(expected), kGitan);
                    game::SetItemNumber(ObjView(expected), 0);
                });
            }
            expected = Stamped(expected);
            DriverTick();
            EXPECT_EQ(ReadRecord(), expected);
            EXPECT_EQ(Field(ItemRecord::kKind), c.result == Result::kGitan ? kGitan : c.kind);
        }
    }
}

// ---- Monsters.

class GoldRushMonsters : public GoldRush {
protected:
    static constexpr std::uint32_t kHeldRecord = 310;

    // Played, with an inventory item as the template of new records.
    void Start() {
        Play();
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
    }
    // A monster the pass has not seen (or has, when `known`).
    sim::CharaBuilder Place(std::uint16_t family, std::uint16_t level, bool known = false) {
        sim::CharaBuilder monster = PlaceMonster(family, level);
        if (!known) monster.Set(CharaRecord::kSpeciesAtCreation, 0).Set(CharaRecord::kLevelAtCreation, 0);
        return monster;
    }
    void GiveItem() {
        ClearRecord(kHeldRecord);
        game.Item(kHeldRecord).Kind(108).Number(3);
        Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], game.Record(kHeldRecord).Value());
    }
    sim::GivenItem Held() {
        const game::GameAddress held{Field(CharaRecord::kHeldItems[0])};
        if (held.IsZero()) return {};
        return {Mem().Get(held + ItemRecord::kKind), Mem().Get(held + ItemRecord::kNumber),
                Mem().Get(held + ItemRecord::kFlags)};
    }
};

// A new 89/2 holding an item draws r(256): below 128 it holds an identified
// Ereki box instead. Without an item, at another level or family, or seen
// before, nothing is drawn.
TEST_F(GoldRushMonsters, NewGoldMonsterHoldingAnItemMayHoldABox) {
    enum class Origin : std::uint8_t { kNew, kKnown };
    struct Case {
        std::uint16_t family, level;
        bool holding;
        Origin origin;
        int draw;
        std::size_t left;
        sim::GivenItem held;
    };
    const sim::GivenItem kept{108, 3, 0};
    const sim::GivenItem box{449, 0, kIdentified};
    const Case cases[] = {
        {89, 2, true, Origin::kNew, 0, 0, box},       {89, 2, true, Origin::kNew, 127, 0, box},
        {89, 2, true, Origin::kNew, 128, 0, kept},    {89, 2, true, Origin::kNew, 255, 0, kept},
        {89, 2, false, Origin::kNew, 0, 1, {}},       {89, 1, true, Origin::kNew, 0, 1, kept},
        {89, 3, true, Origin::kNew, 0, 1, kept},      {88, 2, true, Origin::kNew, 0, 1, kept},
        {89, 2, true, Origin::kKnown, 0, 1, kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("family " + std::to_string(c.family) + "/" + std::to_string(c.level) + " draw " +
                     std::to_string(c.draw));
        Start();
        Place(c.family, c.level, c.origin == Origin::kKnown);
        if (c.holding) GiveItem();
        ObjRecordBuffer expected = ReadRecord();
        ObjView(expected).Set(CharaRecord::kSpeciesAtCreation, c.family);
        ObjView(expected).Set(CharaRecord::kLevelAtCreation, c.level);
        Pass({c.draw});
        EXPECT_EQ(drawsLeft, c.left);
        EXPECT_EQ(ReadRecord(), expected);
        EXPECT_EQ(Held(), c.held);
    }
}

// One that lost the draw keeps its item until its level changes and comes
// back to 2.
TEST_F(GoldRushMonsters, LostDrawHoldsUntilTheLevelChanges) {
    Start();
    Place(89, 2);
    GiveItem();
    Pass({200});
    EXPECT_EQ(drawsLeft, 0u);
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
    game.Monster(kRecord, 89).Level(3);
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
    game.Monster(kRecord, 89).Level(2);
    Pass({0});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(Held(), (sim::GivenItem{449, 0, kIdentified}));
}

// Family 32 at full HP drops one below it on every pass, nothing else; a
// maximum of 0 stays (not wrapped to 0xFFFF).
TEST_F(GoldRushMonsters, Family32NeverAtFullHp) {
    struct Case {
        std::uint16_t family;
        std::uint16_t hp, maxHp;
        std::uint16_t expected;
    };
    const Case cases[] = {{32, 20, 20, 19}, {32, 1, 1, 0}, {32, 0, 0, 0}, {32, 19, 20, 19}, {33, 20, 20, 20}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE("family " + std::to_string(c.family) + " hp " + std::to_string(c.hp));
        PlaceMonster(c.family, 1, c.hp, c.maxHp);
        ObjRecordBuffer expected = ReadRecord();
        ObjView(expected).Set(CharaRecord::kHp, c.expected);
        const std::vector<std::pair<std::uint32_t, std::size_t>> writes =
            c.expected == c.hp ? std::vector<std::pair<std::uint32_t, std::size_t>>{}
                               : std::vector<std::pair<std::uint32_t, std::size_t>>{{358, 1}};
        for (int pass = 0; pass < 2; ++pass) {
            DriverTick();
            EXPECT_EQ(ReadRecord(), expected);
            EXPECT_EQ(RecordWrites(), writes);
            // The game heals it again.
            Mem().Set(game.Record(kRecord) + CharaRecord::kHp, c.hp);
        }
    }
}

// ---- Tables over a block of the test's own.

// {weight, kind}: the eleven kinds and one kept.
const std::vector<sim::PopEntrySpec> kOwnEntries = {
    {1, 73}, {2, 97}, {3, 169}, {4, 168}, {5, 161}, {6, 214}, {7, 352}, {8, 365}, {9, 364}, {10, 358}, {11, 389},
    {12, 300},
};

sim::DungeonBlockSpec OwnBlock() {
    // {first floor, floors, weight, family, level}: the block's own 89/2 too.
    return sim::OwnItemBlock({{1, 99, 4, 85, 1}, {1, 99, 3, 89, 2}, {95, 5, 2, 120, 1}, {99, 1, 6, 110, 3}}, {},
                             kOwnEntries);
}

class GoldRushTables : public sim::ItemHackTables<hacks::VeyraHackGoldRush> {};

// 89/2 by depth in place of the block's own; floor 99 holds only it, at 15.
TEST_F(GoldRushTables, GoldMonsterByDepthAndAloneOnFloor99) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t gold;
    };
    const Case cases[] = {{1, 1},  {10, 1},  {11, 1},  {20, 1}, {21, 2},  {31, 3},  {41, 4},
                          {51, 5}, {60, 5},  {61, 7},  {80, 7}, {81, 10}, {90, 10}, {91, 15}, {98, 15}};
    Play(1, OwnBlock());
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        sim::PopWeights expected{{{85, 1}, 4}, {{89, 2}, c.gold}};
        if (c.floor >= 95) expected[{120, 1}] = 2;
        EXPECT_EQ(MonstersOn(c.floor), expected);
    }
    StartFloor(99);
    EXPECT_EQ(MonstersOn(99), (sim::PopWeights{{{89, 2}, 15}}));
}

// Fixed weights in the floor lists; the shops keep the block's.
TEST_F(GoldRushTables, FloorListWeightsFixedShopsKept) {
    Play(1, OwnBlock());
    StartFloor(5);
    const std::map<std::uint16_t, std::uint32_t> floorWeights = {
        {73, 100}, {97, 20}, {169, 20}, {168, 20}, {161, 20}, {214, 10},
        {352, 100}, {365, 30}, {364, 15}, {358, 40}, {389, 70}, {300, 12},
    };
    std::map<std::uint16_t, std::uint32_t> shopWeights;
    for (const sim::PopEntrySpec& entry : kOwnEntries) shopWeights[entry.kind] = entry.weight;
    EXPECT_EQ(ListWeights(sim::kOwnFloorList), floorWeights);
    EXPECT_EQ(ListWeights(sim::kOwnShopList), shopWeights);
}

// ---- The starting items.

TEST_F(GoldRush, StartsWithAStaffAGrassAndAPot) {
    EXPECT_EQ(StartingItems(20), (std::vector<sim::GivenItem>{{352, 10, kIdentified}, {161, 0, kIdentified},
                                                              {389, 1, kIdentified}}));
    EXPECT_EQ(StartingItems(2), (std::vector<sim::GivenItem>{{352, 10, kIdentified}, {161, 0, kIdentified}}));
}

}  // namespace
