// The Washlet classes against the simulated game, through the selection, the
// driver and the per-object pass: the seal transformations, the fresh kinds,
// the floor layouts and floor-start tables, the drops, the starting item, and
// WashletSimple's own rules and the slots it leaves out.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/record_field.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/special_attack/washlet.h"
#include "hacks/special_attack/washlet_simple.h"
#include "../monster/inventory_room.h"
#include "../reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"
#include "support/synthesis_monster.h"

namespace sim {
namespace {

using game::ItemRecord;
using Status = game::MonsterStatusRecord;
using Seals = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// Shared by the tests of both Washlet classes, so the same helpers measure the two. Members of the
// base are reached through this-> because the base depends on the template parameter and plain
// names would not be looked up in it.
template <typename Hack>
class WashletHackTest : public HakujaHackTest<Hack> {
protected:
    // A stamped weapon or shield with the seals and the capacity.
    void PlaceSealed(std::uint16_t kind, std::uint8_t capacity, const Seals& seals, std::int32_t number = 0) {
        // The item is stamped as its own kind, which keeps the rules for fresh kinds out of the
        // seal tests.
        this->PlaceKnownItem(kind, number).Set(ItemRecord::kSealCapacity, capacity);
        this->SetSeals(seals);
    }
    std::uint16_t Kind() { return this->ItemValue(ItemRecord::kKind); }
    std::vector<Words> Section4Rows() {
        return SectionRows(this->Mem(), game::kSection4, static_cast<int>(game::RowCountIndex::kSection4), 17);
    }
    std::vector<Words> Section3Rows() {
        return SectionRows(this->Mem(), game::kSection3, static_cast<int>(game::RowCountIndex::kSection3), 17);
    }
    // The block's section-4 and section-3 rows on the current floor, then the hack selected and the floor started
    // there with the floor number.
    std::pair<std::vector<Words>, std::vector<Words>> RowsBeforeStartOn(std::uint16_t number,
                                                                        std::uint16_t current) {
        // The rows have to be read after entering the floor and before StartOn, because the floor
        // start rewrites them in place. The hack is selected on the current floor, and only the
        // start gets the floor number, which may differ.
        this->Play(current);
        this->Dungeon().Enter(current);
        std::pair<std::vector<Words>, std::vector<Words>> rows{Section4Rows(), Section3Rows()};
        this->StartOn(number, current);
        return rows;
    }
    std::pair<std::vector<Words>, std::vector<Words>> RowsBeforeStartOn(std::uint16_t floor) {
        return RowsBeforeStartOn(floor, floor);
    }
    // The map-variant value byte of section 9 for the dungeon type.
    std::uint8_t Section9Variant() {
        return this->Mem().U8(game::TheGameSnapshot().dungeonSections[game::kMapVariantSection] + 24);
    }
    int TrapValue(std::uint16_t kind) {
        // The 0 differs from the values the tests expect, 50 and 100, so a lookup that finds
        // nothing cannot pass.
        int value = 0;
        this->Run([&] { value = game::TrapDataValueAt(kind, game::DataOffset{10}, 2); });
        return value;
    }
    // The rows of every row of a section with the columns set, the others as the game's block had them.
    static std::vector<Words> WithColumns(std::vector<Words> rows, const std::vector<std::pair<int, int>>& columns,
                                          std::uint16_t value) {
        // Works on its own copy of the rows. A pair names the first and last column, both
        // included, hence the + 1 for the end of the fill: {14, 15} sets two columns and {7, 7}
        // sets one.
        for (Words& row : rows) {
            for (const auto& [first, last] : columns) std::fill(row.begin() + first, row.begin() + last + 1, value);
        }
        return rows;
    }
};

using WashletTest = WashletHackTest<hacks::VeyraHackWashlet>;
using WashletSimpleTest = WashletHackTest<hacks::VeyraHackWashletSimple>;

// --- Seal transformations.

TEST_F(WashletTest, SealsTransformTheWeaponOrShieldThatCarriesThem) {
    // An empty sealsAfter beside a changed kind and a capacityAfter of 0 mean that the value is
    // not compared.
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint8_t capacity;
        Seals seals;
        std::uint16_t kindAfter;
        Seals sealsAfter;
        std::uint8_t capacityAfter;
    };
    // A transforming seal is replaced and the free slots up to the capacity are filled with the
    // new one: {5, 92} at capacity 5 becomes 5 and four times 37. One seal is handled per pass, so
    // in {18, 92} the 18 turns into 19 and fills the slots while the 92 stays. Order matters for
    // 95 too: with 81 in front of it nothing happens. On staff 352 even seal 50 does nothing.
    const Case cases[] = {
        {"50 on a weapon", 3, 6, {5, 50}, 31, {}, 0},
        {"50 on a shield", 50, 6, {50}, 66, {}, 3},
        {"92 on a weapon, capacity 5, two seals", 3, 5, {5, 92}, 3, {5, 37, 37, 37, 37}, 5},
        {"92 and 37, capacity 5: five 37", 3, 5, {92, 37}, 3, {37, 37, 37, 37, 37}, 5},
        {"92 on a shield", 50, 4, {92}, 50, {81, 81, 81, 81}, 4},
        {"18 on a weapon", 3, 3, {18, 7}, 3, {19, 7, 19}, 3},
        {"18 on a shield", 50, 3, {18}, 50, {66, 66, 66}, 3},
        {"the first matching seal in slot order", 3, 4, {18, 92}, 3, {19, 92, 19, 19}, 4},
        {"81 before 95", 50, 4, {81, 95}, 50, {81, 95}, 4},
        {"95 alone", 3, 4, {95, 5}, 3, {95, 5}, 4},
        {"seals of no row", 3, 4, {37, 81}, 3, {37, 81}, 4},
        {"50 on a staff", 352, 4, {50}, 352, {50}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(5);
        PlaceSealed(c.kind, c.capacity, c.seals);
        const game::ObjRecordBuffer before = ReadRecord();
        Pass();
        EXPECT_EQ(Kind(), c.kindAfter);
        if (c.kindAfter == c.kind) {
            EXPECT_EQ(HeldSeals(), c.sealsAfter);
            // The record may be written just when the seals change, so a case without a matching
            // rule must also leave it unwritten.
            EXPECT_EQ(RecordWritten(), c.sealsAfter != c.seals);
            if (c.sealsAfter == c.seals) {
                EXPECT_EQ(ReadRecord(), before);
            }
        }
        if (c.capacityAfter != 0) {
            EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.capacityAfter);
        }
    }
}

TEST_F(WashletTest, AnEquippedWeaponTransformsAsWell) {
    Play(5);
    // The worn weapon and shield are found in records 400 and 401, which is why the loop and the
    // checks name those two.
    WearKinds(game, {3, 50});
    for (const std::uint32_t worn : {400u, 401u}) {
        // Both stamps get the item's own kind, so the pass takes the worn items for known ones and
        // the change can come from the seal alone.
        Mem().Set(Item(worn) + ItemRecord::kKindStamp, ItemValue(ItemRecord::kKind, worn));
        Mem().Set(Item(worn) + ItemRecord::kKindStampCopy, ItemValue(ItemRecord::kKind, worn));
        SetSeals({50}, worn);
    }
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 400), 31);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 401), 66);
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity, 401), 3);
    // The changed kinds carry no seal 50 and stay.
    Pass();
    EXPECT_FALSE(RecordWritten(400));
    EXPECT_FALSE(RecordWritten(401));
}

