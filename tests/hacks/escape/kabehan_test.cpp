// Kabehan against the simulated game through the driver and the per-object pass: the hero's start, the staffs'
// charges, the shown traps, the section rows, the starting kit and the item, monster and house tables.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_classify.h"
#include "game/records/trap_record.h"
#include "hacks/escape/kabehan.h"
#include "hacks/escape/kabehan_toni_nige_fixture.h"
#include "hacks/monster/inventory_room.h"
#include "support/house_lists.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::TrapRecord;
using Words = std::vector<std::uint16_t>;

using KabehanTest = sim::EscapeKitTest<hacks::VeyraHackKabehan>;

// A hero below level 5 is raised at a turn change while the current floor is 1: level 5, 35 of 35
// HP and 100 experience, whatever was there before. Number 2 with current floor 1 is raised;
// number 1 with current floor 2 isn't. At level 5 or above even the low HP set here stays.
TEST_F(KabehanTest, HeroBelowLevel5OnFloor1StartsAtLevel5) {
    struct Case {
        std::uint16_t number;
        std::uint16_t current;
        std::uint16_t level;
        bool raised;
    };
    // The current floor counts, not the floor number.
    const Case cases[] = {{1, 1, 3, true},  {1, 1, 4, true},  {1, 1, 5, false}, {1, 1, 7, false},
                          {2, 2, 3, false}, {2, 1, 3, true}, {1, 2, 3, false}};
    std::uint16_t turns = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.number) + "/" + std::to_string(c.current) + " level " +
                     std::to_string(c.level));
        StartOn(c.number, c.current);
        NewTurn(turns++);
        // The hero is set after the first turn change; set before it, he would be raised at once
        // and the bytes kept for comparison would already hold level 5.
        SetHero(CharaRecord::kLevel, c.level);
        SetHero(CharaRecord::kHp, 12);
        SetHero(CharaRecord::kMaxHp, 20);
        SetHero(CharaRecord::kExperience, 40);
        const game::GameAddress hero = game.Record(game::ObjTable::kHeroRecord);
        const std::vector<std::uint8_t> before = Mem().Bytes(hero, game::ObjLayout::kSize);
        NewTurn(turns++);
        // The whole record is compared, so the raise may touch these four fields and nothing else.
        std::vector<std::uint8_t> want = before;
        if (c.raised) {
            game::ObjView view(want.data());
            view.Set(CharaRecord::kHp, 35);
            view.Set(CharaRecord::kMaxHp, 35);
            view.Set(CharaRecord::kLevel, 5);
            view.Set(CharaRecord::kExperience, 100);
        }
        EXPECT_EQ(Mem().Bytes(hero, game::ObjLayout::kSize), want);
    }
}

// Charges are 8 + draw % 5: draw 9 gives 12, draw 4 also 12 and draw 7 gives 10. The rule covers
// 364, 356 and 358 but not 355.
TEST_F(KabehanTest, NewStaffsHold8To12ChargesOtherNewItemsAreOnlyStamped) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::int32_t charges;
    };
    // 364 and 356 at both ends of the draw, 358 in between; 355 and a scroll keep their number.
    const Case cases[] = {{364, 0, 8}, {364, 9, 12}, {356, 4, 12}, {358, 7, 10}, {355, 0, 3}, {200, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        ClearRecord();
        PlaceItem(c.kind, 3);
        const game::ObjRecordBuffer want = Expected([&](game::ObjView item) {
            // 3 is the number each item is placed with and lies below the 8 to 12 range, so it can
            // mark the kinds whose number stays.
            if (c.charges != 3) game::SetItemNumber(item, c.charges);
            game::StampItemKind(item, game::KindStamp::kFirst);
        });
        // The hook asks for a write even for 355 and the scroll, because the stamp alone changes
        // the record. The same draw is scripted again for the pass, which has to arrive at the
        // same charges.
        EXPECT_EQ(HookAnswer(&hack::VeyraHack::ObjConvertItem, ReadRecord(), {c.draw}), game::WriteBack::kWholeRecord);
        Pass({c.draw});
        EXPECT_EQ(ReadRecord(), want);
    }
    // A staff already stamped is left as it is.
    ClearRecord();
    PlaceKnownItem(364, 3);
    // With a matching stamp the answer is 0 and nothing is written. Otherwise each pass would
    // refill the staff, here to 8.
    EXPECT_EQ(HookAnswer(&hack::VeyraHack::ObjConvertItem, ReadRecord(), {0}), 0u);
    Pass({0});
    EXPECT_FALSE(RecordWritten());
}

