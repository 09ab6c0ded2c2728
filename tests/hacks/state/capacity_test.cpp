/*
 * Checks the carried-weight rules of three hacks, first through their table functions alone, then
 * by playing them on a built floor. A played test selects a hack, which empties the inventory,
 * then sets hero values and items, and calls NewTurn with a fresh turn number to have the weight
 * evaluated. The result is read as the weight itself, as the bytes written to the hero's record,
 * or as the info text of the turn after. Items carried before the selection would be lost, and
 * DriverTick without a new turn evaluates nothing. The last two tests cover the starting pot and a
 * trap left out of the pop table.
 */
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "capacity_fixture.h"
#include "game/records/write_back.h"
#include "hack/trap_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/state/capacity.h"
#include "hacks/state/yokeina_osewa.h"
#include "hacks/state/yokeina_osewa_hard.h"

namespace {

using hacks::VeyraHackCapacity;
using hacks::VeyraHackYokeinaOsewa;
using hacks::VeyraHackYokeinaOsewaHard;
using hacks::capacity_rows::CapacityVariant;
using game::CharaRecord;
using game::ItemRecord;

// Serves both as an extreme item number and as the value at which weights are expected to stop
// growing.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One kind at one number, the three columns.
struct WeightCase {
    std::uint16_t kind;
    std::int32_t number;
    std::int64_t capacity, yokeina, hard;
};
// Numbers on both sides of where a formula turns.
const WeightCase kWeightCases[] = {
    {1, 3, 0, 6, 9},       {39, 3, 0, 6, 9},       {12, 4, 10, 18, 22},    {14, 4, 15, 18, 22},
    {28, 1, 5, 12, 13},    {4, 1, 5, 22, 23},      {6, 2, 20, 24, 26},     {34, 1, 0, 22, 23},
    {40, 1, 10, 22, 23},   {30, 1, 40, 42, 43},    {31, 1, 5, 7, 8},       {41, 5, 0, 0, 0},
    {33, 5, 0, 0, 0},      {3, 0, 10, 0, 0},       {8, -3, 10, 0, 0},      {45, 10, 0, 50, 80},
    {75, 11, 10, 55, 88},  {66, 12, 20, 70, 106},  {55, 1, 0, 25, 28},     {73, 11, 30, 75, 108},
    {49, 1, 30, 25, 28},   {56, 12, 60, 100, 136}, {50, -1, 40, 0, 0},     {44, 20, 0, 0, 0},
    {79, 20, 0, 0, 0},     {81, 0, 10, 10, 10},    {108, 0, 10, 10, 10},   {87, 0, 5, 10, 10},
    {94, 0, 5, 0, 0},      {107, 0, 0, 10, 10},    {105, 0, 80, 80, 80},   {401, 0, 100, 100, 100},
    {390, 0, 100, 0, 0},   {103, 0, 150, 150, 150}, {130, 7, 3, 3, 3},     {130, -7, -3, -3, -3},
    {145, 9, 9, 9, 9},     {196, 0, 10, 10, 10},   {225, 0, 10, 10, 10},   {215, 0, 20, 20, 20},
    {354, 7, 5, 5, 10},    {360, 8, 6, 6, 12},     {355, 7, 10, 5, 10},    {355, 8, 12, 6, 12},
    {394, 0, 30, 30, 30},  {404, 0, 0, -50, -50},  {607, 0, 0, -10, -10},  {80, 5, 0, 0, 0},
    {403, 3, 0, 0, 0},     {608, 5, 0, 0, 0},      {0, 5, 0, 0, 0},
};

// The rows show the formulas at work. Kind 75 at 11 gives Capacity 10, for the one plus above ten,
// and the others 5 * 11 = 55 and 8 * 11 = 88. Kind 130 is halved towards zero, so 7 gives 3 and -7
// gives -3. Kind 3 at 0 weighs 10 for Capacity but nothing for the other two, whose fixed part of
// 10 shows only at a positive number.
TEST(CapacityTablesTest, EveryRowInEveryColumn) {
    for (const WeightCase& c : kWeightCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " number " + std::to_string(c.number));
        using hacks::capacity_rows::TableWeight;
        EXPECT_EQ(TableWeight(CapacityVariant::kCapacity, c.kind, c.number), c.capacity);
        EXPECT_EQ(TableWeight(CapacityVariant::kYokeinaOsewa, c.kind, c.number), c.yokeina);
        EXPECT_EQ(TableWeight(CapacityVariant::kYokeinaOsewaHard, c.kind, c.number), c.hard);
        EXPECT_EQ(VeyraHackYokeinaOsewa::ItemWeight(c.kind, c.number), c.yokeina);
        EXPECT_EQ(VeyraHackYokeinaOsewaHard::ItemWeight(c.kind, c.number), c.hard);
    }
}