// With 95 in front of 81 the weapon or shield becomes staff 379. Its charges are the old number
// plus the draw plus 2, and not below 0: +4 with draw 3 gives 9, and -9 with draw 1 would give -6
// and ends at 0.
TEST_F(WashletTest, SealsNinetyFiveAndEightyOneMakeTheStaffWithMoreCharges) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        int draw;
        std::int32_t charges;
    };
    // Every draw the same: the kind change draws first, then the extra charges.
    for (const Case c : {Case{3, 4, 0, 6}, Case{3, 4, 3, 9}, Case{50, 1, 2, 5}, Case{3, -9, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " +" << c.number << " draw " << c.draw);
        Play(5);
        PlaceSealed(c.kind, 4, {5, 95, 81}, c.number);
        // Eight equal draws make the outcome independent of how many of them the kind change uses
        // before the charges are drawn.
        Pass(std::vector<int>(8, c.draw));
        EXPECT_EQ(Kind(), 379);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.charges);
    }
}

// Two limits are tested here: a seal past the count is not seen, and a count or capacity larger
// than the slot array does not lead the scan or the filling out of it.
TEST_F(WashletTest, TheScanStaysInsideTheCountedSlots) {
    // 81 lies past the count: no partner.
    Play(5);
    PlaceSealed(3, 4, {95, 81});
    // Lowered after PlaceSealed, so the 81 is still in its slot and just the count hides it. Were
    // it seen, the weapon would become staff 379.
    Mem().Set(Item() + ItemRecord::kSealCount, 1);
    Pass();
    EXPECT_EQ(Kind(), 3);
    EXPECT_FALSE(RecordWritten());

    // A count byte of 40 under a capacity of 200: sixteen slots at most, nothing written past them.
    constexpr std::uint32_t kPastSlots = ItemRecord::kSealCount.Offset();
    constexpr std::uint32_t kPastSlotsLength = game::ObjLayout::kSize - kPastSlots;
    for (const std::uint8_t count : {40, 3}) {
        SCOPED_TRACE(int{count});
        Play(5);
        // Seal 92 stands first and the other slots hold 5, so there is a seal to transform and no
        // free slot to fill.
        Seals full(game::kSealSlotCount, 5);
        full[0] = 92;
        PlaceSealed(3, 200, full);
        Mem().Set(Item() + ItemRecord::kSealCount, count);
        // Taken after the count is set and before the pass. It covers the record from the count
        // byte to its end, so a fill that ran past the last slot would show up here.
        const std::vector<std::uint8_t> after = Mem().Bytes(Item() + kPastSlots, kPastSlotsLength);
        Pass();
        EXPECT_EQ(Mem().U8(Item() + ItemRecord::kSealIds.Offset()), 37);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCount), count) << "no slot was empty";
        EXPECT_EQ(Mem().Bytes(Item() + kPastSlots, kPastSlotsLength), after);
        const Seals slots = Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), game::kSealSlotCount);
        // Just the 92 itself became 37. With a count of 3 the slots behind the count still hold 5,
        // and they must not be overwritten although the capacity of 200 seems to leave room.
        EXPECT_EQ(std::count(slots.begin(), slots.end(), 37), 1);
    }
}

