// VarietyMix against the simulated game through the driver: its synthesis
// rows in a Perikan's hands and in the synthesis pot, the pot's slots, the
// two seal recipes, the changed Perikans' speeds and the Perikan bands of
// dungeon type 16.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/reproduce/nightmare_mp_fixture.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "variety_mix_fixture.h"
#include "../monster/written_pop_rows.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::TokushuGouseiRow;
using Seals = std::array<std::uint16_t, 3>;
// The expected result when DiffersFrom finds nothing. Comparing lists rather than whole buffers
// makes a failure print the offset and both bytes of each difference.
const std::vector<std::array<int, 3>> kSame;

TEST_F(VarietyMixTest, SeventyRowsWithTheTellingOnesInTheirPlaces) {
    struct Telling {
        std::size_t row;  // from 1
        std::uint32_t flags;
        std::uint16_t material;
        Seals weapon;
        Seals shield;
    };
    // Seal lists shorter than three are filled up with zeros, so {50} means 50, 0, 0. The
    // container cases below show what the low flags do: row 27 with 0x1 works only in the hands,
    // row 34 with 0x2 only in the pot. Rows 68 to 70 share material 566 and differ in 0x10, 0x20
    // and 0x40, which separate the amounts.
    const Telling telling[] = {
        {1, 0x3, 40, {}, {80}},           {8, 0x3, 98, {39, 39, 39}, {83, 83, 83}},
        {20, 0x3, 95, {50}, {92}},        {22, 0x3, 95, {52}, {}},
        {26, 0x3, 105, {29}, {}},         {27, 0x1, 175, {46}, {89}},
        {34, 0x2, 160, {7}, {61}},        {35, 0x1, 168, {8}, {}},
        {45, 0x5, 215, {153}, {153}},     {60, 0x1, 400, {13}, {69}},
        {61, 0x3, 129, {17}, {}},         {65, 0x2, 154, {37, 51}, {81, 93}},
        {67, 0x3, 569, {45}, {84}},       {68, 0x13, 566, {13}, {69}},
        {69, 0x23, 566, {52}, {94}},      {70, 0x43, 566, {12}, {63}},
    };
    Hack& hack = Play();
    const game::TokushuGouseiRows& rows = hack.TokushuGouseiRows();
    // Has to stop the test on failure, since the loop indexes up to row 70.
    ASSERT_EQ(rows.size(), 70u);
    for (const Telling& t : telling) {
        SCOPED_TRACE(t.row);
        // The table above counts rows from 1, the vector from 0.
        const TokushuGouseiRow& row = rows[t.row - 1];
        EXPECT_EQ(row.flags, t.flags);
        EXPECT_EQ(row.material, t.material);
        EXPECT_EQ(row.weaponSeals, t.weapon);
        EXPECT_EQ(row.shieldSeals, t.shield);
    }
    EXPECT_TRUE(hack.TokushuGouseiEntries().empty());
}

// Which container a case synthesizes in.
enum class Container { kPerikan, kPot };
// One synthesis of two items. An `after` of Unchanged() stands for a pair that must not combine,
// and then the material has to survive too.
struct RowCase {
    Container container;
    std::uint16_t base;
    std::uint16_t material;
    std::int32_t amount;  // the material's number
    SealState after;      // the base's; the material is used up unless the base is unchanged
};

