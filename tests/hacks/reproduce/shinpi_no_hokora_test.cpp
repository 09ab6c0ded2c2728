// ShinpiNoHokora through the driver and the real per-object pass: its monster
// and trap tables, the item assortment, the hero's capped counters and the
// monsters' permanent ones, the monster statuses and floor bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/util/random.h"
#include "hack/pop_control.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/shinpi_no_hokora.h"
#include "support/status_in_game.h"
#include "ura_hakuja_hack_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using hacks::VeyraHackShinpiNoHokora;
using Rec = game::MonsterStatusRecord;

// Each test selects the hack on a synthetic floor, puts known values into game memory or the
// dungeon block, runs one step of the hack and reads the result back. The population tables are
// built by calling their setter through Run, items and characters change in an object pass, and
// statuses and floor bytes change at a floor start. Order matters throughout: the hack is selected
// first, then the records are placed, then the step runs. Several tests repeat the pass and expect
// an empty result, so a change must not be applied twice.
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;

// {first floor, last floor, pop number, family, level}
using PopRow = std::tuple<int, int, int, int, int>;

// Flattens each row into a tuple and sorts, so a comparison does not depend on the order in which
// the hack adds rows. Duplicates are kept, so a row added twice still fails the test.
std::vector<PopRow> SortedRows(const hack::PopTable& table) {
    std::vector<PopRow> rows;
    for (const hack::PopData& e : table) rows.emplace_back(e.firstFloor, e.LastFloor(), e.popNumber, e.id, e.level);
    std::ranges::sort(rows);
    return rows;
}

class ShinpiNoHokora : public sim::HakujaHackTest<VeyraHackShinpiNoHokora> {
protected:
    template <game::GameScalar T>
    T Value(game::ObjField<T> field, std::uint32_t index = kRecord) {
        // Without an index this reads kRecord, which is how the tests look at the monster they
        // have just placed; the hero is read through its own address instead.
        return Mem().Get(game.Record(index) + field);
    }
    // A monster whose level differs from its level at creation.
    sim::CharaBuilder PlaceChanged(std::uint16_t species, std::uint16_t level) {
        // The creation level is 2 for a level 1 monster and 1 for any other, so the two can never
        // be equal: PlaceChanged(92, 2) gives level 2, created at 1.
        return PlaceMonster(species, level).Set(CharaRecord::kLevelAtCreation, level == 1 ? 2 : 1);
    }
};

// Floors 1-3 keep the dungeon's rows; from floor 4 each family comes at its
// highest level, ボウヤー and コドモ戦車 as イッテツ戦車, ンドゥバ not at all.
TEST_F(ShinpiNoHokora, MonsterTableAtTheHighestLevelsFromFloor4) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    // The second number is a count of floors, not the last floor. {2, 7, 10, 85, 1} covers floors
    // 2 to 8 and is split into {2, 3, 10, 85, 1} and {4, 8, 10, 87, 2}; {5, 2, 4, 86, 1} covers 5
    // to 6 and becomes {5, 6, 4, 87, 2}. Family 91 is cut off after floor 3.
    spec.monsters = {{2, 7, 10, 85, 1}, {1, 8, 5, 91, 1}, {5, 2, 4, 86, 1}, {1, 99, 3, 88, 1}};
    auto& hack = SelectIn<VeyraHackShinpiNoHokora>(spec, 5);
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    // Must be written in tuple order, first floor and then last floor, because SortedRows returns
    // that order: {4, 8, ...} comes before {4, 9999, ...}.
    const std::vector<PopRow> wanted{
        {1, 3, 3, 88, 1},  {1, 3, 5, 91, 1},  {2, 3, 10, 85, 1}, {4, 8, 10, 87, 2},
        {4, 9999, 3, 88, 3}, {5, 6, 4, 87, 2}, {100, 9999, 3, 88, 1},
    };
    EXPECT_EQ(SortedRows(hack.monsterPop.table), wanted);
    EXPECT_EQ(hack.monsterPop.dungeonType, 15u);
    EXPECT_TRUE(hack.monsterPop.enabled);
}

