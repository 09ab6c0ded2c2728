// TsuboYarisugoshi against the simulated game through the driver and the per-object pass: the hero's max HP by
// level, the item rules, the floor word of the inventory record, the floor-start patches and the starting items.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/escape/tsubo_yarisugoshi.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/state_pop_fixture.h"
#include "items/original_item_staff.h"
#include "support/hero_inventory.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

// Play(10) runs while the member is initialised and returns the hack itself, so a test starts with
// a game in progress on floor 10 and can inspect the hack through the reference.
class TsuboYarisugoshi : public sim::HakujaHackTest<hacks::VeyraHackTsuboYarisugoshi> {
protected:
    hacks::VeyraHackTsuboYarisugoshi& hack = Play(10);

    void SetHeroHp(std::uint16_t level, std::uint16_t hp, std::uint16_t maxHp) {
        SetHero(CharaRecord::kLevel, level);
        SetHero(CharaRecord::kHp, hp);
        SetHero(CharaRecord::kMaxHp, maxHp);
    }
    // The hero's record as the game holds it, max HP and HP set.
    game::ObjRecordBuffer HeroWith(std::uint16_t maxHp, std::uint16_t hp) {
        // Copies the record as it is now, so call this after setting the level and before the
        // turn; a copy taken earlier would hold the old level and fail the comparison.
        game::ObjRecordBuffer record = ReadRecord(game::ObjTable::kHeroRecord);
        game::ObjView(record).Set(CharaRecord::kMaxHp, maxHp);
        game::ObjView(record).Set(CharaRecord::kHp, hp);
        return record;
    }
    std::uint16_t InventoryWord348() {
        return Mem().Get(sim::HeroInventory(game) + game::HeroInventoryRecord::kEquipStrength[0]);
    }
    // The slot holds the item record's address, not its kind, so placing another kind in the same
    // record changes what is worn.
    void WearInSixthSlot(game::GameAddress item) {
        Mem().Set(sim::HeroInventory(game) + game::HeroInventoryRecord::kEquipment[5], item.Value());
    }
};

TEST_F(TsuboYarisugoshi, Staff382IsTheCustomStaffOnEveryFloor) {
    ASSERT_EQ(hack.OriginalItems().size(), 1u);
    // The fixture's member hack does not hide the namespace here, because a name before :: is
    // looked up only among namespaces, types and templates.
    const hack::OriginalItemEntry& staff = hack.OriginalItems()[0];
    EXPECT_EQ(staff.itemKind, 382);
    EXPECT_EQ(staff.firstFloor, 1);
    EXPECT_EQ(staff.lastFloor, 9999);
    EXPECT_NE(dynamic_cast<const items::OriginalItemStaffYarisugo*>(staff.item.get()), nullptr);
}

// The maximum is 15 times the level, set at a new turn: level 7 gives 105 and level 8 gives 120,
// while HP stays where it was. At level 5 the maximum falls to 75, and HP of 105 is cut to 75 with
// it.
TEST_F(TsuboYarisugoshi, MaxHpIs15PerLevelFromTheNextTurnOnWithHpCut) {
    SetHeroHp(7, 50, 50);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kMaxHp), 50) << "no new turn";
    game::ObjRecordBuffer want = HeroWith(105, 50);
    NewTurn(11);
    EXPECT_EQ(ReadRecord(game::ObjTable::kHeroRecord), want) << "the maximum alone";

    SetHero(CharaRecord::kHp, 105);
    SetHero(CharaRecord::kLevel, 8);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kMaxHp), 105) << "no new turn";
    NewTurn(12);
    EXPECT_EQ(Hero(CharaRecord::kMaxHp), 120);
    EXPECT_EQ(Hero(CharaRecord::kHp), 105);

    SetHero(CharaRecord::kLevel, 5);
    want = HeroWith(75, 75);
    NewTurn(13);
    EXPECT_EQ(ReadRecord(game::ObjTable::kHeroRecord), want) << "max HP and HP alone";

    NewTurn(14);
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord)) << "nothing differs";
}