TEST_F(VarietyMixTest, RowsInTheHandsAndInThePot) {
    constexpr std::uint16_t kHyappatsu = 95;
    constexpr std::uint16_t kBlankScroll = 215;
    constexpr std::uint16_t kSleepGrass = 175;
    constexpr std::uint16_t kDragonGrass = 160;
    constexpr std::uint16_t kGitan = 566;
    // The amounts lie on both sides of a limit: 4999 gives a weapon seal 13, 5000 gives it 52. At
    // 10000 a shield gets 63, the shield seal of row 70.
    const RowCase cases[] = {
        // The first row of 百発百中 for both classes; its second row never applies.
        {Container::kPerikan, kShield, kHyappatsu, 0, {kCapacity, {kOwnSeal, 92}}},
        {Container::kPerikan, kWeapon, kHyappatsu, 0, {kCapacity, {kOwnSeal, 50}}},
        {Container::kPot, kWeapon, kHyappatsu, 0, {kCapacity, {kOwnSeal, 50}}},
        // 白紙 raises the capacity in the hands, and is no material in the pot.
        {Container::kPerikan, kWeapon, kBlankScroll, 0, {kCapacity + 1, {kOwnSeal}}},
        {Container::kPot, kWeapon, kBlankScroll, 0, Unchanged()},
        // A row of the hands only, and one of the pot only.
        {Container::kPerikan, kShield, kSleepGrass, 0, {kCapacity, {kOwnSeal, 89}}},
        {Container::kPot, kShield, kSleepGrass, 0, Unchanged()},
        {Container::kPot, kWeapon, kDragonGrass, 0, {kCapacity, {kOwnSeal, 7}}},
        {Container::kPerikan, kWeapon, kDragonGrass, 0, Unchanged()},
        // Gitan by its amount.
        {Container::kPerikan, kWeapon, kGitan, 4999, {kCapacity, {kOwnSeal, 13}}},
        {Container::kPerikan, kWeapon, kGitan, 5000, {kCapacity, {kOwnSeal, 52}}},
        {Container::kPot, kShield, kGitan, 10000, {kCapacity, {kOwnSeal, 63}}},
    };
    Play();
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.container == Container::kPot ? "pot: " : "Perikan: ") << c.base
                                        << " with " << c.material << " of " << c.amount);
        // Both helpers return the base first and the material second, so the checks below need not
        // know the container.
        const std::array<game::GameAddress, 2> items =
            c.container == Container::kPot ? InPot(c.base, c.material) : Hold(c.base, c.material);
        // Set after placing and before the tick, because the tick picks the row by this number.
        Mem().Set(items[1] + ItemRecord::kNumber, c.amount);
        DriverTick();
        EXPECT_EQ(StateAt(items[0]), c.after);
        // Ties the two outcomes together: a changed base must have used up its material, and an
        // unchanged base must not have.
        EXPECT_EQ(Freed(items[1]), !(c.after == Unchanged()));
    }
}

TEST_F(VarietyMixTest, AFullBaseReadAsSixteenSlotsKeepsTheBytesBehindThem) {
    constexpr std::uint16_t kHyappatsu = 95;
    constexpr std::uint16_t kBlankScroll = 215;
    constexpr std::size_t kBehindSeals = ItemRecord::kSealIds.Offset() + game::kSealSlotCount;
    Play();
    // The two materials act on different fields: the first adds a seal, the second raises the
    // capacity. A full base has to withstand both.
    for (const std::uint16_t material : {kHyappatsu, kBlankScroll}) {
        SCOPED_TRACE(material);
        const std::array<game::GameAddress, 2> items = Hold(kWeapon, material);
        // All sixteen slots are taken, so there is no free slot for another seal, while the
        // capacity of 200 set next claims that there is plenty of room.
        Mem().SetBytes(items[0] + ItemRecord::kSealIds.Offset(), std::vector<std::uint8_t>(16, kOwnSeal));
        Mem().Set(items[0] + ItemRecord::kSealCapacity, 200);
        Mem().Set(items[0] + ItemRecord::kSealCount, 40);
        // Taken after the setup, so that only what the tick does can make a difference.
        const std::vector<std::uint8_t> behind = Mem().Bytes(items[0] + kBehindSeals, 32);
        DriverTick();
        EXPECT_EQ(Mem().Bytes(items[0] + kBehindSeals, 32), behind);
        // Compared with "at most" because the test only demands that the capacity does not grow:
        // the blank scroll must not make it 201.
        EXPECT_LE(Mem().Get(items[0] + ItemRecord::kSealCapacity), 200);
    }
}

TEST_F(VarietyMixTest, ThreeSeals50Or92MakeTheSpecialWeaponOrShield) {
    struct RecipeCase {
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        std::uint16_t becomes;
        std::vector<std::uint8_t> sealsAfter;
    };
    // The three seals need not be adjacent: 50, 3, 50, 50 makes kind 6, and the 3 is lost with
    // them. Two are too few, even beside an 11. Each seal works for its own class only, 50 for the
    // weapon and 92 for the shield, so the swapped pairs stay as they are.
    const RecipeCase cases[] = {
        {kWeapon, {50, 3, 50, 50}, 6, {11}},
        {kWeapon, {50, 50, 11}, kWeapon, {50, 50, 11}},
        {kWeapon, {92, 92, 92}, kWeapon, {92, 92, 92}},
        {47, {92, 92, 5, 92}, 50, {62}},
        {47, {50, 50, 50}, 47, {50, 50, 50}},
    };
    Play();
    for (const RecipeCase& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceKnownItem(c.kind).Set(ItemRecord::kSealCapacity, 8);
        SetSeals(c.seals);
        // Taken once the seals are in place; otherwise the setup itself would show up as a
        // difference.
        const game::ObjRecordBuffer before = ReadRecord();
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.becomes);
        EXPECT_EQ(HeldSeals(), c.sealsAfter);
        if (c.becomes == c.kind) {
            EXPECT_EQ(DiffersFrom(before), kSame);
            continue;
        }
        EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
        // Stamped with its new kind: the next tick leaves it.
        const game::ObjRecordBuffer made = ReadRecord();
        DriverTick();
        EXPECT_EQ(DiffersFrom(made), kSame);
    }
}