// The pass after the kit is handed out offers draws of 0, which would put 8 charges on 356, 364
// and 358 if they counted as new. They must keep 99, 99 and 20.
TEST_F(KabehanTest, StartingStaffsKeep99And20AndTheShieldHoldsSeal53) {
    PrepareInventory(game, [this] { Tick(); }, 20, 0);
    EXPECT_EQ(RunAddHaveItem(), 1);
    Pass({0, 0, 0, 0, 0});
    const auto items = sim::InventoryRecordsFrom(game, 0);
    ASSERT_EQ(items.size(), 5u);
    const std::uint16_t kinds[] = {356, 364, 355, 358};
    const std::int32_t numbers[] = {99, 99, 20, 20};
    for (std::size_t k = 0; k < 4; ++k) {
        const game::ConstObjView staff(items[k]);
        EXPECT_EQ(staff[ItemRecord::kKind], kinds[k]);
        EXPECT_EQ(staff[ItemRecord::kNumber], numbers[k]) << kinds[k];
        EXPECT_EQ(staff[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
    }
    const game::ConstObjView shield(items[4]);
    EXPECT_EQ(shield[ItemRecord::kKind], 47);
    // An exact match, so the shield is cursed and identified and carries no other flag than the
    // one for seals. Its one seal place is taken by 0x53, which leaves no room for another.
    EXPECT_EQ(shield[ItemRecord::kFlags],
              ItemRecord::kFlagIdentified | ItemRecord::kFlagCursed | ItemRecord::kFlagSealEffects);
    EXPECT_EQ(shield[ItemRecord::kNumber], 0);
    EXPECT_EQ(shield[ItemRecord::kSealCapacity], 1);
    EXPECT_EQ(shield[ItemRecord::kSealCount], 1);
    EXPECT_EQ(shield[ItemRecord::kSealIds][0], 0x53);
    EXPECT_EQ(shield[ItemRecord::kGauge], 0);
    EXPECT_EQ(shield[ItemRecord::kGaugeMax], 0);
}

// With 17 of 20 places taken, three of the five items fit, in the kit's order: 356, 364, 355.
// Staff 358 and the shield are left out, and the call still answers 1.
TEST_F(KabehanTest, StartingKitStopsAtAFullInventory) {
    PrepareInventory(game, [this] { Tick(); }, 20, 17);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const auto items = sim::InventoryRecordsFrom(game, 17);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(game::ConstObjView(items[2])[ItemRecord::kKind], 355);
}

// A trap of kind 28 is shown when its stamp isn't 28, so a trap that was of another kind before
// (stamp 27) counts too. The left-alone bits prevent it only when all of them are set: 0x08 by
// itself doesn't.
TEST_F(KabehanTest, Trap28ShownByTheStampRule) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::uint16_t word492;
        std::uint8_t placeBits;
        bool shown;
    };
    const Case cases[] = {
        {"28, stamp 0", 28, 0, 0, true},
        {"28, stamp 27", 28, 27, 0, true},
        {"28, stamp 28", 28, 28, 0, false},
        {"28 left alone", 28, 0, TrapRecord::kLeftAloneBits, false},
        {"28, one of the bits", 28, 0, 0x08, true},
        {"27", 27, 0, 0, false},
    };
    std::uint16_t turns = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearRecord();
        game.Trap(kRecord, c.kind)
            .At(3, 3)
            .WithExtRecord()
            .Set(TrapRecord::kKindWord492, c.word492)
            .Set(TrapRecord::kPlaceState, c.placeBits);
        const game::GameAddress ext = game.ExtRecord(kRecord);
        const std::vector<std::uint8_t> extBefore = Mem().Bytes(ext, game::ObjExtLayout::kSize);
        game::ObjRecordBuffer want = ReadRecord();
        std::vector<std::uint8_t> wantExt = extBefore;
        // Showing a trap writes to both its record and its extension record, so both are prepared
        // and compared in full.
        if (c.shown) game::SetObjectShownFlags(game::ObjView(want), game::ObjExtView(wantExt.data()));
        // The pass stamps every trap's kind.
        game::StampObjKind(game::ObjView(want), game::KindStamp::kFirst);
        NewTurn(turns++);
        EXPECT_EQ(ReadRecord(), want);
        EXPECT_EQ(Mem().Bytes(ext, game::ObjExtLayout::kSize), wantExt);
        EXPECT_EQ(ItemValue(TrapRecord::kState) == TrapRecord::kStateShown, c.shown);
        // Stamped, it is not shown again.
        NewTurn(turns++);
        // The first pass left the stamp equal to the kind, so the next turn change finds nothing
        // to do, for the shown traps and the others alike.
        EXPECT_FALSE(RecordWritten());
    }
}

// --- Floor-start rows and tables, in a block of the test's own with room for every row.

constexpr int kFloorList = sim::kRoomyFloorList;
constexpr int kShopList = sim::kRoomyShopList;

// The block's tables name a monster by family and level, one byte each, so the type number has to
// be split up first.
sim::HouseEntrySpec HouseEntry(int typeId) {
    const game::Monster monster(typeId);
    return {20, static_cast<std::uint8_t>(monster.kind), static_cast<std::uint8_t>(monster.level)};
}
// On floors 1 to 99 with weight 5, so each monster left in the table shows up on any floor tested
// with that weight.
sim::MonsterRowSpec MonsterRow(int typeId) {
    const game::Monster monster(typeId);
    return {1, 99, 5, static_cast<std::uint8_t>(monster.kind), static_cast<std::uint8_t>(monster.level)};
}

