// NoHeal selected on a deep type-15 block, run through the driver and the per-object pass.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/no_heal.h"
#include "items/original_item_grass.h"
#include "items/original_item_omamori.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "support/dungeon_block_builder.h"
#include "support/hero_inventory.h"
#include "support/status_in_game.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using hacks::VeyraHackNoHeal;
using Bytes = std::vector<std::uint8_t>;

// Checks a hack that takes healing away and gives fixed amounts of HP instead, along with its
// item, seal, status and pop list changes. The constructor selects it in a block whose lists 6 and
// 15 hold the kinds to be removed plus one that stays. HP tests depend on the order of floor entry
// and turn steps, since the grants come at the start of an adventure and on a floor's first turn.
// The other tests start a floor, run a pass or hand out starting items, then compare records with
// the expected result.
constexpr int kListRows = 16;
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;
constexpr std::uint16_t kRemoved[] = {108, 157, 158, 162, 151, 195, 215, 367, 373, 392, 527};

sim::DungeonBlockSpec NoHealBlock() {
    std::vector<sim::PopEntrySpec> own;
    for (const std::uint16_t kind : kRemoved) own.push_back({10, kind});
    // Kind 159 is the control: it must survive in both lists with its weight of 10, which shows
    // that the lists were edited and not emptied.
    own.push_back({10, 159});
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    sim::AddPaddedItemLists(spec, {{6, own}, {15, own}}, kListRows, kListRows, kFillerKind);
    return spec;
}

class NoHealTest : public sim::WrittenPopRows<sim::HakujaHackTest<VeyraHackNoHeal>, 1, 1> {
protected:
    NoHealTest() { SelectIn<VeyraHackNoHeal>(NoHealBlock(), 10); }
    static constexpr std::uint32_t kHero = game::ObjTable::kHeroRecord;

    void SetHp(std::uint16_t hp, std::uint16_t maxHp) {
        SetHero(CharaRecord::kMaxHp, maxHp);
        SetHero(CharaRecord::kHp, hp);
    }
    std::pair<std::uint16_t, std::uint16_t> Hp() { return {Hero(CharaRecord::kHp), Hero(CharaRecord::kMaxHp)}; }
    // Returns kinds in slot order and skips empty slots. It also checks that the flags of what it
    // finds equal kFlagIdentified exactly, so a caller tests more than the kinds.
    std::vector<std::uint16_t> CarriedKinds() {
        std::vector<std::uint16_t> kinds;
        const game::GameAddress inventory = sim::HeroInventory(game);
        for (std::size_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            const game::GameAddress item{Mem().Get(inventory + game::HeroInventoryRecord::kItems[row])};
            if (item.IsZero()) continue;
            kinds.push_back(Mem().Get(item + ItemRecord::kKind));
            EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
        }
        return kinds;
    }
};

TEST_F(NoHealTest, TwentyOneItemsOnEveryFloor) {
    const auto& items = Hack().OriginalItems();
    ASSERT_EQ(items.size(), 21u);
    // The first 18 kinds are consecutive, from 607 at index 0 to 624 at index 17. The test of the
    // drawn charms relies on this order.
    for (std::size_t i = 0; i < 18; ++i) {
        EXPECT_EQ(items[i].itemKind, 607 + i);
        EXPECT_NE(dynamic_cast<const items::OriginalItem*>(items[i].item.get()), nullptr);
    }
    EXPECT_NE(dynamic_cast<const items::OriginalItemOmamoriTouzoku*>(items[0].item.get()), nullptr);
    EXPECT_NE(dynamic_cast<const items::OriginalItemOmamoriHonooyoke*>(items[17].item.get()), nullptr);
    const auto* grass = dynamic_cast<const items::OriginalItemGrassTokkouyaku*>(items[18].item.get());
    ASSERT_NE(grass, nullptr);
    EXPECT_EQ(grass->routineId, 4064);
    EXPECT_EQ(items[18].itemKind, 183);
    EXPECT_NE(dynamic_cast<const items::OriginalItemStaffFuuma*>(items[19].item.get()), nullptr);
    EXPECT_EQ(items[19].itemKind, 375);
    EXPECT_NE(dynamic_cast<const items::OriginalItemTsuboOharai*>(items[20].item.get()), nullptr);
    EXPECT_EQ(items[20].itemKind, 406);
    for (const auto& item : items) {
        EXPECT_EQ(item.firstFloor, 1);
        EXPECT_EQ(item.lastFloor, 9999);
    }
}

TEST_F(NoHealTest, NineHundredNinetyNineAtTheStartOfTheAdventureOnly) {
    Dungeon().Enter(1);
    SetTurns(0);
    SetHp(15, 15);
    DriverTick();
    EXPECT_EQ(Hp(), (std::pair<std::uint16_t, std::uint16_t>{999, 999}));
    // These turns pass while HP is at its maximum, so the floor's first-turn gain is used up
    // before 400 of 500 is set.
    NewTurn(1);
    NewTurn(2);
    // A later drop of the maximum on floor 1 stays.
    SetHp(400, 500);
    NewTurn(3);
    EXPECT_EQ(Hp(), (std::pair<std::uint16_t, std::uint16_t>{400, 500}));
    EXPECT_TRUE(RecordWrites(kHero).empty());
    // Floor 1 again from a deeper floor: a new adventure.
    OnCurrentFloor(5);
    SetHp(30, 40);
    // Coming back to floor 1 from floor 5 is enough to grant 999 again, even though the next turn
    // count is 6 and not 0.
    Dungeon().Enter(1);
    NewTurn(6);
    EXPECT_EQ(Hp(), (std::pair<std::uint16_t, std::uint16_t>{999, 999}));
}