TEST_F(VarietyMixTest, TheWornWeaponKeepsItsSeals) {
    Play();
    WearKinds(game, {kWeapon});
    // Both stamps are set to the item's kind so that the pass takes it for an old item. It would
    // otherwise write the stamps, and the comparison below would fail for a reason unrelated to
    // the recipe.
    game.Item(400)
        .Set(ItemRecord::kSealCapacity, 8)
        .Set(ItemRecord::kKindStamp, kWeapon)
        .Set(ItemRecord::kKindStampCopy, kWeapon);
    // The very seals that turn a weapon lying on the floor into kind 6, so only being worn can
    // hold the recipe back.
    SetSeals({50, 50, 50}, 400);
    const game::ObjRecordBuffer before = ReadRecord(400);
    DriverTick();
    EXPECT_EQ(DiffersFrom(before, 400), kSame);
}

TEST_F(VarietyMixTest, ANewSynthesisPotDrawsItsSlotsOnce) {
    Play();
    // Draw to slot count. The draws do not map evenly: 0 gives 3, 2 gives 4, 5 gives 5, and both 6
    // and 13 give 6.
    for (const auto& [draw, slots] : std::map<int, std::int32_t>{{0, 3}, {2, 4}, {5, 5}, {6, 6}, {13, 6}}) {
        SCOPED_TRACE(draw);
        PlaceItem(game::ItemKind::kSynthesisPot, 1);
        // The record before the tick becomes the expected one by changing just the number and the
        // two stamps through the view, which writes into this buffer. Any other byte the tick
        // touches then appears as a difference.
        game::ObjRecordBuffer expected = ReadRecord();
        DriverTick({draw});
        game::ObjView view(expected);
        view.Set(ItemRecord::kNumber, slots);
        view.Set(ItemRecord::kKindStamp, game::ItemKind::kSynthesisPot);
        view.Set(ItemRecord::kKindStampCopy, game::ItemKind::kSynthesisPot);
        EXPECT_EQ(DiffersFrom(expected), kSame);
        // Seen now: no second draw.
        DriverTick({0});
        // A second draw of 0 would give 3 slots, which the number would show in the cases with
        // more. For the case that already has 3, the check that nothing was written tells.
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), slots);
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(VarietyMixTest, TwoHeldPotsOfOneKindMergeEmptied) {
    constexpr std::uint16_t kPot = 388;
    Play();
    const std::array<game::GameAddress, 2> pots = Hold(kPot, kPot);
    for (std::uint32_t k = 0; k < pots.size(); ++k) {
        // The numbers are 4 and 5, so the merged pot must hold 4 + 5 = 9. Different values also
        // rule out a result that merely doubles one of them.
        Mem().Set(pots[k] + ItemRecord::kNumber, 4 + k);
        SetSeals({}, kFirstItem + k);
    }
    DriverTick();
    EXPECT_EQ(Mem().Get(pots[0] + ItemRecord::kNumber), 9);
    EXPECT_TRUE(Freed(pots[1]));
    // The holder must let go of the second item as well, or its slot would still point to a freed
    // record.
    EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kHeldItems[1]), 0u);
}