class KabehanTablesTest : public sim::EscapeKitTablesTest<hacks::VeyraHackKabehan> {
protected:
    KabehanTablesTest() { SelectIn<hacks::VeyraHackKabehan>(KabehanBlock(), 10); }

    static sim::DungeonBlockSpec KabehanBlock() {
        // Section 3 is filled with 7s and section 7 with 1 to 9, so a word that was rewritten can
        // be told from one that was kept. The item weights are 10 on floors and 5 in the shop,
        // which tells the two lists apart.
        sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
        spec.section3Rows = {Words(17, 7)};
        spec.section7Rows = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
        // 187 leaves both tables, 174 the houses alone, 190 stays.
        spec.monsters = {MonsterRow(187), MonsterRow(174), MonsterRow(190)};
        spec.houseLists[0] = {HouseEntry(187), HouseEntry(174), HouseEntry(190)};
        spec.houseLists[4] = {HouseEntry(187), HouseEntry(190)};
        return RoomyBlock(spec, {{10, 99}, {10, 103}, {10, 8}, {10, 192}, {10, 215}, {10, 200}},
                          {{5, 99}, {5, 103}, {5, 368}});
    }
};

// Section 3 is replaced whole, with 200 in word 1 and 0 elsewhere. In section 7 just words 5 and 7
// of the filled row are cleared. Both are checked for being non-empty first, since a loop over no
// rows would pass without testing anything.
TEST_F(KabehanTablesTest, SectionRowsAtEachFloorStart) {
    StartOn(12);
    const auto section3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
    ASSERT_FALSE(section3.empty());
    for (const Words& row : section3) EXPECT_EQ(row, (Words{0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const auto section7 = sim::SectionRows(Mem(), game::kSection7, 6, 9);
    ASSERT_FALSE(section7.empty());
    EXPECT_EQ(section7[0], (Words{1, 2, 3, 4, 5, 0, 7, 0, 9}));
    for (std::size_t k = 1; k < section7.size(); ++k) EXPECT_EQ(section7[k], Words(9, 0));
}

// An empty map means that no list offers the kind any more. Kinds that come in take over a weight
// already there: 106 has 10 on floors and 5 in the shop, as 99 and 103 had, and 355 has the 5 that
// 368 had in the shop.
TEST_F(KabehanTablesTest, ItemTablesTradeAndLoseKinds) {
    StartOn(12);
    using PerList = std::map<int, std::uint32_t>;
    const std::pair<std::uint16_t, PerList> cases[] = {
        {99, {}},
        {106, {{kFloorList, 10}, {kShopList, 5}}},
        {103, {}},
        {8, {}},
        {215, {}},
        {192, {}},
        {213, {{kFloorList, 10}}},
        {355, {{kShopList, 5}}},
        {200, {{kFloorList, 10}}},
    };
    for (const auto& [kind, weights] : cases) {
        EXPECT_EQ(Weights(kind), weights) << "kind " << kind;
    }
}

// List 0 of the block is house kind 1 and list 4 is house kind 5. The first loses 187 and 174 but
// is still compared over its three entries; the second keeps 187. On floors 174 stays, as its
// removal concerns houses alone.
TEST_F(KabehanTablesTest, Type187LeavesFloorsAndHousesButHouseKind5) {
    StartOn(12);
    using sim::TypeKey;
    EXPECT_EQ(MonstersOn(12), (sim::PopWeights{{TypeKey(174), 5}, {TypeKey(190), 5}}));
    EXPECT_EQ(sim::HouseListRows(Mem(), 1), sim::HouseRowsOf({{190}}, 3));
    EXPECT_EQ(sim::HouseListRows(Mem(), 5), sim::HouseRowsOf({{187}, {190}}, 2));
}

// Moving to dungeon type 16 must show that block's own lists, with nothing carried over from type
// 15. The block built for the way back holds 187 and 174 again, so the removal has to be done anew
// at that floor start rather than remembered as finished.
TEST_F(KabehanTablesTest, HousesHoldTheListsOfTheDungeonTypePlayedOnly) {
    sim::DungeonBlockSpec uraHakuja = sim::DeepDungeonSpec(16);
    uraHakuja.houseLists[0] = {HouseEntry(192), HouseEntry(193)};
    const std::vector<std::uint8_t> hakujaRows = sim::HouseRowsOf({{190}}, 3);
    StartOn(12);
    EXPECT_EQ(sim::HouseListRows(Mem(), 1), hakujaRows);
    UseDungeon(uraHakuja);
    StartFloor(12);
    EXPECT_EQ(sim::HouseListRows(Mem(), 1), sim::HouseRowsOf({{192}, {193}}, 2));
    UseDungeon(KabehanBlock());
    StartFloor(13);
    EXPECT_EQ(sim::HouseListRows(Mem(), 1), hakujaRows);
}

}  // namespace
