// HardHealing selected on a deep type-15 block, run through the driver and the per-object pass.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/hard_healing.h"
#include "items/original_item_grass.h"
#include "items/original_item_ring_effects.h"
#include "support/dungeon_block_builder.h"
#include "support/status_in_game.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using hacks::VeyraHackHardHealing;
using PerList = std::map<int, std::uint32_t>;
using Ranges = std::vector<std::pair<std::uint32_t, std::size_t>>;

// Drives the hack through floor starts and turn passes, then reads simulated memory back to see
// what it did to the hero, a placed item, monster statuses and the pop lists. The fixture's
// constructor selects it in a block with known monster rows and item lists, so the expected
// weights can be worked out by hand. Healing goes by the current floor but the map words by the
// floor number, and separate tests pull the two apart. Several tests also read the recorded
// writes, because a pass with nothing to change must not write.
constexpr std::size_t kMonsterRows = 20;
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr int kListRows = 12;
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;
constexpr int kNormalShop = 15;
constexpr int kPotShop = 22;

// Keys are list numbers and pairs are {weight, kind}. Kinds 388 and 392 stand in a plain list and
// in shops, to show that their new weights depend on the list.
const std::map<int, std::vector<sim::PopEntrySpec>> kOwnItems = {
    {4, {{10, 98}}},
    {10, {{10, 388}, {10, 392}}},
    {kNormalShop, {{10, 98}, {10, 392}}},
    {kPotShop, {{10, 388}, {10, 392}}},
};

sim::DungeonBlockSpec HardHealingBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    // Fields run first floor, last floor, weight, type, level. Level 4 of type 123 and the type 80
    // row are controls that must keep their low weights.
    spec.monsters = {{1, 99, 2, 123, 1}, {1, 99, 6, 123, 2}, {1, 99, 3, 123, 3}, {1, 99, 1, 123, 4}, {1, 99, 2, 80, 1}};
    // Padding rows run from floor 150 to floor 1, an empty range, so they never show up in
    // MonstersOn.
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    sim::AddPaddedItemLists(spec, kOwnItems, kListRows, kListRows, kFillerKind);
    return spec;
}

class HardHealingTest : public sim::WrittenPopRows<sim::HakujaHackTest<VeyraHackHardHealing>, kMonsterRows, 1> {
protected:
    HardHealingTest() { SelectIn<VeyraHackHardHealing>(HardHealingBlock(), 10); }
    static constexpr std::uint32_t kHero = game::ObjTable::kHeroRecord;


    // The fraction counts hundredths of an HP: {50, 75} stands for 50.75 HP.
    struct HeroState {
        std::uint16_t hp;
        std::uint16_t fraction;
        bool operator==(const HeroState&) const = default;
    };
    HeroState Healed() { return {Hero(CharaRecord::kHp), Hero(CharaRecord::kWord360)}; }
};

TEST_F(HardHealingTest, TheBraceletAndTheGrassOnEveryFloor) {
    const auto& items = Hack().OriginalItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].itemKind, 113);
    EXPECT_NE(dynamic_cast<const items::OriginalItemRingKaifuku2*>(items[0].item.get()), nullptr);
    EXPECT_EQ(items[1].itemKind, 157);
    const auto* grass = dynamic_cast<const items::OriginalItemGrassIyashi*>(items[1].item.get());
    ASSERT_NE(grass, nullptr);
    EXPECT_EQ(grass->routineId, 4064);
    for (const auto& item : items) {
        EXPECT_EQ(item.firstFloor, 1);
        EXPECT_EQ(item.lastFloor, 9999);
    }
}