// --- Fresh kinds.

TEST_F(WashletTest, FreshKinds12And69ChangeOnlyWhenNeverStamped) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t stampCopy;
        std::uint16_t after;
    };
    // Never stamped, 12 becomes 2 and 69 becomes 45. A stamp copy of another kind, 30 or 50, is
    // enough to stop the change, and kind 13 shows that the neighbour of 12 has no rule.
    for (const Case c : {Case{12, 0, 2}, Case{69, 0, 45}, Case{12, 30, 12}, Case{69, 50, 69}, Case{13, 0, 13}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " stamp copy " << c.stampCopy);
        Play(5);
        PlaceItem(c.kind).Set(ItemRecord::kKindStampCopy, c.stampCopy);
        Pass();
        EXPECT_EQ(Kind(), c.after);
    }
    // Stamped, a kind 12 stays at the next ticks.
    Play(5);
    PlaceKnownItem(12);
    Pass();
    EXPECT_EQ(Kind(), 12);
    EXPECT_FALSE(RecordWritten());
}

// --- Floor start.

TEST_F(WashletTest, MapRowsAlternateWithTheFloorNumber) {
    // Floor number and current floor; the floor number decides.
    for (const auto& [floor, current] : {std::pair{4, 4}, {5, 5}, {8, 8}, {8, 7}, {7, 8}}) {
        SCOPED_TRACE(testing::Message() << floor << " on " << current);
        const auto [section4, section3] =
            RowsBeforeStartOn(static_cast<std::uint16_t>(floor), static_cast<std::uint16_t>(current));
        if (floor % 4 == 0) {
            EXPECT_EQ(Section4Rows(), WithColumns(WithColumns(WithColumns(section4, {{7, 7}}, 0), {{14, 14}}, 32),
                                                  {{15, 15}}, 20));
            // On these floors each section-3 row is replaced as a whole, 200 in the first column
            // and 0 in the other sixteen. The number of rows stays that of the block.
            Words defaultRow(17, 0);
            defaultRow[0] = 200;
            EXPECT_EQ(Section3Rows(), std::vector<Words>(section3.size(), defaultRow));
            EXPECT_EQ(Section9Variant(), 35);
        } else {
            // The edits start from the rows read before the floor start, so the columns not named
            // here must keep the block's values.
            EXPECT_EQ(Section4Rows(), WithColumns(WithColumns(section4, {{7, 7}}, 0), {{14, 15}}, 2));
            EXPECT_EQ(Section3Rows(), WithColumns(WithColumns(section3, {{9, 12}}, 3), {{13, 13}}, 4));
            EXPECT_EQ(Section9Variant(), 29);
        }
    }
}

