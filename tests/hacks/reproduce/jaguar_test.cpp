// Jaguar and Jaguar2 selected as the menu selects them and run through the
// real driver and per-object pass against the simulated game: the hero's HP
// limit, Jaguar's item rules and tables, Jaguar2's floor-start script bytes
// and item-category weights.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hacks/monster/written_pop_rows.h"
#include "jaguar_fixture.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;

// Drives the hero's record directly: each test puts values into it, runs a pass and reads it back.
// HeroWritten is asked after one more pass on values that already fit, because a rule that holds a
// value must not write it again.
class JaguarHero : public sim::JaguarTest {
protected:
    void SetHeroHp(std::uint16_t hp, std::uint16_t maxHp) {
        SetHeroU16(CharaRecord::kHp.Offset(), hp);
        SetHeroU16(CharaRecord::kMaxHp.Offset(), maxHp);
    }
    std::uint16_t Hp() { return HeroU16(CharaRecord::kHp.Offset()); }
    std::uint16_t MaxHp() { return HeroU16(CharaRecord::kMaxHp.Offset()); }
    bool HeroWritten() { return RecordWritten(game::ObjTable::kHeroRecord); }
};

TEST_F(JaguarHero, MaximumHpLoweredTo500WithTheHp) {
    struct Case {
        std::uint16_t hp, maxHp;
        std::uint16_t wantedHp, wantedMaxHp;
    };
    // 600/620 has both values over the limit, so both come down to 500. 300/620 loses only its
    // maximum, since 300 HP is below the limit. 400/500 sits exactly on the limit and 120/200
    // under it, and both stay: 500 is a ceiling here, not a value to set.
    const Case cases[] = {{600, 620, 500, 500}, {300, 620, 300, 500}, {400, 500, 400, 500}, {120, 200, 120, 200}};
    Play(5);
    DriverTick();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.maxHp));
        SetHeroHp(c.hp, c.maxHp);
        Pass();
        EXPECT_EQ(Hp(), c.wantedHp);
        EXPECT_EQ(MaxHp(), c.wantedMaxHp);
        Pass();
        EXPECT_FALSE(HeroWritten());
    }
}

// Full 500 / 500 at the adventure's start, even from below; later on floor 1
// and on other floors a lower maximum stays.
TEST_F(JaguarHero, FloorOneAtItsStartSetsFullHp) {
    Play(5);
    SetHeroHp(100, 300);
    StartFloor(1);
    EXPECT_EQ(Hp(), 500);
    EXPECT_EQ(MaxHp(), 500);

    // The floor start has just overwritten the hero, so the low values go in again. Both are under
    // 500, so the limit cannot touch them and any change would come from the floor-start rule.
    SetHeroHp(100, 300);
    NewTurn(11);
    EXPECT_EQ(Hp(), 100);
    EXPECT_EQ(MaxHp(), 300);

    // A floor start again, but not of floor 1: 100/300 carries over, so the fill depends on the
    // floor number as well as on the start.
    StartFloor(2);
    EXPECT_EQ(Hp(), 100);
    EXPECT_EQ(MaxHp(), 300);
}

// Only the low byte at +405; its high byte stays.
TEST_F(JaguarHero, Byte405HeldAt255) {
    Play(5);
    DriverTick();
    // The two bytes differ from each other and from the result, so 0x1234 becoming 0x12FF shows
    // that only the low byte is written. Storing a whole word of 255 would lose the 0x12.
    SetHeroU16(CharaRecord::kWord405.Offset(), 0x1234);
    Pass();
    EXPECT_EQ(HeroU16(CharaRecord::kWord405.Offset()), 0x12FF);
    Pass();
    EXPECT_FALSE(HeroWritten());
}

TEST_F(JaguarHero, Jaguar2SharesTheLimits) {
    // The fixture's own hack is Jaguar, so Jaguar2 is selected by name here.
    SelectIn<hacks::VeyraHackJaguar2>(sim::NightmareMPTablesUndrawnBlock(), 5);
    DriverTick();
    SetHeroHp(600, 620);
    SetHeroU16(CharaRecord::kWord405.Offset(), 0);
    Pass();
    EXPECT_EQ(Hp(), 500);
    EXPECT_EQ(MaxHp(), 500);
    EXPECT_EQ(HeroU16(CharaRecord::kWord405.Offset()), 0x00FF);
}