// Each row of the weight tables as listed, the three columns at one number; any other kind weighs 0.
struct ListedRow {
    // Item kinds in one table and seal ids in the other; an empty list marks the zero row of an
    // unlisted id.
    std::vector<std::uint16_t> kinds;
    std::int64_t capacity, yokeina, hard;
};
// Above ten, so that Capacity's shield term shows as well: (12 - 10) * 10 = 20. The plain weapon
// rows then read 2 * 12 = 24 and 3 * 12 = 36, the plain shield rows 5 * 12 = 60 and 8 * 12 = 96.
constexpr std::int32_t kListedNumber = 12;
const ListedRow kListedItemRows[] = {
    {{1, 2, 9, 10, 11, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 32, 35, 36, 37, 39}, 0, 24, 36},
    {{3, 8, 12}, 10, 34, 46},
    {{7, 14}, 15, 34, 46},
    {{28}, 5, 34, 46},
    {{4}, 5, 44, 56},
    {{5, 6}, 20, 44, 56},
    {{34}, 0, 44, 56},
    {{40}, 10, 44, 56},
    {{30}, 40, 64, 76},
    {{31}, 5, 29, 41},
    {{33, 38, 41, 42, 43}, 0, 0, 0},
    {{45, 46, 47, 53, 54, 57, 58, 59, 60, 61, 62, 63, 64, 65, 67, 68, 69, 71, 72, 75}, 20, 60, 96},
    {{51, 66}, 20, 70, 106},
    {{55}, 20, 80, 116},
    {{48, 52, 73}, 40, 80, 116},
    {{49}, 50, 80, 116},
    {{50, 56}, 60, 100, 136},
    {{44, 70, 74, 76, 77, 78, 79}, 0, 0, 0},
    {{81, 97, 108}, 10, 10, 10},
    {{87}, 5, 10, 10},
    {{94}, 5, 0, 0},
    {{107}, 0, 10, 10},
    {{89, 105, 106}, 80, 80, 80},
    {{93, 99, 401}, 100, 100, 100},
    {{390}, 100, 0, 0},
    {{103}, 150, 150, 150},
    {{130}, 6, 6, 6},
    {{145}, 12, 12, 12},
    {{192, 195, 196, 197, 198, 199, 200, 214, 225}, 10, 10, 10},
    {{215}, 20, 20, 20},
    {{354, 356, 357, 358, 360}, 10, 10, 20},
    {{355}, 20, 10, 20},
    {{394}, 30, 30, 30},
    {{404}, 0, -50, -50},
    {{607}, 0, -10, -10},
};
// These weights are those of the seal alone, before a class halves them for the item they sit on.
// Seal 85 is the one row where the two YokeinaOsewa columns differ.
const ListedRow kListedSealRows[] = {
    {{2, 11, 12, 56, 60}, 0, 10, 10},
    {{3, 53}, 40, 40, 40},
    {{4, 35, 83}, 30, 30, 30},
    {{10}, 30, 10, 10},
    {{14, 46}, 20, 10, 10},
    {{20, 34, 54, 64}, 60, 60, 60},
    {{25, 27, 29, 71}, 0, 80, 80},
    {{26, 28, 65, 72, 77}, 0, 60, 60},
    {{38}, 5, 0, 0},
    {{39, 55, 82, 89, 90}, 10, 10, 10},
    {{61}, 10, 0, 0},
    {{62, 63, 66, 84, 95}, 20, 20, 20},
    {{80}, 15, 10, 10},
    {{85}, 0, 10, 0},
};