TEST_F(WashletTest, FloorStartTrapValuesFloorByteAndPatches) {
    // Floor number and current floor; the byte takes the floor number.
    for (const auto& [floor, current] : {std::pair{35, 35}, {36, 36}, {60, 60}, {36, 35}, {35, 36}}) {
        SCOPED_TRACE(testing::Message() << floor << " on " << current);
        Play(static_cast<std::uint16_t>(current));
        StartOn(static_cast<std::uint16_t>(floor), static_cast<std::uint16_t>(current));
        for (const auto& [kind, value] : {std::pair{17, 100}, {32, 100}, {23, 50}, {5, 50}, {21, 50}}) {
            EXPECT_EQ(TrapValue(static_cast<std::uint16_t>(kind)), value) << kind;
        }
        // The byte takes the floor number from 36 on and is 1 below that. Number 36 on floor 35
        // gives 36, while number 35 on floor 36 gives 1.
        EXPECT_EQ(Mem().U8(DungeonStateAt(game::DungeonStateRecord::kFloorByte450.Offset())), floor >= 36 ? floor : 1);
        // The same patch functions are called with the expected arguments to describe the writes,
        // so the test needs no copy of their bytes.
        ExpectWritten([] {
            game::PatchChr27525(382, 365, 369);
            game::PatchChr27A9ELevel1({362});
        });
    }
}

// Runs the status step alone and looks at the statuses the hack has prepared, not at the game's
// memory. The next test follows them into the game.
TEST_F(WashletTest, DropsOfTypes181To183AreDrawnAnewEachTurn) {
    Play(5);
    const std::vector<int> draws[] = {{0, 3, 4}, {4, 2, 0}};
    for (const std::vector<int>& turn : draws) {
        SCOPED_TRACE(turn[0]);
        RunDrawing(turn, &hack::VeyraHack::Cds3MonsterStatus);
        // Three draws are given and none may be left, so at least one is taken for each of the
        // three types.
        EXPECT_EQ(drawsLeft, 0u);
        const auto& statuses = Hack().monsterStatus.Statuses();
        const int types[] = {181, 182, 183};
        const std::uint8_t rates[] = {3, 64, 3};
        for (std::size_t k = 0; k < 3; ++k) {
            // The iterator is dereferenced right below, so a missing type has to end the test
            // here.
            const auto found = statuses.find(game::Monster(types[k]));
            ASSERT_NE(found, statuses.end()) << types[k];
            // Draws 0 to 2 give 84 and higher ones 85. The first turn, {0, 3, 4}, therefore yields
            // 84, 85, 85, and the second, {4, 2, 0}, yields 85, 84, 84, so each type changes
            // between the turns or is drawn on its own.
            EXPECT_EQ(found->second.Status()[Status::kDropItem], turn[k] < 3 ? 84 : 85) << types[k];
            EXPECT_EQ(found->second.Status()[Status::kDropRate], rates[k]) << types[k];
        }
    }
}

