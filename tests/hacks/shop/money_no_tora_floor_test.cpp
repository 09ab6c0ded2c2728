// MoneyNoTora's registrations, floor start and tables through the real
// selection and driver: the money staffs' and traps' routines, the shop
// weights, seal words, texts and script bytes, the map rows by floor, the
// CAMP value, the item tables, the special synthesis and the starting items.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/memory/game_address.h"
#include "game/memory/game_memory.h"
#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/script/item_staff_routines.h"
#include "game/script/script_routines.h"
#include "game/script/trap_routines.h"
#include "hack/hack_context.h"
#include "hack/pop_control.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"
#include "money_no_tora_fixture.h"
#include "support/section_rows.h"
#include "support/synthesis_monster.h"

namespace {

using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// Selects the hack on a prepared dungeon block, lets a floor start or a new turn run through the
// driver, then compares what the game holds with literal expectations. Play makes the selection,
// which is enough for the registration tests; StartFloor must follow before the tests that read
// block data, script routines or pop tables. Offsets given to the data helpers count from Block(),
// and those helpers read live memory, so a copy needed for comparison has to be taken before the
// next write. The pop table expectations rest on the lists PlayBlock sets up.
class MoneyFloorTest : public sim::MoneyNoToraTest {
protected:
    // Selected on the floor with one driver tick run: its floor start is over.
    Money& Settled(std::uint16_t floor = 12) {
        Money& hack = Play(floor);
        DriverTick();
        return hack;
    }
    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    std::uint16_t DataU16(std::uint32_t offset) { return Mem().U16(Block() + offset); }
    // The routine as the game holds it.
    Bytes Routine(std::uint16_t bank, std::uint16_t id) {
        game::ScriptRoutine routine;
        Run([&] { routine = game::FindScriptRoutine(bank, id); });
        // A length of 0 fails here, so a missing routine cannot pass unnoticed as two equal empty
        // byte lists. It is EXPECT and not ASSERT because gtest's fatal assertions only work in
        // functions that return void.
        EXPECT_NE(routine.length, 0u);
        return Data(routine.offset.Value(), routine.length);
    }
    // Whether the generator's routine is the one the game holds: writing it
    // again changes no byte.
    bool HoldsRoutine(std::uint16_t bank, std::uint16_t id, const std::function<void()>& generate) {
        // The bytes are copied out before the generator overwrites them in the game's memory. The
        // routine is looked up again afterwards, so a changed length shows as a difference too.
        // When the answer is false, the game is left with the newly generated routine.
        const Bytes held = Routine(bank, id);
        Run(generate);
        return Routine(bank, id) == held;
    }
    // The pop numbers of one kind's entries in a table.
    static Words PopNumbersOf(const hack::PopTable& table, std::uint16_t kind) {
        Words pops;
        // One number is collected per matching entry, in table order. An empty result therefore
        // means the kind is not in the table, and a kind entered twice gives two numbers instead
        // of hiding behind the first.
        for (const hack::PopData& entry : table) {
            if (entry.id == kind) pops.push_back(entry.popNumber);
        }
        return pops;
    }

private:
    // Type 16's lists hold the kinds the item edits name, beside others.
    sim::DungeonBlockSpec PlayBlock() const override {
        // Only six item lists and one shop list are replaced; the rest of the spec stays as the
        // shared block defines it.
        sim::DungeonBlockSpec spec = sim::NightmareMPTablesUndrawnBlock();
        const auto list = [](std::initializer_list<std::uint16_t> kinds) {
            std::vector<sim::PopEntrySpec> entries;
            // Every entry starts with pop number 10, the baseline for the expected numbers in the
            // item table test: a kind left alone still reads 10, while 67 reads 5, 358 reads 3 and
            // 397 reads 13. Changing this 10 means working those numbers out again.
            for (const std::uint16_t kind : kinds) entries.push_back({10, kind});
            return entries;
        };
        spec.items.lists[0] = list({27, 18, 5, 24});
        spec.items.lists[1] = list({59, 64, 50, 67});
        spec.items.lists[2] = list({83, 82, 99});
        spec.items.lists[7] = list({203, 205, 210});
        spec.items.lists[9] = list({358, 352});
        spec.items.lists[10] = list({397, 390, 393});
        // This shop list is the one the item table test reads as table 15, whereas the item lists
        // above keep their own index as table number.
        spec.shops.lists[0] = list({27, 397, 59, 28, 390});
        return spec;
    }
};

// ---- Init.

TEST_F(MoneyFloorTest, InitRegistersTheStaffsPotsAndThreeGitanTrapsInOrder) {
    const Money& hack = Play(12);
    struct ItemRow {
        const std::type_info& type;
        std::uint16_t kind;
    };
    // The rows are compared by index, so the order of registration counts as well as the content.
    // Other tests here rely on it too, picking the pots at indexes 5, 6 and 7 directly.
    const ItemRow items[] = {
        {typeid(items::OriginalItemStaffTakatobi), 382}, {typeid(items::OriginalItemStaffGitan1), 375},
        {typeid(items::OriginalItemStaffGitan2), 378},   {typeid(items::OriginalItemStaffGitan3), 379},
        {typeid(items::OriginalItemTsuboNormal), 393},   {typeid(items::OriginalItemTsuboTakara), 403},
        {typeid(Money::OriginalItemTsuboMoney), 404},    {typeid(Money::OriginalItemTsuboMoney2), 406},
    };
    ASSERT_EQ(hack.OriginalItems().size(), std::size(items));
    for (std::size_t k = 0; k < std::size(items); ++k) {
        const hack::OriginalItemEntry& entry = hack.OriginalItems()[k];
        // Dereferencing the pointer makes typeid report the object's own class, so an item of a
        // base or derived class would not match the row.
        EXPECT_EQ(typeid(*entry.item), items[k].type) << k;
        EXPECT_EQ(entry.itemKind, items[k].kind) << k;
        EXPECT_EQ(entry.firstFloor, 1) << k;
        EXPECT_EQ(entry.lastFloor, hack::kToLastFloor) << k;
    }
    // Index 5 is the pot of kind 403. The cast gives null for another class, hence the ASSERT
    // before it is used; only the presence of the content function is checked, it is not called.
    const auto* pot = dynamic_cast<const items::OriginalItemTsuboTakara*>(hack.OriginalItems()[5].item.get());
    ASSERT_NE(pot, nullptr);
    EXPECT_TRUE(pot->contentFunction);

    struct TrapRow {
        const std::type_info& type;
        std::int32_t first;
        std::int32_t last;
    };
    // The ranges meet without gap or overlap, so each floor from 1 to 99 has exactly one of these
    // traps. That matters because the three share trap kind 5 and routine 4944: overlapping ranges
    // would have two traps claiming the same routine.
    const TrapRow traps[] = {{typeid(items::OriginalTrapGamara), 1, 49},
                             {typeid(items::OriginalTrapGamaguchi), 50, 79},
                             {typeid(items::OriginalTrapGamagon), 80, 99}};
    ASSERT_EQ(hack.OriginalTraps().size(), std::size(traps));
    for (std::size_t k = 0; k < std::size(traps); ++k) {
        const hack::OriginalTrapSet& set = hack.OriginalTraps()[k];
        EXPECT_EQ(typeid(*set.trap), traps[k].type) << k;
        EXPECT_EQ(set.trapKind, 5) << k;
        EXPECT_EQ(set.firstFloor, traps[k].first) << k;
        EXPECT_EQ(set.lastFloor, traps[k].last) << k;
        EXPECT_EQ(set.trap->routineId, 4944) << k;
        EXPECT_EQ(set.trap->trapDataValue, 25) << k;
    }
}

TEST_F(MoneyFloorTest, TheMoneyPotsCarryTheirDefinitions) {
    const Money& hack = Play(12);
    const std::string descriptions[] = {"マネー成立です。", "ノーマネーでフィニッシュです。"};
    for (std::size_t k = 0; k < 2; ++k) {
        // Indexes 6 and 7 are the pots of kinds 404 and 406. They are read through their common
        // base, and of the fields checked only the description differs. The maps are compared
        // whole, so an extra entry fails as well as a wrong value.
        const auto& pot = static_cast<const items::OriginalItem&>(*hack.OriginalItems()[6 + k].item);
        EXPECT_EQ(pot.recordFields, (std::map<std::int32_t, std::uint16_t>{
                                        {346, 0}, {448, 14}, {458, 4052}, {460, 4084}, {468, 4073}}));
        EXPECT_EQ(pot.values, (std::map<std::int32_t, std::int32_t>{{128, 2}, {132, 1}}));
        EXPECT_EQ(pot.texts, (std::map<std::int32_t, std::string>{{items::TextId::kName, "マネーの虎の壺"},
                                                                   {items::TextId::kReading, "まねーのとら"},
                                                                   {items::TextId::kDescription, descriptions[k]}}));
    }
}

// At a floor start the staffs write their routines with their amounts, and
// the gitan trap of the floor its routine 4944 with its own.
TEST_F(MoneyFloorTest, FloorStartWritesTheStaffRoutinesAndTheTrapOfTheFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t trapAmount;
    };
    // Both sides of each change of trap are covered: 49 still has 5000 and 50 already 10000, 79
    // still has 10000 and 80 already 30000.
    const Case cases[] = {{12, 5000}, {49, 5000}, {50, 10000}, {79, 10000}, {80, 30000}, {99, 30000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        StartFloor(c.floor);
        // The trap's amount follows the floor, while the three staff routines below must hold the
        // same amounts on every floor tested.
        EXPECT_TRUE(HoldsRoutine(game::kTrapBank, 4944, [&] { game::WriteGitanTrapRoutine(4944, c.trapAmount); }));
        EXPECT_TRUE(HoldsRoutine(game::kItemBank, 4064, [] { game::WriteStaffGitanRoutine(4064, 3000); }));
        EXPECT_TRUE(HoldsRoutine(game::kItemBank, 4063, [] { game::WriteStaffGitanRoutine(4063, 5000); }));
        EXPECT_TRUE(HoldsRoutine(game::kItemBank, 4076, [] { game::WriteStaffGitanRoutine(4076, 10000); }));
    }
}

// ---- Cds1Item, Cds1Higi.

TEST_F(MoneyFloorTest, FloorStartWritesShopsSealWordsTextsAndScriptBytes) {
    Play(12);
    StartFloor(13);
    // Each row must hold 100 in its first word and 0 in the twelve after it.
    for (const Words& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) {
        EXPECT_EQ(row, (Words{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    constexpr std::uint32_t kSealPrices = 0x670CC;
    for (const std::uint32_t seal : {62u, 63u}) {
        // A seal's entry is two 16-bit words, 4 bytes in all: seal 62 lies at 0x670CC + 248 =
        // 0x671C4, with its second word at 0x671C6. 0x7FFF is the largest signed 16-bit value and
        // 0x3FFF is half of it, rounded down.
        EXPECT_EQ(DataU16(kSealPrices + 4 * seal), 0x7FFF) << seal;
        EXPECT_EQ(DataU16(kSealPrices + 4 * seal + 2), 0x3FFF) << seal;
    }
    const std::string rich = "金持特効";
    const std::string costly = "高価　　";
    // Eight bytes are compared, so each four-character text has to take two bytes a character. The
    // second text reaches that length through two full-width spaces.
    EXPECT_EQ(Data(0x665EF, 8), Bytes(rich.begin(), rich.end()));
    EXPECT_EQ(Data(0x665F8, 8), Bytes(rich.begin(), rich.end()));
    EXPECT_EQ(Data(0x66AF7, 8), Bytes(costly.begin(), costly.end()));
    EXPECT_EQ(Data(0x66B00, 8), Bytes(costly.begin(), costly.end()));
    // 0x665EF + 8 = 0x665F7 is the single byte between the two copies of the text, and it must
    // keep its original value.
    EXPECT_EQ(Data(0x665F7), Pristine(0x665F7, 1)) << "no terminator";
    // Five bytes become 6. The sixth, at 0x7E223 + 5 = 0x7E228, is read along to show that the
    // write stops in time.
    EXPECT_EQ(Data(0x7E223, 6), (Bytes{6, 6, 6, 6, 6, Pristine(0x7E228, 1)[0]}));
    EXPECT_EQ(Data(0x7E3F3, 6), (Bytes{6, 6, 6, 6, 6, Pristine(0x7E3F8, 1)[0]}));
    EXPECT_EQ(Data(0x5A2C), Bytes{0x0B});
    EXPECT_EQ(Data(0x82139), Bytes{0x0B});
    EXPECT_EQ(Data(0xB7346), Bytes{255}) << "CAMP variable 0xF10B starts at 255";
}

// ---- Cds1Map.

TEST_F(MoneyFloorTest, MapRowsByFloorNumberKeepTheOtherWords) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t word0;
        std::uint16_t word5;
        std::uint16_t section3Word9;
    };
    const Case cases[] = {{1, 10, 1, 0}, {50, 10, 1, 0}, {51, 6, 0, 3}, {99, 6, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        // Selection happens on the floor before the one tested, so that the rows can be read
        // before StartFloor changes them. Floor 1 has no floor before it and is entered from 2.
        Play(c.floor == 1 ? 2 : c.floor - 1);
        const auto section4Before = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        const auto section3Before = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        StartFloor(c.floor);
        const auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        const auto section3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        ASSERT_EQ(section4.size(), section4Before.size());
        for (std::size_t row = 0; row < section4.size(); ++row) {
            // The expected row is the earlier row with just the edited words replaced, so a change
            // to a neighbouring word fails as well.
            Words expected = section4Before[row];
            expected[0] = c.word0;
            expected[5] = c.word5;
            EXPECT_EQ(section4[row], expected) << row;
        }
        ASSERT_EQ(section3.size(), section3Before.size());
        for (std::size_t row = 0; row < section3.size(); ++row) {
            Words expected = section3Before[row];
            expected[9] = c.section3Word9;
            EXPECT_EQ(section3[row], expected) << row;
        }
    }
}

// ---- The item tables.

TEST_F(MoneyFloorTest, ItemTablesLoseTheirThievesAndSwapTheirPots) {
    struct Case {
        int popType;
        std::uint16_t kind;
        Words pops;
    };
    const Words none;
    // Read these against the starting number 10. In table 1, for example, 59 and 64 are gone, 403
    // stands at 10 though the block never listed it, and 67 has dropped to 5. An empty list means
    // the kind must be absent.
    const Case cases[] = {
        {0, 27, none},
        {0, 18, none},
        {0, 24, none},
        {0, 5, {10}},
        {1, 64, none},
        {1, 59, none},
        {1, 403, {10}},
        {1, 67, {5}},
        {2, 83, none},
        {2, 82, none},
        {2, 99, none},
        {2, 382, {10}},
        {7, 203, none},
        {7, 205, {5}},
        {7, 210, {10}},
        {9, 358, {3}},
        {10, 390, none},
        {10, 397, {13}},
        {15, 27, none},
        {15, 403, {10}},
        {15, 397, {13}},
        {15, 28, {5}},
    };
    Money& hack = Play(12);
    StartFloor(13);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "table " << c.popType << " kind " << c.kind);
        const hack::PopTable* table = hack.itemPop.GetTable(c.popType);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(PopNumbersOf(*table, c.kind), c.pops);
    }
}

// ---- Special synthesis.

class MoneySynthesis : public sim::SynthesisMonsterTest<MoneyFloorTest> {
protected:
    // The monster holds the base, a gitan pile of `gitan` and the material.
    std::array<game::GameAddress, 3> HoldWithPile(std::uint16_t base, std::int32_t gitan, std::uint16_t material) {
        // The three items go into consecutive records and are held in the order base, pile,
        // material. The returned addresses keep that order, so index 0 is the item that may gain a
        // seal and 1 and 2 are those that may be used up.
        const std::array<game::GameAddress, 3> items{Put(kFirstItem, base), Put(kFirstItem + 1, kGitanKind),
                                                     Put(kFirstItem + 2, material)};
        Mem().Set(items[1] + ItemRecord::kNumber, gitan);
        PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(items);
        return items;
    }
    static constexpr std::uint16_t kGitanKind = game::ItemKind::kGitanPile;
};

// The pile's amount, the kind of base and the material must all fit. 49999 is one short and
// changes nothing, while 80000 works like 50000; material 61 serves the shield but not the weapon,
// and 25 the other way round.
TEST_F(MoneySynthesis, AWeaponOrShieldWithA50000PileAndAMaterialGainsItsSeal) {
    struct Case {
        std::uint16_t base;
        std::int32_t gitan;
        std::uint16_t material;
        std::vector<std::uint8_t> seals;
    };
    const Case cases[] = {
        {kWeapon, 50000, 25, {kOwnSeal, 26}}, {kWeapon, 80000, 26, {kOwnSeal, 28}},
        {kWeapon, 50000, 23, {kOwnSeal, 27}}, {kWeapon, 50000, 20, {kOwnSeal, 29}},
        {kWeapon, 50000, 22, {kOwnSeal, 25}}, {kShield, 50000, 61, {kOwnSeal, 72}},
        {kWeapon, 49999, 25, {kOwnSeal}},     {kShield, 50000, 25, {kOwnSeal}},
        {kWeapon, 50000, 61, {kOwnSeal}},
    };
    Settled();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " with " << c.gitan << " and " << c.material);
        const auto items = HoldWithPile(c.base, c.gitan, c.material);
        DriverTick();
        EXPECT_EQ(StateAt(items[0]), (sim::SealState{kCapacity, c.seals}));
        // Two seals mean the synthesis took place, and then both the pile and the material must be
        // gone. With only the base's own seal left, neither may have been consumed.
        const bool merged = c.seals.size() == 2;
        EXPECT_EQ(Freed(items[1]), merged);
        EXPECT_EQ(Freed(items[2]), merged);
    }
}