TEST_F(ShinpiNoHokora, FiveTrapKindsOnEveryFloor) {
    auto& hack = Play();
    Run(&hack::VeyraHack::SetTrapPopControlData);
    std::vector<std::uint16_t> kinds;
    for (const hack::PopData& e : hack.trapPop.table) {
        EXPECT_EQ(std::tuple(e.firstFloor, e.LastFloor(), e.popNumber), std::tuple(1, 99, 10));
        kinds.push_back(e.id);
    }
    // Compared unsorted, so the order in which the hack adds its traps is part of what is checked.
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{4, 8, 23, 10, 35}));
}

// Each new item: {kind, number, flags} -> one of the kinds, a number in
// the range (when given), its blessing or else its curse taken off.
TEST_F(ShinpiNoHokora, NewItemsBecomeTheAssortment) {
    using Kinds = std::vector<std::uint16_t>;
    const Kinds staffs{352, 355, 356, 357, 358, 368, 361, 364, 369};
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        Kinds wantedKinds;
        std::int32_t leastNumber, mostNumber;  // 0, 0: not checked
        std::uint8_t wantedFlags;
    };
    // An item with both flags loses only the blessing, so the arrows end up cursed. A single arrow
    // keeps its kind, number and flags and only gains kIdentified.
    const Case cases[] = {
        {"weapon", 2, 3, kBlessed, staffs, 5, 7, kIdentified},
        {"shield", 50, 0, kCursed, staffs, 5, 7, kIdentified},
        {"staff", 380, 2, 0, staffs, 5, 7, kIdentified},
        {"arrows", 129, 5, kBlessed | kCursed, staffs, 5, 7, kCursed | kIdentified},
        {"one arrow", 129, 1, kBlessed, {129}, 1, 1, kBlessed | kIdentified},
        {"one cursed arrow", 129, 1, kCursed, {129}, 1, 1, kCursed | kIdentified},
        {"bracelet", 100, 0, 0, {81, 87, 89, 94, 95}, 0, 0, kIdentified},
        {"grass", 160, 0, 0, {161, 176, 177}, 0, 0, kIdentified},
        {"status grass mid-floor", 173, 0, 0, {173}, 0, 0, kIdentified},
        {"scroll", 200, 0, kCursed, {192}, 0, 0, kIdentified},
        {"pot", 395, 3, 0, {389}, 0, 0, kIdentified},
        {"rice ball", 146, 0, 0, {148}, 0, 0, kIdentified},
    };
    Play();
    DriverTick();
    for (const Case& c : cases) {
        // The outcome is partly random, so each of the 12 cases runs under three seeds and is
        // checked against a set and a range, not one exact value.
        for (const std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(c.what + " seed " + std::to_string(seed));
            // The item is placed anew for every seed, because an item already seen by the pass is
            // left alone.
            PlaceItem(c.kind, c.number, c.flags);
            Run([&] {
                // Seeding directly before the update keeps other random draws from shifting the
                // result.
                game::SeedRandom(seed);
                Current().UpdateObjects();
            });
            EXPECT_NE(std::ranges::find(c.wantedKinds, ItemValue(ItemRecord::kKind)), c.wantedKinds.end())
                << ItemValue(ItemRecord::kKind);
            if (c.mostNumber != 0) {
                EXPECT_GE(ItemValue(ItemRecord::kNumber), c.leastNumber);
                EXPECT_LE(ItemValue(ItemRecord::kNumber), c.mostNumber);
            }
            // The mask leaves the item's other flag bits out of the comparison.
            EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (kBlessed | kCursed | kIdentified), c.wantedFlags);
        }
    }
    // An item the pass has seen stays as it is.
    PlaceKnownItem(2, 3);
    EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 2);
}

TEST_F(ShinpiNoHokora, HeroCountersCapped) {
    Play();
    const game::GameAddress hero = game.Record(game::ObjTable::kHeroRecord);
    // Two counters start above their cap, 30 against 10 and 25 against 20. The middle one starts
    // at 10 and must stay there.
    Mem().Set(hero + CharaRecord::kParalysisCounter, 30);
    Mem().Set(hero + CharaRecord::kLetPassCounter, 10);
    Mem().Set(hero + CharaRecord::kMissCounter, 25);
    Pass();
    EXPECT_EQ(Mem().Get(hero + CharaRecord::kParalysisCounter), 10);
    EXPECT_EQ(Mem().Get(hero + CharaRecord::kLetPassCounter), 10);
    EXPECT_EQ(Mem().Get(hero + CharaRecord::kMissCounter), 20);
    EXPECT_TRUE(Pass().empty());
}