TEST_F(HardHealingTest, RegenerationByDepthAndTurnsPassed) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t turns;
        HeroState before;
        std::uint16_t fullness;
        HeroState want;
    };
    constexpr std::uint16_t kFed = 50;
    // One turn gives 100 hundredths on floor 20, 75 on floors 21 to 40 and 50 on floor 41. Floor
    // 30 with 3 turns from {50, 75} makes 75 + 225 = 300, so HP rises by 3 to {53, 0}; the same
    // sum from 99 stops at the maximum of 100.
    const Case cases[] = {
        {20, 1, {50, 0}, kFed, {51, 0}},   {21, 1, {50, 0}, kFed, {50, 75}}, {21, 1, {50, 75}, kFed, {51, 50}},
        {40, 1, {50, 50}, kFed, {51, 25}}, {41, 1, {50, 0}, kFed, {50, 50}}, {41, 1, {50, 50}, kFed, {51, 0}},
        {30, 3, {50, 0}, kFed, {52, 25}},  {30, 3, {50, 75}, kFed, {53, 0}}, {30, 3, {99, 75}, kFed, {100, 0}},
        // No food, or HP at its maximum: nothing heals and the fraction stays.
        {20, 1, {50, 30}, 0, {50, 30}},    {20, 1, {100, 30}, kFed, {100, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " hp " + std::to_string(c.before.hp) + " fraction " +
                     std::to_string(c.before.fraction) + " turns " + std::to_string(c.turns));
        OnCurrentFloor(c.floor);
        SetHero(CharaRecord::kMaxHp, 100);
        SetHero(CharaRecord::kHp, c.before.hp);
        SetHero(CharaRecord::kWord360, c.before.fraction);
        SetHero(CharaRecord::kFullness, c.fullness);
        // Copied after the setup, so comparing whole records proves that only HP and fraction
        // changed. It also means the regeneration stop byte must already hold 0xFF here, or the
        // pass would alter it too.
        game::ObjRecordBuffer expected = ReadRecord(kHero);
        game::ObjView(expected).Set(CharaRecord::kHp, c.want.hp);
        game::ObjView(expected).Set(CharaRecord::kWord360, c.want.fraction);
        // The count stands at 10 beforehand, so several turns can pass in a single step and must
        // all be paid at once.
        NewTurn(static_cast<std::uint16_t>(10 + c.turns));
        EXPECT_EQ(Healed(), c.want);
        EXPECT_EQ(ReadRecord(kHero), expected);
        if (c.want == c.before) {
            EXPECT_TRUE(RecordWrites(kHero).empty());
        }
    }
}

TEST_F(HardHealingTest, RateFollowsTheCurrentFloorNotTheFloorNumber) {
    struct Case {
        std::uint16_t current;
        std::uint16_t number;
        HeroState want;
    };
    // Each pair puts the two floor values on opposite sides of a rate boundary. Current floor 40
    // with number 41 must still give 75 hundredths, not 50.
    for (const Case& c : {Case{20, 21, {51, 0}}, Case{21, 20, {50, 75}}, Case{40, 41, {50, 75}}}) {
        SCOPED_TRACE("current floor " + std::to_string(c.current) + " floor number " + std::to_string(c.number));
        StartOn(c.number, c.current);
        // Fixes the starting turn before the hero's fields are set, so turn 11 is exactly one turn
        // later and nothing healed in this step survives.
        NewTurn(10);
        SetHero(CharaRecord::kMaxHp, 100);
        SetHero(CharaRecord::kHp, 50);
        SetHero(CharaRecord::kWord360, 0);
        SetHero(CharaRecord::kFullness, 50);
        NewTurn(11);
        EXPECT_EQ(Healed(), c.want);
    }
}

TEST_F(HardHealingTest, NothingWithoutATurnPassed) {
    OnCurrentFloor(20);
    SetHero(CharaRecord::kMaxHp, 100);
    SetHero(CharaRecord::kHp, 50);
    SetHero(CharaRecord::kFullness, 50);
    DriverTick();
    EXPECT_EQ(Healed(), (HeroState{50, 0}));
    // A count that steps back from 10 to 9 must not be taken for turns passed.
    NewTurn(9);
    EXPECT_EQ(Healed(), (HeroState{50, 0}));
}

TEST_F(HardHealingTest, RegenerationStopsAtEveryPassTheGameClearsIt) {
    constexpr auto kRegenStop = game::LowByte(CharaRecord::kWord405);
    // Full HP keeps healing from writing, so the one byte at offset 405 has to be the pass's only
    // write to the hero.
    SetHero(CharaRecord::kHp, Hero(CharaRecord::kMaxHp));
    SetHero(kRegenStop, 0);
    DriverTick();
    EXPECT_EQ(Hero(kRegenStop), 0xFF);
    EXPECT_EQ(RecordWrites(kHero), (Ranges{{405, 1}}));
    DriverTick();
    EXPECT_TRUE(RecordWrites(kHero).empty());
    SetHero(kRegenStop, 0);
    DriverTick();
    EXPECT_EQ(Hero(kRegenStop), 0xFF);
}