TEST_F(WashletTest, DropsInTheGameAfterTheFloorStartAndANewTurn) {
    Play(5);
    for (const int type : {286, 287, 288}) {
        // The untouched game has a drop for these types. Without this check the zeros below could
        // be the game's own values and would prove nothing about the floor start.
        ASSERT_NE(PristineStatus(game::Monster(type)).Status()[Status::kDropItem], 0) << type;
    }
    StartOn(5);
    for (const int type : {286, 287, 288}) {
        const game::MonsterStatusBuffer inGame = InGame(game::Monster(type));
        EXPECT_EQ(game::ConstMonsterStatusView(inGame)[Status::kDropItem], 0) << type;
        EXPECT_EQ(game::ConstMonsterStatusView(inGame)[Status::kDropRate], 0) << type;
    }
    // Every draw the same: each type's drop is the list's entry at that draw.
    std::uint16_t turns = 11;
    for (const auto& [draw, item] : {std::pair{2, 84}, {3, 85}, {0, 84}}) {
        SCOPED_TRACE(draw);
        // A turn change may draw for other rules as well. With 32 equal values the three drops get
        // the same result wherever their draws fall in the sequence.
        NewTurn(turns++, std::vector<int>(32, draw));
        for (const auto& [type, rate] : {std::pair{181, 3}, {182, 64}, {183, 3}}) {
            const game::MonsterStatusBuffer inGame = InGame(game::Monster(type));
            EXPECT_EQ(game::ConstMonsterStatusView(inGame)[Status::kDropItem], item) << type;
            EXPECT_EQ(game::ConstMonsterStatusView(inGame)[Status::kDropRate], rate) << type;
        }
    }
}

// --- Set-up.