TEST_F(NoHealTest, TenHpOnTheFirstTurnOfEachFloorCapped) {
    struct Case {
        std::uint16_t hp, maxHp, want;
    };
    // The gain is 10, cut off at the maximum: 95 + 10 would be 105 and becomes 100. A hero at 0 HP
    // still gets it.
    for (const Case& c : {Case{50, 100, 60}, Case{95, 100, 100}, Case{100, 100, 100}, Case{0, 100, 10}}) {
        SCOPED_TRACE("hp " + std::to_string(c.hp));
        // A new floor start for each case makes the first-turn gain due again.
        StartOn(7);
        SetHp(c.hp, c.maxHp);
        game::ObjRecordBuffer expected = ReadRecord(kHero);
        game::ObjView(expected).Set(CharaRecord::kHp, c.want);
        NewTurn(1);
        EXPECT_EQ(ReadRecord(kHero), expected);
        // Later turns must add nothing, including a jump of three turns.
        NewTurn(2);
        NewTurn(5);
        EXPECT_EQ(Hero(CharaRecord::kHp), c.want);
    }
}

TEST_F(NoHealTest, RegenerationStopped) {
    constexpr auto kRegenStop = game::LowByte(CharaRecord::kWord405);
    OnCurrentFloor(7);
    SetHero(kRegenStop, 0);
    NewTurn(11);
    EXPECT_EQ(Hero(kRegenStop), 0xFF);
    // With the byte already at 0xFF and the first turn gone, this step must leave the hero's
    // record alone.
    NewTurn(12);
    EXPECT_TRUE(RecordWrites(kHero).empty());
}

TEST_F(NoHealTest, WeaponsAndShieldsHoldTenSeals) {
    struct Case {
        std::uint16_t kind, capacity, want;
    };
    // The capacity is set to 10, not just raised: 16 comes down and 0 goes up. Kinds 79 and 80
    // mark the upper edge, where 79 changes and 80 keeps its 4.
    for (const Case& c : {Case{3, 5, 10}, Case{43, 0, 10}, Case{50, 16, 10}, Case{79, 10, 10}, Case{100, 3, 3},
                          Case{80, 4, 4}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " capacity " + std::to_string(c.capacity));
        PlaceKnownItem(c.kind).Set(ItemRecord::kSealCapacity, c.capacity);
        game::ObjRecordBuffer expected = ReadRecord();
        game::ObjView(expected).Set(ItemRecord::kSealCapacity, c.want);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
        if (c.want == c.capacity) {
            EXPECT_TRUE(RecordWrites().empty());
        }
    }
    // A weapon just found, on its first pass.
    PlaceItem(3).Set(ItemRecord::kSealCapacity, 4);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 10);
}

TEST_F(NoHealTest, FloorStartByteAndStatuses) {
    using Rec = game::MonsterStatusRecord;
    // The hack is already selected here, so the old value shows that selecting alone does not
    // write the byte; the floor start does.
    EXPECT_EQ(Data(0xCE9A5, 1), Bytes{154});
    StartOn(12);
    EXPECT_EQ(Data(0xCE9A5, 1), Bytes{155});
    const sim::ExpectedStatus drop = sim::ExpectedStatus(297).Drop(0, 8);
    // Makes sure the drop really differs from the untouched status, so the next comparison cannot
    // pass by itself.
    ASSERT_NE(drop.record, sim::PristineStatus(game::Monster(297)).statusRecord);
    EXPECT_EQ(InGame(game::Monster(297)), drop.record);
    for (const int type : {298, 299, 300}) {
        const sim::ExpectedStatus expected =
            sim::ExpectedStatus(type).From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 200);
        EXPECT_EQ(InGame(game::Monster(type)), expected.record) << type;
    }
}

TEST_F(NoHealTest, ElevenKindsLeaveTheWrittenLists) {
    StartOn(12);
    for (const std::uint16_t kind : kRemoved) {
        EXPECT_TRUE(ItemWeights(kind, kPopTypeWithoutList).empty()) << "kind " << kind;
    }
    EXPECT_EQ(ItemWeights(159, kPopTypeWithoutList), (std::map<int, std::uint32_t>{{6, 10}, {15, 10}}));
}

TEST_F(NoHealTest, TwoCharmsDrawnFromTheEighteen) {
    struct Case {
        std::vector<int> draws;
        std::vector<std::uint16_t> kinds;
    };
    // A draw picks 607 plus its remainder by 18: 21 leaves 3 and gives 610, 44 leaves 8 and gives
    // 615. Drawing 5 twice gives two of kind 612, so repeats are allowed.
    const Case cases[] = {{{0, 17}, {607, 624}}, {{5, 5}, {612, 612}}, {{18 + 3, 36 + 8}, {610, 615}}};
    for (const Case& c : cases) {
        sim::EmptyInventory(game, sim::EquipmentToo::kYes);
        EXPECT_EQ(RunAddHaveItemDrawing(c.draws), 1);
        // Exactly two draws may be used, one for each charm.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(CarriedKinds(), c.kinds);
    }
}

}  // namespace