// The listed row of every id below `ids`, the row of zeros for the others.
std::vector<ListedRow> ExpectedById(std::span<const ListedRow> rows, std::size_t ids) {
    // Starts with a zero row for each id, so unlisted ids need no special case later. The index
    // below is unchecked: a listed id must stay under `ids`, as 607 does under 640 and 95 under
    // 256.
    std::vector<ListedRow> byId(ids, ListedRow{{}, 0, 0, 0});
    for (const ListedRow& row : rows) {
        for (const std::uint16_t id : row.kinds) {
            // A filled `kinds` means an earlier row already claimed this id. The check reports it
            // and goes on, and the later row then wins.
            EXPECT_TRUE(byId[id].kinds.empty()) << id << " listed twice";
            byId[id] = row;
        }
    }
    return byId;
}

// Every id below `ids` weighs its listed row's values in the three columns, 0 when unlisted.
template <typename Weigh>
void ExpectListed(std::span<const ListedRow> rows, std::size_t ids, Weigh weigh) {
    const std::vector<ListedRow> expected = ExpectedById(rows, ids);
    // Walks the whole id range rather than the listed ids, so a weight given to a kind that should
    // have none is caught too.
    for (std::size_t id = 0; id < ids; ++id) {
        SCOPED_TRACE("id " + std::to_string(id));
        EXPECT_EQ(weigh(CapacityVariant::kCapacity, id), expected[id].capacity);
        EXPECT_EQ(weigh(CapacityVariant::kYokeinaOsewa, id), expected[id].yokeina);
        EXPECT_EQ(weigh(CapacityVariant::kYokeinaOsewaHard, id), expected[id].hard);
    }
}

TEST(CapacityTablesTest, EveryListedKindAndNoOther) {
    // Past 607, the highest listed kind, so the unlisted kinds after it are checked for 0 as well.
    constexpr std::size_t kKinds = 640;
    ExpectListed(kListedItemRows, kKinds, [](CapacityVariant variant, std::size_t kind) {
        return hacks::capacity_rows::TableWeight(variant, static_cast<std::uint16_t>(kind), kListedNumber);
    });
    // The classes' own functions.
    ExpectListed(kListedItemRows, kKinds, [](CapacityVariant variant, std::size_t id) -> std::int64_t {
        const auto kind = static_cast<std::uint16_t>(id);
        // Only the two YokeinaOsewa columns go through a class function here. Capacity leaves the
        // switch and takes the table weight again, which keeps the expected rows usable for all
        // three columns.
        switch (variant) {
        case CapacityVariant::kYokeinaOsewa: return VeyraHackYokeinaOsewa::ItemWeight(kind, kListedNumber);
        case CapacityVariant::kYokeinaOsewaHard: return VeyraHackYokeinaOsewaHard::ItemWeight(kind, kListedNumber);
        case CapacityVariant::kCapacity: break;
        }
        return hacks::capacity_rows::TableWeight(variant, kind, kListedNumber);
    });
}

TEST(CapacityTablesTest, EveryListedSealAndNoOther) {
    // Covers all values of the one-byte seal id, so the cast below loses nothing.
    constexpr std::size_t kIds = 256;
    ExpectListed(kListedSealRows, kIds, [](CapacityVariant variant, std::size_t id) {
        return hacks::capacity_rows::SealWeight(variant, static_cast<std::uint8_t>(id));
    });
}

TEST(CapacityTablesTest, LimitsAndShieldNumbers) {
    // The floors stand on both sides of each step: 69 and 70, 79 and 80, 89 and 90. Floor 10000 is
    // back at 1000, so the lowest limit ends with 9999.
    const std::pair<std::uint16_t, int> limits[] = {{0, 1000},   {69, 1000}, {70, 950},   {79, 950},    {80, 900},
                                                    {89, 900},   {90, 850},  {9999, 850}, {10000, 1000}};
    for (const auto& [floor, limit] : limits) EXPECT_EQ(hacks::CapacityWeightLimit(floor), limit) << floor;
    // The first ten pluses are free and each further one costs 10, so 11 gives 10. A negative
    // number gives 0 instead of a negative weight, and a product too large for 32 bits stops at
    // the maximum.
    EXPECT_EQ(VeyraHackCapacity::ShieldPlusWeight(10), 0);
    EXPECT_EQ(VeyraHackCapacity::ShieldPlusWeight(11), 10);
    EXPECT_EQ(VeyraHackCapacity::ShieldPlusWeight(-50), 0);
    EXPECT_EQ(VeyraHackCapacity::ShieldPlusWeight(kMax), kMax);
    EXPECT_EQ(VeyraHackYokeinaOsewaHard::ItemWeight(45, kMax), kMax);
}