TEST_F(HardHealingTest, OneRegenerationSealLeavesPerPass) {
    struct Case {
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        std::vector<std::vector<std::uint8_t>> passes;
    };
    // Kind 3 loses seals 39 and then 38, kind 50 loses 83 and then 82, one seal number per pass.
    // Copies of the same number go together: {39, 39, 7} becomes {7} at once. The last entry
    // repeats the one before it to show that the list has settled.
    const Case cases[] = {
        {3, {38, 5, 39}, {{38, 5}, {5}, {5}}},
        {3, {39, 39, 7}, {{7}, {7}}},
        {50, {82, 83, 9}, {{82, 9}, {9}, {9}}},
        // A weapon keeps the shield's seals and a shield the weapon's.
        {3, {82, 83}, {{82, 83}}},
        {50, {38, 39}, {{38, 39}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        PlaceKnownItem(c.kind).Set(ItemRecord::kSealCapacity, 5);
        SetSeals(c.seals);
        std::vector<std::uint8_t> held = c.seals;
        for (const std::vector<std::uint8_t>& want : c.passes) {
            DriverTick();
            EXPECT_EQ(HeldSeals(), want);
            if (want == held) {
                EXPECT_TRUE(RecordWrites().empty());
            }
            held = want;
        }
    }
}

TEST_F(HardHealingTest, MapWordsByFloorNumber) {
    struct Case {
        std::uint16_t current;
        std::uint16_t number;
        std::uint16_t word354;
    };
    for (const Case& c : {Case{20, 20, 5}, Case{21, 21, 3}, Case{19, 20, 5}, Case{20, 21, 3}, Case{21, 20, 5}}) {
        SCOPED_TRACE("current floor " + std::to_string(c.current) + " floor number " + std::to_string(c.number));
        // Eight different values, refilled for each case, so a write to the wrong word or a
        // leftover from the case before shows up.
        SetCountWords({1, 2, 3, 4, 5, 6, 7, 8});
        StartOn(c.number, c.current);
        EXPECT_EQ(CountWords(), (std::vector<std::uint16_t>{1, 2, c.word354, 4, 5, 6, 7, 8}));
    }
}

TEST_F(HardHealingTest, PotMonstersTakeTheRoutinesOfType200) {
    using Rec = game::MonsterStatusRecord;
    StartOn(12);
    for (const int type : {298, 299, 300}) {
        const sim::ExpectedStatus expected =
            sim::ExpectedStatus(type).From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 200);
        // Guards against an empty test: if the type already had these routines, the comparison
        // below would pass without the hack.
        ASSERT_NE(expected.record, sim::PristineStatus(game::Monster(type)).statusRecord) << type;
        EXPECT_EQ(InGame(game::Monster(type)), expected.record) << type;
    }
}

TEST_F(HardHealingTest, PotWeightsAndTheBraceletInTheWrittenLists) {
    StartOn(12);
    // Kind 113 takes over the entries of 98 in lists 4 and 15 with their weight of 10, which is
    // why 98 ends up in no list.
    const std::vector<std::pair<std::uint16_t, PerList>> cases = {
        {388, {{10, 10}, {kPotShop, 400}}},
        {392, {{10, 40}, {kNormalShop, 300}, {kPotShop, 300}}},
        {98, {}},
        {113, {{4, 10}, {kNormalShop, 10}}},
    };
    for (const auto& [kind, weights] : cases) {
        EXPECT_EQ(ItemWeights(kind, kPopTypeWithoutList), weights) << "kind " << kind;
    }
    // Pot monsters of levels 1-3 weigh 4 at least; level 4 and others keep theirs.
    EXPECT_EQ(MonstersOn(12),
              (sim::PopWeights{{{123, 1}, 4}, {{123, 2}, 6}, {{123, 3}, 4}, {{123, 4}, 1}, {{80, 1}, 2}}));
}

}  // namespace