TEST_F(VarietyMixTest, ChangedPerikansMoveByTheirLevel) {
    struct SpeedCase {
        std::uint16_t species;
        std::uint16_t level;
        std::uint16_t lookSpecies;
        std::uint16_t lookLevel;
        std::uint16_t speed;
    };
    // For 123 and 66 the tested levels 1 to 4 give level + 2, so 123 at level 4 moves at 6, but at
    // level 5 the speed is 2. Species 104 goes by what it looks like: as 123 of level 3 it gets 5,
    // whatever its own level is, while looking like 66 leaves it at 2.
    const SpeedCase cases[] = {
        {123, 1, 0, 0, 3},   {123, 4, 0, 0, 6},   {66, 2, 0, 0, 4},    {66, 3, 0, 0, 5},
        {123, 5, 0, 0, 2},   {104, 1, 123, 3, 5}, {104, 2, 123, 4, 6}, {104, 2, 66, 4, 2},
        {76, 2, 0, 0, 2},
    };
    Play();
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << "/" << c.level << " looking " << c.lookSpecies);
        // Made as another species: changed since.
        PlaceMonster(c.species, c.level)
            .Set(CharaRecord::kSpeciesAtCreation, 80)
            .Set(CharaRecord::kMimicKind, c.lookSpecies)
            .Set(CharaRecord::kMimicLevel, c.lookLevel);
        game::ObjRecordBuffer expected = ReadRecord();
        DriverTick();
        game::ObjView view(expected);
        // All three speed fields must agree, so a change that updates only one of them fails here.
        for (std::size_t k = 0; k < 3; ++k) view.Set(CharaRecord::kSpeeds[k], c.speed);
        // The pass's own: the species it was made as follows the species.
        view.Set(CharaRecord::kSpeciesAtCreation, c.species);
        EXPECT_EQ(DiffersFrom(expected), kSame);
    }
    // Unchanged since it was made: as it is.
    PlaceMonster(123, 4);
    const game::ObjRecordBuffer before = ReadRecord();
    DriverTick();
    EXPECT_EQ(DiffersFrom(before), kSame);
}

// Play() runs dungeon type 15, so this covers the case without bands; VarietyMixBandsTest below
// covers the one with them.
TEST_F(VarietyMixTest, OutsideDungeonType16TheMonsterTableIsEmptyAndEnabled) {
    Hack& hack = Play();
    EXPECT_TRUE(hack.monsterPop.table.empty());
    EXPECT_TRUE(hack.monsterPop.enabled);
    EXPECT_EQ(hack.monsterPop.mode, 0u);
}

constexpr std::size_t kMonsterRows = 60;
constexpr std::uint8_t kFillerFamily = 73;
// Far above the highest floor the test visits, 99. The padding rows start here and end at 1, a
// range that holds no floor.
constexpr std::uint8_t kUnlistedFloor = 150;

class VarietyMixBandsTest
    : public WrittenPopRows<UraHakujaHackTest<hacks::VeyraHackVarietyMix>, kMonsterRows, 40> {
protected:
    // The undrawn type-16 block with a filler and Perikans of its own.
    void PlayOwn(std::uint16_t floor) {
        DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
        // The filler spans floors 1 to 99 with weight 7, so it is expected on each tested floor.
        // The species 123 rows are the block's own Perikans; the one over floors 1 to 99 would
        // show up on floors 10 and 50 if the hack left it in place.
        spec.monsters = {{1, 99, 7, kFillerFamily, 1}, {1, 99, 6, 123, 1}, {40, 30, 9, 123, 4}};
        // Fills the block up to the row count the fixture was instantiated with.
        spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
        SelectIn<hacks::VeyraHackVarietyMix>(spec, floor);
    }
};

TEST_F(VarietyMixBandsTest, PerikansOnlyInTheirBands) {
    const PopKey filler{kFillerFamily, 1};
    // Floors inside and between the bands. 10 and 50 lie in gaps and keep only the filler. Type
    // 304 appears with three weights: 20 on floor 48, 6 on floors 61 and 86, and 4 on floor 99.
    const std::map<std::uint16_t, PopWeights> expected{
        {7, {{filler, 7}, {TypeKey(301), 6}}},   {10, {{filler, 7}}},
        {16, {{filler, 7}, {TypeKey(302), 6}}},  {20, {{filler, 7}, {TypeKey(303), 6}}},
        {48, {{filler, 7}, {TypeKey(304), 20}}}, {50, {{filler, 7}}},
        {61, {{filler, 7}, {TypeKey(304), 6}}},  {86, {{filler, 7}, {TypeKey(304), 6}}},
        {99, {{filler, 7}, {TypeKey(304), 4}}},
    };
    for (const auto& [floor, weights] : expected) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        // The block is built and the hack selected anew for each floor, starting one floor below,
        // so rows written for one floor cannot carry over into the next case.
        PlayOwn(floor - 1);
        StartFloor(floor);
        EXPECT_EQ(MonstersOn(floor), weights);
    }
}

}  // namespace
}  // namespace sim