class CapacityRuleTest : public sim::CapacityTest {
public:
    using Play = void (CapacityRuleTest::*)(std::uint16_t floor);
    // Gives the three selections one common signature without a return value, so that a case table
    // can hold the class to play as a member pointer.
    template <typename Hack>
    void PlayOn(std::uint16_t floor) {
        PlayAs<Hack>(floor);
    }

    // The writes of the last run inside the hero's record, as {offset, bytes}.
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> HeroWrites() {
        // Turns absolute addresses into offsets, so expectations don't depend on where the record
        // lies. The filter looks at where a run starts: one that starts inside the record is kept
        // with all its bytes. No write at all gives an empty list.
        const std::uint32_t from = game.Record(game::ObjTable::kHeroRecord).Value();
        std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> writes;
        for (const auto& [address, bytes] : Writes()) {
            if (address >= from && address < from + game::ObjLayout::kSize) writes.emplace_back(address - from, bytes);
        }
        return writes;
    }
    using HeroWriteList = std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>;
    // The bytes of a counter that differ between the two values, as the one run written.
    static HeroWriteList CounterWrite(game::ObjField<std::uint16_t> counter, std::uint16_t from, std::uint16_t to) {
        // Goes from the low byte to the high one. From 7 to 0xFFFF both bytes differ, which gives
        // two bytes at the counter's offset; from 7 to 0 only the low byte does, which gives one.
        // If only the high byte changed, the offset would move up by one. Equal values would give
        // an entry with an empty run, so "no write" must be expected as an empty list instead.
        std::uint32_t at = counter.Offset();
        std::vector<std::uint8_t> run;
        for (int k = 0; k < 2; ++k) {
            const auto before = static_cast<std::uint8_t>(from >> (8 * k));
            const auto after = static_cast<std::uint8_t>(to >> (8 * k));
            if (before != after) run.push_back(after);
            else if (run.empty()) ++at;
        }
        return {{at, run}};
    }
};

// Named once, because the pointers are also compared later to label a failing case with its class.
constexpr auto kPlayCapacity = &CapacityRuleTest::PlayOn<VeyraHackCapacity>;
constexpr auto kPlayYokeina = &CapacityRuleTest::PlayOn<VeyraHackYokeinaOsewa>;
constexpr auto kPlayHard = &CapacityRuleTest::PlayOn<VeyraHackYokeinaOsewaHard>;

// The inputs are odd so that rounding shows: 101 / 3 gives 33, 101 / 4 gives 25, and one and a
// half times 101 gives 151. Capacity's strength term follows the maximum, 10 * 12 = 120, not the
// current 9. The totals are 268, 183 and 273.
TEST_F(CapacityRuleTest, BasesOfTheThreeClasses) {
    struct BaseCase {
        Play play;
        std::int32_t weight;
    };
    // Level 7, maximum HP 101, maximum fullness 101, strength 9 of a maximum 12.
    const BaseCase cases[] = {
        {kPlayCapacity, 14 + 33 + 101 + 120},
        {kPlayYokeina, 21 + 25 + 101 + 36},
        {kPlayHard, 35 + 33 + 151 + 54},
    };
    for (const BaseCase& c : cases) {
        (this->*c.play)(5);
        SetHeroValues({.level = 7, .maxHp = 101, .maxFullness = 101, .strength = 9, .maxStrength = 12});
        NewTurn(11);
        EXPECT_EQ(Weight(), c.weight);
    }
}