class JaguarItems : public sim::JaguarTest {
protected:
    // Clearing the record first keeps nothing of the item an earlier case left there, so the pass
    // meets this one as new, unlike an item from PlaceKnownItem.
    void CarryNewItem(std::uint32_t index, std::uint16_t kind) {
        ClearRecord(index);
        game.Item(index).Kind(kind).At(4, 4).PlaceState(ItemRecord::kPlaceState16);
    }
    // Reads a counter in the floor-state record that goes up with the change. It keeps its value
    // between floors, so a test sets it to 0 before the floor start it measures.
    std::uint8_t ChangedAtFloorStart() {
        return Mem().U8(game.Record(kFloorStateRecord) + game::FloorStateRecord::kCounter.Offset());
    }
    // Returns every slot, not just the used ones, so a comparison also proves that the freed slots
    // at the end are 0.
    std::vector<std::uint8_t> Seals() {
        return Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), game::kSealSlotCount);
    }
};

// The first new carried item; an item carried before stays.
TEST_F(JaguarItems, OneCarriedItemBecomesRevivalGrassOnEvery20thFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t newKind;
    };
    Play(5);
    // 40 and 20 are multiples of 20. 30 rules out a rule for every 10th floor, and 41 is one past
    // a match.
    for (const Case c : {Case{40, 162}, Case{30, 160}, Case{20, 162}, Case{41, 160}}) {
        SCOPED_TRACE(c.floor);
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kCounter, 0);
        PlaceKnownItem(157);
        CarryNewItem(kRecord + 1, 160);
        CarryNewItem(kRecord + 2, 160);
        StartFloor(c.floor);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 157);
        EXPECT_EQ(ItemValue(ItemRecord::kKind, kRecord + 1), c.newKind);
        EXPECT_EQ(ItemValue(ItemRecord::kKind, kRecord + 2), 160);
        EXPECT_EQ(ChangedAtFloorStart(), c.newKind == 162 ? 1 : 0);
    }
    // Later on the floor a new carried item stays what it is.
    Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kCounter, 0);
    // 60 is a multiple of 20, so the floor qualifies; the item below comes only after its start,
    // which leaves the timing as the one reason it keeps kind 160.
    StartFloor(60);
    CarryNewItem(kRecord + 3, 160);
    NewTurn(5);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kRecord + 3), 160);
}