// No gitan pile is needed here: the material alone decides, and the base selects which seal it
// gives. The neighbouring kind 324 shows that nothing else about the setup causes the change.
TEST_F(MoneySynthesis, Kind323AddsSeal13ToAWeaponAnd69ToAShield) {
    Settled();
    const SynthesisCase cases[] = {
        {kWeapon, 323, {kCapacity, {kOwnSeal, 13}}},
        {kShield, 323, {kCapacity, {kOwnSeal, 69}}},
        {kWeapon, 324, Unchanged()},
    };
    ExpectSynthesis(cases);
}

// ---- Starting items.

TEST_F(MoneyFloorTest, TheAdventureStartsWithTwoIdentifiedItems) {
    Play(1, 1);
    // This has to come before the new turn, since the new item records take their template from
    // the item in row 0.
    CarryTemplateItem();
    SetGitan(5000);  // the weapons' bonus of the same pass: 0
    SetTotalTurns(1);
    NewTurn(2);
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    struct Given {
        std::uint16_t kind;
        std::int32_t number;
    };
    const Given given[] = {{8, 0}, {400, 4}};
    for (std::size_t k = 0; k < std::size(given); ++k) {
        SCOPED_TRACE(k);
        // Row 0 is taken by the template item, so the gifts are looked for from row 1: k = 0 reads
        // row 1 for kind 8, k = 1 reads row 2 for kind 400 with number 4.
        const game::GameAddress item{Mem().Get(inventory + game::HeroInventoryRecord::kItems[k + 1])};
        ASSERT_FALSE(item.IsZero());
        EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), given[k].kind);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kNumber), given[k].number);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kSealCapacity), 0);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kSealCount), 0);
    }
}

TEST_F(MoneyFloorTest, AFullInventoryGetsNoStartingItemButCountsTheGift) {
    Play(1, 1);
    const auto capacity = game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3}));
    // With room for one item, the template item in row 0 already fills the inventory. Row 0 must
    // then still point to that item's record and row 1 stay 0, which marks it as empty.
    Mem().Set(capacity, 1);
    CarryTemplateItem(kRecord);
    SetGitan(30000);
    SetTotalTurns(1);
    NewTurn(2);
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    EXPECT_EQ(Mem().Get(inventory + game::HeroInventoryRecord::kItems[0]), game.Record(kRecord).Value());
    EXPECT_EQ(Mem().Get(inventory + game::HeroInventoryRecord::kItems[1]), 0u);
    EXPECT_EQ(hack::TheHackContext().startingItemCounter, 1) << "AddHaveItem answered 1";
}

}  // namespace