TEST_F(WashletTest, CustomItemsSynthesisRowsAndTheStartingJar) {
    auto& hack = Play(5);
    std::vector<std::uint16_t> kinds;
    for (const auto& entry : hack.OriginalItems()) kinds.push_back(entry.itemKind);
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{111, 29, 358, 379, 382}));
    ASSERT_EQ(hack.TokushuGouseiRows().size(), 5u);
    // The blessed mark is part of the material number, so this row matches a blessed 160 and not a
    // plain one. The synthesis test below tries both.
    EXPECT_EQ(hack.TokushuGouseiRows()[4].material, 160 | game::TokushuGouseiRow::kMaterialBlessed);

    // The first number is the room left in the inventory: 20 here, and 0 further down for the full
    // one.
    PrepareInventory(game, [&] { Tick(); }, 20, 0);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const auto given = InventoryRecordsFrom(game, 0);
    ASSERT_EQ(given.size(), 1u);
    const game::ConstObjView jar(given[0]);
    EXPECT_EQ(jar[ItemRecord::kKind], 399);
    EXPECT_EQ(jar[ItemRecord::kNumber], 5);
    EXPECT_EQ(jar[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
    // A full inventory takes nothing, and the answer stays 1.
    PrepareInventory(game, [&] { Tick(); }, 0, 0);
    EXPECT_EQ(RunAddHaveItem(), 1);
    EXPECT_TRUE(InventoryRecordsFrom(game, 0).empty());
}

// A play time of 900000 is far beyond the 324000 after which WashletSimple kills the hero. Here
// the dead mark, cleared beforehand, must still be 0 after the tick.
TEST_F(WashletTest, NoPlayTimeLimit) {
    Play(5);
    SetHero(game::CharaRecord::kDeadMark, 0);
    game.SetWorkArea(game::GameWorkArea::kPlayTime, 900000);
    DriverTick();
    EXPECT_EQ(Hero(game::CharaRecord::kDeadMark), 0);
}

// A base and a material combined by a synthesis monster or in a synthesis pot, then the base's seals at work.
class WashletSynthesisTest : public SynthesisMonsterTest<WashletTest> {
protected:
    enum class Where : std::uint8_t { kMonster, kPot };
    static constexpr std::uint32_t kPot = 330;
};

// Joins two steps: the synthesis puts the material's seal on the base, and the seal rules then
// work on that base in a later pass. What is compared is the end state, not the seal first added.
TEST_F(WashletSynthesisTest, MaterialsSealTheBaseAndItsSealsTransformIt) {
    struct Case {
        const char* name;
        Where where;
        std::uint16_t base, material;
        std::uint8_t materialFlags;
        std::uint16_t kindAfter;
        Seals sealsAfter;
    };
    // 399 leads to the same kinds as seal 50, 31 for a weapon and 66 for a shield. 208 and 217 end
    // with the three free slots filled, because their seal transforms, whereas 226 adds a single
    // seal that stays as it is. 160 adds its seal just when it is blessed and in a pot.
    const Case cases[] = {
        {"399 into a weapon", Where::kMonster, kWeapon, 399, 0, 31, {}},
        {"399 into a shield", Where::kPot, kShield, 399, 0, 66, {}},
        {"208 into a weapon", Where::kMonster, kWeapon, 208, 0, kWeapon, {kOwnSeal, 37, 37, 37}},
        {"208 into a shield", Where::kPot, kShield, 208, 0, kShield, {kOwnSeal, 81, 81, 81}},
        {"217 into a shield", Where::kMonster, kShield, 217, 0, kShield, {kOwnSeal, 66, 66, 66}},
        {"226 into a weapon", Where::kPot, kWeapon, 226, 0, kWeapon, {kOwnSeal, 19}},
        {"226 into a shield", Where::kMonster, kShield, 226, 0, kShield, {kOwnSeal, 66}},
        {"blessed 160 in a pot", Where::kPot, kShield, 160, ItemRecord::kFlagBlessed, kShield, {kOwnSeal, 61}},
        {"plain 160 in a pot", Where::kPot, kWeapon, 160, 0, kWeapon, {kOwnSeal}},
        {"blessed 160 held by a monster", Where::kMonster, kWeapon, 160, ItemRecord::kFlagBlessed, kWeapon,
         {kOwnSeal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(5);
        ClearRecord(kPot);
        const auto items = c.where == Where::kPot ? InPot(c.base, c.material, kPot) : Hold(c.base, c.material);
        // The first address returned is the base and the second the material. The flags go on the
        // material, since its blessing is what the 160 rows depend on.
        Mem().Set(items[1] + ItemRecord::kFlags, c.materialFlags);
        // The pot lies after the base: its seals work on the next tick.
        Pass();
        Pass();
        EXPECT_EQ(Mem().U16(items[0] + ItemRecord::kKind.Offset()), c.kindAfter);
        if (c.kindAfter == c.base) {
            EXPECT_EQ(StateAt(items[0]).seals, c.sealsAfter);
        }
    }
}

// --- WashletSimple.

TEST_F(WashletSimpleTest, TheHeroDiesOncePlayTimePasses324000AtAnyFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t playTime;
        bool killed;
    };
    // The limit itself is still allowed: 324000 leaves the hero alive and 324001 kills. The row on
    // floor 60 has the same result as the one on floor 5.
    for (const Case c : {Case{5, 324000, false}, Case{5, 324001, true}, Case{60, 324001, true}}) {
        SCOPED_TRACE(testing::Message() << c.floor << " at " << c.playTime);
        Play(c.floor);
        // Starts from a cleared mark, so a value other than 0 after the tick comes from the rule.
        SetHero(game::CharaRecord::kDeadMark, 0);
        game.SetWorkArea(game::GameWorkArea::kPlayTime, c.playTime);
        DriverTick();
        EXPECT_EQ(Hero(game::CharaRecord::kDeadMark) != 0, c.killed);
        EXPECT_EQ(RecordWritten(game::ObjTable::kHeroRecord), c.killed);
    }
}

TEST_F(WashletSimpleTest, PotsOf390TakeADrawnNumberAndShopJarsTenAtTheFloorStart) {
    // The item is placed with number 3, so a jar that ends with 3 missed the rule.
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint16_t floor, turns;
        std::uint8_t place;
        std::vector<int> draws;
        std::int32_t number;
        // The floor number when it differs from the current floor.
        std::uint16_t floorNumber = 0;
    };
    constexpr std::uint8_t kShop = ItemRecord::kPlaceState80;
    constexpr std::uint8_t kFloor = ItemRecord::kPlaceState16;
    // A jar gets 10 when four things hold at once: it is in a shop, the current floor is above 75,
    // the floor has just started and the draw is below 192. Each jar row that ends at 3 breaks one
    // of them. The two rows with a floor number of their own show that the current floor decides:
    // 76 with number 70 still gives 10, and 75 with number 80 does not.
    const Case cases[] = {
        {"390 draw 0", 390, 5, 10, kFloor, {0}, 0},
        {"390 draw 5", 390, 5, 10, kFloor, {5}, 2},
        {"jar in a shop on 76 at the start", 399, 76, 1, kShop, {191}, 10},
        {"jar, the draw at the odds", 399, 76, 1, kShop, {192}, 3},
        {"jar on 75", 399, 75, 1, kShop, {0}, 3},
        {"jar on 76 of floor number 70", 399, 76, 1, kShop, {0}, 10, 70},
        {"jar on 75 of floor number 80", 399, 75, 1, kShop, {0}, 3, 80},
        {"jar on the floor", 399, 80, 1, kFloor, {0}, 3},
        {"jar later on the floor", 399, 80, 10, kShop, {0}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.floor, c.turns);
        // 0 means that the case does not set a floor number of its own.
        if (c.floorNumber != 0) {
            Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), c.floorNumber);
        }
        // Later on the floor: the driver has noted it.
        if (c.turns > 1) DriverTick();
        PlaceItem(c.kind, 3).PlaceState(c.place);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
    }
    // Stamped items are left alone.
    Play(5);
    PlaceKnownItem(390, 3);
    Pass({0});
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 3);
}