TEST_F(TsuboYarisugoshi, BraceletsAreRefreshedAtDurability20OrLess) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t durability, want;
    };
    // 20 is the highest durability that is refreshed to 60, and 21 stays. Kind 88 keeps its 15, so
    // the rule covers 87 and 95 but not 88.
    const Case cases[] = {{87, 15, 60}, {87, 20, 60}, {87, 30, 30}, {95, 1, 60}, {95, 21, 21}, {88, 15, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " at " + std::to_string(c.durability));
        PlaceKnownItem(c.kind).Set(ItemRecord::kDurability, c.durability);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.want);
        EXPECT_EQ(RecordWritten(), c.want != c.durability);
    }
}

// The curse is replaced by the blessing rather than kept beside it, and this happens on turn 1 of
// the floor; a scroll placed before turn 5 keeps its curse and is not written.
TEST_F(TsuboYarisugoshi, ScrollsOf210AreBlessedAtTheFloorStartOnly) {
    constexpr std::uint8_t kCursed = ItemRecord::kFlagIdentified | ItemRecord::kFlagCursed;
    StartOn(12);
    PlaceKnownItem(210).Set(ItemRecord::kFlags, kCursed);
    NewTurn(1);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags), ItemRecord::kFlagIdentified | ItemRecord::kFlagBlessed);

    PlaceKnownItem(210).Set(ItemRecord::kFlags, kCursed);
    NewTurn(5);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags), kCursed);
    EXPECT_FALSE(RecordWritten());
}

TEST_F(TsuboYarisugoshi, Kind398InTheSixthSlotSetsTheFloorWordAtNewTurns) {
    // 7 differs from what the hack writes, so finding it again proves that the word was left
    // alone, while floor 10 gives 10 + 50 = 60.
    Mem().Set(sim::HeroInventory(game) + game::HeroInventoryRecord::kEquipStrength[0], std::uint16_t{7});
    const game::GameAddress pot = PlaceKnownItem(398).Address();
    WearInSixthSlot(pot);
    DriverTick();
    EXPECT_EQ(InventoryWord348(), 7) << "no new turn";
    NewTurn(11);
    EXPECT_EQ(InventoryWord348(), 10 + 50);
    const game::GameAddress word = sim::HeroInventory(game) + game::HeroInventoryRecord::kEquipStrength[0].Offset();
    EXPECT_FALSE(sim::WritesTouch(NewTurn(12), word, 2)) << "the word holds the value";

    Mem().Set(sim::HeroInventory(game) + game::HeroInventoryRecord::kEquipStrength[0], std::uint16_t{7});
    // The sixth slot still points at this record, so the address matches and only the kind is
    // wrong.
    PlaceKnownItem(399);
    NewTurn(13);
    EXPECT_EQ(InventoryWord348(), 7) << "another kind";
    PlaceKnownItem(398);
    // Now the kind is right but the slot points at record 301, so both conditions are shown to be
    // needed.
    WearInSixthSlot(game.Record(301));
    NewTurn(14);
    EXPECT_EQ(InventoryWord348(), 7) << "another record worn";
}