TEST_F(CapacityRuleTest, HeldAboveTheLimitOfTheCurrentFloor) {
    struct LimitCase {
        std::uint16_t floor;
        std::uint16_t fullnessAtLimit;
    };
    // With the other hero values at 0 and nothing carried, maximum fullness counts one for one, so
    // it can set the weight exactly to the limit.
    const LimitCase cases[] = {{69, 1000}, {70, 950}, {89, 900}, {90, 850}};
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.floor);
        PlayAs<VeyraHackCapacity>(c.floor);
        // A counter left above 0 would be cleared by the run at the limit and show up as a write.
        // The 0 is also the starting value that the later CounterWrite assumes.
        SetHero(CharaRecord::kTrappedCounter, 0);
        SetHeroValues({.maxFullness = c.fullnessAtLimit});
        NewTurn(11);
        EXPECT_EQ(Trapped(), 0);
        EXPECT_EQ(HeroWrites(), HeroWriteList{});
        // One over: the limit itself is still allowed, and 1001 on floor 69 is the first weight
        // that holds the hero.
        SetHeroValues({.maxFullness = static_cast<std::uint16_t>(c.fullnessAtLimit + 1)});
        NewTurn(12);
        EXPECT_EQ(HeroWrites(), CounterWrite(CharaRecord::kTrappedCounter, 0, 0xFFFF));
    }
}

TEST_F(CapacityRuleTest, HeldOnceThenClearedEvenWhenTheGameSetTheCounter) {
    PlayAs<VeyraHackYokeinaOsewa>(5);
    SetHeroValues({.maxFullness = 1001});
    NewTurn(11);
    EXPECT_EQ(HeroWrites(), CounterWrite(CharaRecord::kTrappedCounter, 0, 0xFFFF));
    // Not a new turn: nothing.
    SetHero(CharaRecord::kTrappedCounter, 0);
    // The weight is still 1001 and the counter is back at 0, so only the missing new turn keeps
    // the hack from writing again.
    DriverTick();
    EXPECT_EQ(HeroWrites(), HeroWriteList{});
    // The counter already has the value the hack would set, so even a new turn leaves no write
    // behind.
    SetHero(CharaRecord::kTrappedCounter, 0xFFFF);
    NewTurn(12);
    EXPECT_EQ(HeroWrites(), HeroWriteList{});
    // A 3 did not come from the hack, yet it is cleared once the weight is back at the limit of
    // 1000.
    SetHero(CharaRecord::kTrappedCounter, 3);
    SetHeroValues({.maxFullness = 1000});
    NewTurn(13);
    EXPECT_EQ(HeroWrites(), CounterWrite(CharaRecord::kTrappedCounter, 3, 0));
}

TEST_F(CapacityRuleTest, CarriedItemsWeighByTheirRules) {
    struct ItemCase {
        const char* what;
        Play play;
        std::int32_t weight;
        void (*carry)(CapacityRuleTest&);
    };
    // Expected weights are the items alone unless a case sets hero values. Kind 7 weighs 15 and
    // halves to 7; kind 55 at +7 weighs 5 * 7 + 20 = 55 and halves to 27. In the seal case the 0
    // ends the list, otherwise the two seals after it would add 60 each.
    const ItemCase cases[] = {
        {"a weapon without seals halved, odd rounding down", kPlayCapacity, 7,
         [](CapacityRuleTest& t) { t.Carry(0, 7); }},
        {"a shield of YokeinaOsewa without seals halved", kPlayYokeina, 27,
         [](CapacityRuleTest& t) { t.Carry(0, 55, 7); }},
        {"seals up to the first empty byte", kPlayCapacity, 10 + 40 + 30,
         [](CapacityRuleTest& t) { t.Carry(0, 3).Seals({3, 4, 0, 20, 20}); }},
        {"seals of a weapon of +0 still weigh", kPlayYokeina, 40,
         [](CapacityRuleTest& t) { t.Carry(0, 1).Seals({3}); }},
        {"a blessed scroll and staff doubled, a blessed weapon not", kPlayCapacity, 40 + 28 + 10,
         [](CapacityRuleTest& t) {
             // The scroll goes from 20 to 40. The staff at 9 weighs (9 - 2) * 2 = 14 and becomes
             // 28. The weapon's 20 is not doubled, only halved to 10 for having no seals.
             t.Carry(0, 215, 0, ItemRecord::kFlagBlessed);
             t.Carry(1, 355, 9, ItemRecord::kFlagBlessed);
             t.Carry(2, 5, 0, ItemRecord::kFlagBlessed);
         }},
        {"pot contents and the pot", kPlayCapacity, 150 + 100 + 30,
         [](CapacityRuleTest& t) {
             // The contents are in no inventory entry of their own, so their 150 and 100 can reach
             // the total only through the pot.
             const auto rock = t.Loose(103).Address();
             const auto stone = t.Loose(99).Address();
             t.Carry(0, 394).Contents({rock, stone});
         }},
        {"antigravity below the base", kPlayHard, 35 - 60,
         [](CapacityRuleTest& t) {
             // Level 7 gives the Hard class a base of 35, and the two items take off 50 and 10.
             // The total of -25 shows that it isn't held at 0.
             t.SetHeroValues({.level = 7});
             t.Carry(0, 404);
             t.Carry(1, 607);
         }},
        {"addresses that are no records weigh nothing", kPlayCapacity, 100 + 30,
         [](CapacityRuleTest& t) {
             const auto rock = t.Loose(93).Address();
             t.Carry(0, 394).Contents({rock, game::GameAddress{0x00401000}});
             // Points into a record but not at its start, so the address alone being in the right
             // region is not enough.
             t.SetInventoryEntry(1, rock.Value() + 4);
             t.SetInventoryEntry(2, 0x00401000);
         }},
        {"a shield of +2147483647 saturates the total", kPlayHard, kMax,
         [](CapacityRuleTest& t) {
             // Either item brings a huge weight, so the sum passes the 32-bit range and has to
             // stop at its top.
             t.Carry(0, 45, kMax);
             t.Carry(1, 56, kMax).Seals({3});
         }},
        {"no wrap below either", kPlayHard, std::numeric_limits<std::int32_t>::min(),
         [](CapacityRuleTest& t) {
             // Kind 130 counts half its number, so these two rows together reach the minimum
             // exactly. The third item then pushes below it, which is where a plain 32-bit sum
             // would wrap.
             for (std::uint32_t row = 0; row < 2; ++row) t.Carry(row, 130, std::numeric_limits<std::int32_t>::min());
             t.Carry(2, 145, std::numeric_limits<std::int32_t>::min());
         }},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.what);
        (this->*c.play)(5);
        // Zeroes the base before the items are added. It has to run ahead of `carry`, since one
        // case sets a level there.
        SetHeroValues({});
        c.carry(*this);
        NewTurn(11);
        EXPECT_EQ(Weight(), c.weight);
    }
}