// Seal 83 first, then seal 82 in the next pass; other seals and weapons stay.
TEST_F(JaguarItems, ShieldsLoseBothGrassSealsOneIdAPass) {
    Play(5);
    DriverTick();
    PlaceKnownItem(45).Set(ItemRecord::kSealCapacity, 5);
    // Seal 83 stands twice and apart. The first pass takes out both copies and closes the gaps,
    // leaving 5, 82 and a count of 2; the second takes 82 and leaves 5 alone. A pass is thus
    // limited to one id, not to one slot.
    SetSeals({83, 5, 82, 83});
    Pass();
    EXPECT_EQ(Seals(), (std::vector<std::uint8_t>{5, 82, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ItemValue(ItemRecord::kSealCount), 2);
    Pass();
    EXPECT_EQ(Seals(), (std::vector<std::uint8_t>{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ItemValue(ItemRecord::kSealCount), 1);
    Pass();
    EXPECT_FALSE(RecordWritten());

    // Kind 2 is a weapon with the same two seals, so only the kind of item can explain why they
    // stay.
    PlaceKnownItem(2).Set(ItemRecord::kSealCapacity, 5);
    SetSeals({83, 82});
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kSealCount), 2);
    EXPECT_FALSE(RecordWritten());
}

constexpr std::size_t kJaguarMonsterRows = 10;
constexpr std::size_t kJaguarTrapRows = 20;
constexpr std::uint8_t kJaguarUnlistedFloor = 150;
constexpr int kJaguarListRows = 10;
constexpr std::uint16_t kJaguarFillerKind = 1000;
constexpr int kJaguarPopTypeWithoutList = 13;

// Land mines beside trap kind 17, and the three kinds the item tables trade
// for 回復の壺 beside two they keep.
sim::DungeonBlockSpec JaguarPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.traps = {{1, 99, 5, 30}, {1, 99, 6, 31}, {1, 99, 7, 17}};
    // Pads the list to its full row count with rows that start at floor 150 and so appear on none
    // of the floors tested.
    spec.traps.resize(kJaguarTrapRows, {kJaguarUnlistedFloor, 1, 1, 1});
    // Pairs are weight, then kind, keyed by list. List 15 holds both 373 and 392, so the trade has
    // to cope with a list that already has the pot.
    const std::map<int, std::vector<sim::PopEntrySpec>> own = {
        {0, {{10, 98}, {20, 5}}}, {6, {{30, 170}}}, {15, {{40, 373}, {50, 392}}}};
    sim::AddPaddedItemLists(spec, own, kJaguarListRows, kJaguarListRows, kJaguarFillerKind);
    return spec;
}

class JaguarPop : public sim::WrittenPopRows<sim::JaguarTest, kJaguarMonsterRows, kJaguarTrapRows> {
protected:
    void PlayOwn() { SelectIn<hacks::VeyraHackJaguar>(JaguarPopBlock(), 5); }
};

TEST_F(JaguarPop, LandMinesOnlyFromFloor6) {
    PlayOwn();
    StartFloor(5);
    // Kinds 30 and 31 are the land mines. They are missing on floor 5 and back on floor 6 with
    // their weights of 5 and 6, while kind 17 keeps 7 on both.
    EXPECT_EQ(TrapsOn(5), (sim::PopWeights{{{17, 0}, 7}}));
    StartFloor(6);
    EXPECT_EQ(TrapsOn(6), (sim::PopWeights{{{30, 0}, 5}, {{31, 0}, 6}, {{17, 0}, 7}}));
}

TEST_F(JaguarPop, ThreeKindsBecomeRecoveryPots) {
    PlayOwn();
    StartFloor(7);
    using PerList = std::map<int, std::uint32_t>;
    // Each traded kind hands its weight to 392: 10 from kind 98, 30 from kind 170, and in list 15
    // the 40 of kind 373 on top of the pot's own 50, which makes 90.
    EXPECT_EQ(ItemWeights(392, kJaguarPopTypeWithoutList), (PerList{{0, 10}, {6, 30}, {15, 90}}));
    for (const std::uint16_t kind : {98, 170, 373}) {
        EXPECT_EQ(ItemWeights(kind, kJaguarPopTypeWithoutList), PerList{}) << kind;
    }
    EXPECT_EQ(ItemWeights(5, kJaguarPopTypeWithoutList), (PerList{{0, 20}}));
}

class Jaguar2Floor : public sim::Jaguar2Test {
protected:
    // Collects scattered bytes in the order of the offsets, so each expected vector must list its
    // values in that same order.
    std::vector<std::uint8_t> BytesAt(const std::vector<std::uint32_t>& offsets) {
        std::vector<std::uint8_t> bytes;
        for (const std::uint32_t offset : offsets) bytes.push_back(Mem().U8(Block() + offset));
        return bytes;
    }
    std::uint8_t PristineByte(std::uint32_t offset) { return Pristine(offset, 1)[0]; }
};

TEST_F(Jaguar2Floor, TrapBytesByTheFloorNumbersTens) {
    const std::vector<std::uint32_t> sites{0x8AADD, 0x8AC3A, 0x8CA63, 0x8CB2D, 0x8CB46,
                                           0x8DC26, 0x8E32E, 0x8B666, 0x8B66B};
    struct Case {
        std::uint16_t floor;
        std::vector<std::uint8_t> bytes;
    };
    // Floor 9 has no tens and shows the base values. Every other floor adds ten times its tens
    // digit, except at the sites holding 0 and 3: on floor 47 the first byte is 13 + 40 = 53 and
    // the last 2 + 40 = 42. 90 and 99 share a digit and so their bytes. Going from 47 down to 9
    // shows that the bytes are worked out from the floor, not added to what is there.
    const Case cases[] = {
        {47, {53, 70, 49, 45, 0, 49, 70, 3, 42}},
        {9, {13, 30, 9, 5, 0, 9, 30, 3, 2}},
        {90, {103, 120, 99, 95, 0, 99, 120, 3, 92}},
        {99, {103, 120, 99, 95, 0, 99, 120, 3, 92}},
    };
    Play(5);
    const std::uint32_t field = game::TrapData::Pristine(17)->record.Value() + 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        EXPECT_EQ(BytesAt(sites), c.bytes);
        EXPECT_EQ(Mem().U16(Block() + field), 100);
    }
}