TEST_F(TsuboYarisugoshi, FloorStartPatches) {
    // All eight words start at 77, so the check below shows that only the word at index 2 is
    // changed, to 6.
    SetCountWords(std::vector<std::uint16_t>(8, 77));
    StartOn(12);
    EXPECT_EQ(Data(0x7C0B, 3), (Bytes{0x1E, 0x00, 0x01}));
    EXPECT_EQ(Data(0x843F5, 1), Bytes{20});
    EXPECT_EQ(Data(0x84514, 1), Bytes{30});
    EXPECT_EQ(CountWords(), (std::vector<std::uint16_t>{77, 77, 6, 77, 77, 77, 77, 77}));
    // Staff 382 at both CHR staff sites, each of three levels.
    for (const std::uint32_t site : {0x27525, 0x27540, 0x27551, 0x27A9E, 0x27AB9, 0x27ACA}) {
        // The kind is stored high byte first: 0x017E is 382.
        EXPECT_EQ(Data(site, 2), (Bytes{0x01, 0x7E})) << site;
    }
    // Pots alone, and section 5's column 7.
    std::vector<std::uint16_t> pots(15, 0);
    pots[10] = 10;
    const auto weights = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
    // Without rows the loop below would pass having checked nothing.
    ASSERT_FALSE(weights.empty());
    for (const auto& row : weights) EXPECT_EQ(row, pots);
    std::vector<std::uint16_t> section5(13, 0);
    section5[7] = 10;
    const auto rows5 = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    ASSERT_FALSE(rows5.empty());
    for (const auto& row : rows5) EXPECT_EQ(row, section5);
    using Rec = game::MonsterStatusRecord;
    struct Drop {
        int type;
        std::uint16_t item;
        std::uint8_t rate;
    };
    const Drop drops[] = {{181, 389, 12}, {288, 389, 12}, {295, 389, 12}, {297, 389, 12}, {259, 382, 8},
                          {264, 382, 8}};
    for (const Drop& d : drops) {
        const game::MonsterStatusBuffer record = InGame(game::Monster(d.type));
        EXPECT_EQ(game::ConstMonsterStatusView(record)[Rec::kDropItem], d.item) << d.type;
        EXPECT_EQ(game::ConstMonsterStatusView(record)[Rec::kDropRate], d.rate) << d.type;
    }
}

TEST_F(TsuboYarisugoshi, SevenStartingItemsTheArrowsCursed) {
    // The worn equipment is cleared as well, so the kit starts at row 0 and the row number can
    // index wants.
    sim::EmptyInventory(game, sim::EquipmentToo::kYes);
    EXPECT_EQ(RunAddHaveItem(), 1);
    struct Want {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
    };
    // Flags of 1 mark an item as identified. The arrows have 5, which is 1 plus the curse bit 4.
    const Want wants[] = {{87, 0, 1}, {95, 0, 1}, {210, 0, 1}, {356, 50, 1}, {364, 50, 1}, {388, 4, 1}, {129, 99, 5}};
    for (std::uint32_t row = 0; row < std::size(wants); ++row) {
        const game::GameAddress item = sim::InventoryItemAt(game, row);
        ASSERT_FALSE(item.IsZero()) << row;
        EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), wants[row].kind) << row;
        EXPECT_EQ(Mem().Get(item + ItemRecord::kNumber), wants[row].number) << row;
        EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), wants[row].flags) << row;
    }
    EXPECT_TRUE(sim::InventoryItemAt(game, std::size(wants)).IsZero());
}

// --- Item tables, as the floor start writes them.

class TsuboYarisugoshiPop : public sim::StatePopTest<TsuboYarisugoshi> {
protected:
    TsuboYarisugoshiPop() {
        // The pairs are weight and kind. List 10 has an entry of 389 beside 388 and 401, so the
        // test can see the weights of entries that end up as the same kind add together.
        SelectIn<hacks::VeyraHackTsuboYarisugoshi>(
            sim::RoomyPopBlock::Spec(15, {{1, 99, 5, 80, 1}}, {},
                                     {{0, {{9, 1}}}, {10, {{9, 388}, {7, 389}, {9, 401}, {9, 399}, {9, 392}}},
                                      {kShopList, {{9, 397}, {9, 57}}}}),
            10);
    }
};

TEST_F(TsuboYarisugoshiPop, PotsBecome389And399Becomes398AndTheWeaponListIsEmpty) {
    StartOn(12);
    // In list 10 the entries 388 and 401 turn into 389 and add to its own: 9 + 7 + 9 = 25. The
    // shop's 397 becomes 389 at 9. 399 becomes 398, 392 and 57 stay, and kind 1, alone in list 0,
    // goes.
    ExpectItemWeights({{388, {}}, {401, {}}, {397, {}}, {399, {}}, {1, {}},
                       {389, {{10, 9 + 7 + 9}, {kShopList, 9}}}, {398, {{10, 9}}}, {392, {{10, 9}}},
                       {57, {{kShopList, 9}}}});
}

}  // namespace