// What the YokeinaOsewa classes weigh apart from Capacity, a column per class.
TEST_F(CapacityRuleTest, TrainedSealsAndTheBalloonPotByClass) {
    struct ClassCase {
        const char* what;
        void (*carry)(CapacityRuleTest&);
        std::int32_t capacity, yokeina, hard;
    };
    const ClassCase cases[] = {
        {"seals on the trained kinds halved",
         [](CapacityRuleTest& t) {
             // For the YokeinaOsewa classes the seals count 80, 20 and 30 halved, so 40 + 10 + 15,
             // on top of 2 or 3 for the weapon's single plus. Capacity takes them whole, as 0 + 20
             // + 30.
             t.Carry(0, 29, 1).Seals({25, 95, 83});
             t.Carry(1, 47, 0).Seals({71});
             t.Carry(2, 34, 1).Seals({3});
             t.Carry(3, 55, 1).Seals({53});
         },
         (0 + 20 + 30) + 0 + 40 + 40, (2 + 40 + 10 + 15) + 40 + (22 + 20) + (25 + 20),
         (3 + 40 + 10 + 15) + 40 + (23 + 20) + (28 + 20)},
        {"seals on other kinds whole",
         [](CapacityRuleTest& t) { t.Carry(0, 32, 1).Seals({25, 83}); }, 30, 2 + 80 + 30, 3 + 80 + 30},
        {"a balloon pot and its contents",
         [](CapacityRuleTest& t) {
             // Kind 403 itself weighs 0 in all columns. Capacity still counts the 150 inside it,
             // while the other two leave its contents out and keep only the 10 of the second item.
             const auto rock = t.Loose(103).Address();
             t.Carry(0, 403, 3).Contents({rock});
             t.Carry(1, 81);
         },
         150 + 10, 10, 10},
    };
    for (const ClassCase& c : cases) {
        // Each class plays the same case from the start: the selection empties the inventory, so
        // `carry` must run again every time.
        for (const auto& [play, weight] : {std::pair{kPlayCapacity, c.capacity}, std::pair{kPlayYokeina, c.yokeina},
                                           std::pair{kPlayHard, c.hard}}) {
            SCOPED_TRACE(std::string(c.what) + (play == kPlayCapacity ? ", Capacity"
                                                : play == kPlayYokeina ? ", YokeinaOsewa"
                                                                       : ", Hard"));
            (this->*play)(5);
            SetHeroValues({});
            c.carry(*this);
            NewTurn(11);
            EXPECT_EQ(Weight(), weight);
        }
    }
}