TEST_F(ShinpiNoHokora, MonsterCountersPermanentAndFamilyEffects) {
    Play();
    // A running counter, here 3, becomes 0xFFFF, while counters at 0 must stay 0 so that no new
    // status begins. The miss counter starts at 0xFFFF already.
    PlaceMonster(88, 1).Set(CharaRecord::kParalysisCounter, 3).Set(CharaRecord::kMissCounter, 0xFFFF);
    Pass();
    EXPECT_EQ(Value(CharaRecord::kParalysisCounter), 0xFFFF);
    EXPECT_EQ(Value(CharaRecord::kLetPassCounter), 0);
    EXPECT_EQ(Value(CharaRecord::kSealedCounter), 0);
    EXPECT_TRUE(Pass().empty());

    PlaceChanged(92, 2);
    Pass();
    EXPECT_EQ(Value(CharaRecord::kByte497), 114);
    EXPECT_EQ(Value(CharaRecord::kSealedCounter), 0xFFFF);

    PlaceChanged(110, 2);
    Pass();
    EXPECT_EQ(Value(CharaRecord::kSealedCounter), 0xFFFF);
    // The counterexample to the two families before it: a changed level alone does not seal a
    // monster.
    PlaceChanged(88, 2);
    Pass();
    EXPECT_EQ(Value(CharaRecord::kSealedCounter), 0);
}

// A changed ンドゥバ's attack is halved from current floor 4 on.
TEST_F(ShinpiNoHokora, NdobaHalvedFromFloor4) {
    // Floors 3 and 4 are the two sides of the boundary: strength 8 stays 8 on floor 3 and becomes
    // 4 on floor 4.
    for (const auto& [floor, strength] : {std::pair<std::uint16_t, int>{3, 8}, {4, 4}}) {
        SCOPED_TRACE(floor);
        Play(floor);
        PlaceChanged(91, 10).Set(CharaRecord::kStrength, 8).Set(CharaRecord::kMaxStrength, 8);
        Pass();
        EXPECT_EQ(Value(CharaRecord::kStrength), strength);
    }
}

TEST_F(ShinpiNoHokora, StatusesAndFloorBytes) {
    Play(4);
    // The statuses are read after a floor start that follows the selection.
    StartFloor(5);
    const auto Expect = [](int type) { return sim::ExpectedStatus(type); };
    // Type 213 also takes routines 8, 10 and 12 from type 200; the two types below differ only in
    // the numbers given to S.
    EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(213)),
              Expect(213).S(150, 60, 20, 2, 3600).From({Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 200).record);
    EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(199)), Expect(199).S(80, 15, 11, 2, 800).record);
    EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(322)), Expect(322).S(100, 35, 18, 2, 2400).record);
}

// +444 emptied at every floor start, +448 and +450 at 99 from floor 4.
TEST_F(ShinpiNoHokora, FloorBytesOfTheMonsterSetting) {
    struct Case {
        std::uint16_t floor;
        std::vector<std::uint8_t> wanted;  // +444 .. +450
    };
    const Case cases[] = {{3, {0, 7, 7, 7, 7, 7, 7}}, {4, {0, 7, 7, 7, 99, 7, 99}}, {40, {0, 7, 7, 7, 99, 7, 99}}};
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        // Refilled with 7 before every floor start, so a byte the hack leaves alone reads 7 and
        // nothing carries over from the previous case. The parentheses matter: they make seven
        // bytes of 7, where braces would make two.
        Mem().SetBytes(DungeonStateAt(444), std::vector<std::uint8_t>(7, 7));
        StartFloor(c.floor);
        // Index 0 is +444, index 4 is +448 and index 6 is +450, so on floor 4 only those three
        // differ from the filler.
        EXPECT_EQ(Mem().Bytes(DungeonStateAt(444), 7), c.wanted);
    }
}

}  // namespace