TEST_F(Jaguar2Floor, MonsterAttackBytesByFloor) {
    const std::vector<std::uint32_t> fixed{0x39ACE, 0x39AE6, 0x39AF4, 0x39AD2, 0x39AEA, 0x2E206,
                                           0x2E207, 0x2E208, 0x2E209, 0x26199, 0x261B0, 0x261BD};
    const std::vector<std::uint8_t> fixedBytes{70, 70, 70, 10, 10, 0x70, 0x02, 0x00, 0x69, 10, 20, 30};
    const std::vector<std::uint32_t> byFloor{0x39AF8, 0x83021, 0x3907B};
    // Offsets close to the written ones that must still hold their original bytes on every floor
    // tested.
    const std::vector<std::uint32_t> kept{0x83029, 0x39061, 0x39073};
    struct Case {
        std::uint16_t floor;
        std::vector<std::uint8_t> bytes;
    };
    // The floors stand in pairs on both sides of each step: the second byte rises at 25 and again
    // at 87, the first at 68, the third at 87.
    const Case cases[] = {
        {1, {10, 20, 40}},  {24, {10, 20, 40}}, {25, {10, 30, 40}}, {67, {10, 30, 40}},
        {68, {20, 30, 40}}, {86, {20, 30, 40}}, {87, {20, 50, 50}}, {99, {20, 50, 50}},
    };
    Play(5);
    std::vector<std::uint8_t> pristine;
    for (const std::uint32_t offset : kept) pristine.push_back(PristineByte(offset));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        EXPECT_EQ(BytesAt(fixed), fixedBytes);
        EXPECT_EQ(BytesAt(byFloor), c.bytes);
        EXPECT_EQ(BytesAt(kept), pristine);
    }
}

class Jaguar2Weights : public sim::Jaguar2Test {
protected:
    using Rows = std::vector<std::vector<std::uint16_t>>;
    Rows WeightRows() { return sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15); }
    static Rows Each(const std::vector<std::uint16_t>& row, std::size_t count) { return Rows(count, row); }
};

TEST_F(Jaguar2Weights, GrassOnlyAtTheFirstTurnsOfEvery10thFloor) {
    const std::vector<std::uint16_t> grass{0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<std::uint16_t> normal{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0};
    Play(5);
    StartFloor(30);
    NewTurn(1);
    const std::size_t rows = WeightRows().size();
    // With no rows, the comparisons below would match empty lists and pass without checking
    // anything.
    ASSERT_GT(rows, 0U);
    EXPECT_EQ(WeightRows(), Each(grass, rows));
    // Same floor, one turn later: the normal weights must be written back, or the floor would go
    // on giving only grass.
    NewTurn(2);
    EXPECT_EQ(WeightRows(), Each(normal, rows));
    // Turn 1 again, but 31 is not a multiple of 10, so the turn alone does not bring the grass
    // row.
    StartFloor(31);
    NewTurn(1);
    EXPECT_EQ(WeightRows(), Each(normal, rows));
    // Weights the game holds already are not written again.
    EXPECT_EQ(NewTurn(2), std::vector<Write>{});
}

}  // namespace