TEST_F(CapacityRuleTest, TheTextShowsThePreviousEvaluation) {
    PlayAs<VeyraHackCapacity>(5);
    SetHeroValues({.maxFullness = 120});
    NewTurn(11);
    // The literal is split because a hex escape takes in every hex digit that follows; joined, the
    // first digit of the number would become part of the escape. The 0 is shown although this
    // turn's weight is already 120.
    EXPECT_EQ(InfoText(), "\x20\x8F\x64\x97\xCA\x20" "0 / 1000");
    NewTurn(12);
    EXPECT_EQ(InfoText(), "\x20\x8F\x64\x97\xCA\x20" "120 / 1000");
    PlayAs<VeyraHackYokeinaOsewaHard>(95);
    Carry(0, 45, kMax);
    NewTurn(11);
    // The first turn evaluates the new weight, and only the second one shows it.
    NewTurn(12);
    EXPECT_EQ(InfoText(), "\x20\x8F\x64\x97\xCA\x20" "2147483647 / 850");
}

// The excess rule: the hero's +400 before, the hero's values and worn numbers, +400 after and what is saved.
TEST_F(CapacityRuleTest, AnOverStrongHeroIsSealedOnlyWhileOverStrong) {
    struct StrongCase {
        const char* what;
        HeroValues hero;
        std::int32_t weapon;
        std::int32_t shield;
        bool over;
    };
    // Each case goes over in one value alone, so any one of them is enough. Level, maximum HP,
    // strength and worn numbers must exceed 75, 400, 30 and 30, while fullness counts from 200
    // itself.
    const StrongCase cases[] = {
        {"level 76", {.level = 76}, 0, 0, true},           {"level 75", {.level = 75}, 0, 0, false},
        {"maximum HP 401", {.maxHp = 401}, 0, 0, true},    {"maximum HP 400", {.maxHp = 400}, 0, 0, false},
        {"strength 31", {.strength = 31}, 0, 0, true},     {"strength 30", {.strength = 30}, 0, 0, false},
        {"fullness 200", {.maxFullness = 200}, 0, 0, true}, {"fullness 199", {.maxFullness = 199}, 0, 0, false},
        {"a weapon of +31", {}, 31, 0, true},              {"a weapon of +30", {}, 30, 0, false},
        {"a shield of +31", {}, 0, 31, true},              {"a shield of +30", {}, 0, 30, false},
    };
    for (const StrongCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto& hack = PlayAs<VeyraHackYokeinaOsewaHard>(5);
        SetHeroValues(c.hero);
        // The worn item is also the carried one: the slot gets the address of the record listed in
        // the inventory.
        Wear(game::EquipSlot::kWeapon, Carry(0, 3, c.weapon).Address());
        Wear(game::EquipSlot::kShield, Carry(1, 45, c.shield).Address());
        SetHero(CharaRecord::kSealedCounter, 7);
        // Keeps the other counter out of the compared writes. The heaviest case, level 76, weighs
        // 5 * 76 = 380, well under the limit of floor 5, so the hack has no reason to touch it.
        SetHero(CharaRecord::kTrappedCounter, 0);
        NewTurn(11);
        if (c.over) {
            EXPECT_EQ(HeroWrites(), CounterWrite(CharaRecord::kSealedCounter, 7, 0xFFFF));
            EXPECT_EQ(hack.savedSealedCounter, 7);
        } else {
            // Nothing saved at the first evaluation: the game's counter becomes 0.
            EXPECT_EQ(HeroWrites(), CounterWrite(CharaRecord::kSealedCounter, 7, 0));
            EXPECT_EQ(hack.savedSealedCounter, VeyraHackYokeinaOsewaHard::kNothingSaved);
        }
    }
}