// Uses a seal and a kind that Washlet would change: seal 50 would turn weapon 3 into 31, and a
// fresh 12 would become 2. Here both stay.
TEST_F(WashletSimpleTest, NoSealRulesNoFreshKinds) {
    Play(5);
    PlaceSealed(3, 4, {50});
    Pass();
    EXPECT_EQ(Kind(), 3);
    PlaceItem(12);
    Pass();
    EXPECT_EQ(Kind(), 12);
}

TEST_F(WashletSimpleTest, ItsMapRowsOnEveryFloor) {
    // One multiple of four and one other floor. Washlet lays these out differently, while here the
    // same columns are expected on both.
    for (const std::uint16_t floor : {4, 5}) {
        SCOPED_TRACE(floor);
        const auto [section4, section3] = RowsBeforeStartOn(floor);
        EXPECT_EQ(Section4Rows(), WithColumns(WithColumns(WithColumns(section4, {{4, 4}}, 20), {{7, 7}}, 12),
                                              {{14, 15}}, 8));
        EXPECT_EQ(Section3Rows(), WithColumns(section3, {{6, 9}}, 0));
        EXPECT_EQ(Section9Variant(), 35);
    }
}

TEST_F(WashletSimpleTest, SlotsSwitchedOffAndItsOwnDrop) {
    auto& hack = Play(5);
    EXPECT_TRUE(hack.TokushuGouseiRows().empty());
    EXPECT_EQ(hack.OriginalItems().size(), 5u);
    for (const auto step : {&hack::VeyraHack::Cds1Trap, &hack::VeyraHack::Cds1MonsterSetting,
                            &hack::VeyraHack::Cds1MonsterAttack}) {
        // Each step is run by itself and returns what it wrote, so an empty result means that the
        // slot does nothing.
        EXPECT_TRUE(Run(step).empty());
    }
    // Empties what the selection may have prepared, so the entries found afterwards come from the
    // steps run below.
    hack.monsterStatus.Clear();
    Run(&hack::VeyraHack::Cds3MonsterStatus);
    EXPECT_TRUE(hack.monsterStatus.Statuses().empty());
    Run(&hack::VeyraHack::Cds1MonsterStatus);
    // Exactly one entry is required, which also makes the use of begin() below valid.
    ASSERT_EQ(hack.monsterStatus.Statuses().size(), 1u);
    const auto& status = hack.monsterStatus.Statuses().begin()->second;
    EXPECT_EQ(hack.monsterStatus.Statuses().begin()->first, game::Monster(295));
    EXPECT_EQ(status.Status()[Status::kDropItem], 371);
    EXPECT_EQ(status.Status()[Status::kDropRate], 32);

    // In the game after a floor start and a new turn: 295's drop alone, Washlet's drops left as they were.
    StartOn(5);
    NewTurn(11, std::vector<int>(32, 3));
    const game::MonsterStatusBuffer inGame = InGame(game::Monster(295));
    EXPECT_EQ(game::ConstMonsterStatusView(inGame)[Status::kDropItem], 371);
    EXPECT_EQ(game::ConstMonsterStatusView(inGame)[Status::kDropRate], 32);
    for (const int type : {181, 182, 183, 286, 287, 288}) {
        // The whole record is compared with the untouched one. In Washlet a draw of 3 would give
        // types 181 to 183 drop 85 and the floor start would clear the drops of 286 to 288, so
        // either rule leaking in would show here.
        EXPECT_EQ(InGame(game::Monster(type)), PristineStatus(game::Monster(type)).statusRecord) << type;
    }
}

}  // namespace
}  // namespace sim