TEST_F(CapacityRuleTest, TheSavedCounterComesBackOrIsForgotten) {
    auto& hack = PlayAs<VeyraHackYokeinaOsewaHard>(5);
    SetHero(CharaRecord::kSealedCounter, 7);
    SetHeroValues({.level = 80});
    NewTurn(11);
    EXPECT_EQ(Sealed(), 0xFFFF);
    // Still over-strong: the counter already reads 0xFFFF, and the saved 7 must not be replaced by
    // that value, as the check after the next tick shows.
    NewTurn(12);
    EXPECT_EQ(HeroWrites(), HeroWriteList{});
    // No longer over-strong, but no new turn: nothing.
    SetHeroValues({.level = 20});
    DriverTick();
    EXPECT_EQ(HeroWrites(), HeroWriteList{});
    EXPECT_EQ(hack.savedSealedCounter, 7);
    // The first new turn below the thresholds puts the 7 back and drops the saved value, so it
    // can't be restored twice.
    NewTurn(13);
    EXPECT_EQ(HeroWrites(), CounterWrite(CharaRecord::kSealedCounter, 0xFFFF, 7));
    EXPECT_EQ(hack.savedSealedCounter, VeyraHackYokeinaOsewaHard::kNothingSaved);
    // Nothing saved: a counter of the game's stays.
    SetHero(CharaRecord::kSealedCounter, 5);
    NewTurn(14);
    EXPECT_EQ(HeroWrites(), HeroWriteList{});

    // Saved, then cleared by the game: forgotten.
    SetHeroValues({.level = 80});
    NewTurn(15);
    EXPECT_EQ(hack.savedSealedCounter, 5);
    // The hack's 0xFFFF is gone before the hero stops being over-strong. Putting the saved 5 back
    // now would seal a hero whom the game had freed.
    SetHero(CharaRecord::kSealedCounter, 0);
    SetHeroValues({.level = 20});
    NewTurn(16);
    EXPECT_EQ(HeroWrites(), HeroWriteList{});
    EXPECT_EQ(hack.savedSealedCounter, VeyraHackYokeinaOsewaHard::kNothingSaved);
    // With the saved value dropped, a later counter is the game's own, and the hack leaves the 4
    // alone.
    SetHero(CharaRecord::kSealedCounter, 4);
    NewTurn(17);
    EXPECT_EQ(Sealed(), 4);
}

TEST_F(CapacityRuleTest, AStoragePotToStartWith) {
    struct StartCase {
        Play play;
        std::int32_t room;
    };
    for (const StartCase& c : {StartCase{kPlayCapacity, 6}, StartCase{kPlayYokeina, 4}, StartCase{kPlayHard, 4}}) {
        (this->*c.play)(5);
        // Takes entry 0, so the added pot is expected in entry 1 and the carried item stays where
        // it was.
        Carry(0, 81);
        EXPECT_EQ(RunAddHaveItem(), 0);
        const std::uint32_t pot = Mem().Get(Inventory() + game::HeroInventoryRecord::kItems[1]);
        // Stops the test here, because the address is read through in the checks that follow.
        ASSERT_NE(pot, 0u);
        const game::GameAddress at{pot};
        EXPECT_EQ(Mem().Get(at + ItemRecord::kKind), 388);
        EXPECT_EQ(Mem().Get(at + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
        EXPECT_EQ(Mem().Get(at + ItemRecord::kNumber), c.room);
    }
}

TEST_F(CapacityRuleTest, CapacityLeavesTrapTenOut) {
    sim::DungeonBlockSpec spec = sim::NightmareMPTablesUndrawnBlock();
    spec.traps[0] = {1, 99, 5, 10};
    spec.traps[1] = {1, 99, 5, 17};
    // A second row of trap 10 on other floors, so that leaving out only the first match would not
    // pass.
    spec.traps[2] = {30, 50, 7, 10};
    auto& hack = SelectIn<VeyraHackCapacity>(spec, 5);
    hack.SetTrapPopControlData();
    hack::TrapPopControl expected;
    hacks::SetTrapPopDataDefault(expected);
    std::vector<hack::PopData> rows;
    for (const hack::PopData& row : expected.table) {
        if (row.id != 10) rows.push_back(row);
    }
    // Makes sure that the default table does hold trap 10; without it the final comparison would
    // pass even if the hack left nothing out.
    ASSERT_NE(rows.size(), expected.table.size());
    EXPECT_EQ(std::vector<hack::PopData>(hack.trapPop.table.begin(), hack.trapPop.table.end()), rows);
}

}  // namespace
