// SpeedAndLimit's world: the floor-start tables, patches and statuses, the
// item, monster and inventory hooks, through the real selection, driver and
// per-object pass against the simulated game.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hacks/limit/speed_and_limit.h"
#include "limit_fixture.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using game::CharaRecord;
using game::ItemRecord;
using Speed = hacks::VeyraHackSpeedAndLimit;

// Block type on which a floor start is expected to fill the 30 bytes at state offset 398.
// kOtherType stands for a type where those bytes stay as the game held them; the other floor-start
// expectations do not depend on the type.
constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint8_t kOtherType = 27;

// Each test selects the hack through PlayOn, sets up records, then triggers one of the hack's
// paths: StartFloor for the floor tables and the inventory wear, Pass for things seen for the
// first time, NewTurn for the turn rules. Results are mostly checked by copying the bytes of a
// record beforehand, editing that copy to the expected outcome and comparing it whole, so an
// unwanted write elsewhere in the record also fails.
class SpeedWorldTest : public LimitHackTest {
protected:

    // The hack on `floor` of a block whose tables name what it edits, after
    // the driver's first tick there. Without trap rows, new turns draw for
    // the hack's rules alone.
    Speed& PlayOn(std::uint8_t type, std::uint16_t floor, const std::vector<TrapRowSpec>& traps = {}) {
        // The block is built and the trap rows put in before SelectIn, because the spec is what
        // the simulated game is loaded from. The tick comes last, so the returned hack has already
        // been driven once on this floor.
        DungeonBlockSpec spec = WorldBlock(type);
        spec.traps = traps;
        Speed& hack = SelectIn<Speed>(spec, floor);
        DriverTick();
        return hack;
    }

    // Each table gets its own run of numbers (1 to 17 and 21 to 37, 41 to 57, 61 to 73), so a
    // value in a failed comparison tells which row and column it came from.
    static DungeonBlockSpec WorldBlock(std::uint8_t type) {
        DungeonBlockSpec spec = DeepDungeonSpec(type);
        for (std::size_t k = 0; k < spec.floors.size(); ++k) {
            // Neighbouring floors use different section 3 rows, which lets a test tell the floor's
            // own row from the other one. The remaining tables use row 0 on every floor.
            spec.floors[k].section3Row = static_cast<std::uint8_t>(k % 2);
            spec.floors[k].itemWeightRow = 0;
            spec.floors[k].section4Row = 0;
            spec.floors[k].section5Row = 0;
        }
        spec.section3Rows = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
                             {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}};
        spec.itemWeightRows = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
        spec.section4Rows = {{41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57}};
        spec.section5Rows = {{61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73}};
        // Fills the lists with a default first; the assignments below then replace the ones the
        // tests look at, so this call has to come before them.
        OneItemListPerPopType(spec, 1, 1);
        const auto list = [](std::initializer_list<std::uint16_t> kinds) {
            std::vector<PopEntrySpec> entries;
            for (const std::uint16_t kind : kinds) entries.push_back({5, kind});
            return entries;
        };
        // The lists mix kinds that are to vanish with kinds that are to stay: here 17 goes and 12
        // is kept. Each entry starts with weight 5, so a changed weight stands out as well.
        spec.items.lists[0] = list({17, 12});
        spec.items.lists[1] = list({63, 75, 66, 59});
        spec.items.lists[7] = list({198, 215, 225, 200, 192});
        spec.items.lists[10] = list({401, 390, 391, 397, 388});
        // Kinds 200, 391 and 397 are repeated here on purpose: they are expected to leave the
        // floor lists above but to stay in this one.
        spec.shops.lists[0] = list({17, 66, 200, 391, 397, 388});
        return spec;
    }

    game::GameAddress StateAt(std::uint16_t offset) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + offset;
    }
    // Reads eight 16-bit words, two bytes apart, so that index 4 of the result is the word 8 bytes
    // after the start of the field.
    Words CountWords() {
        Words words;
        for (std::uint16_t k = 0; k < 8; ++k) {
            words.push_back(Mem().U16(StateAt(game::DungeonStateRecord::kWords350.Offset() + 2 * k)));
        }
        return words;
    }
    // An empty inventory on the type-86 record the inventory hook runs on.
    void EmptyListedInventory() {
        EmptyInventory();
        Mem().Set(Inventory() + game::ObjRecord::kType, game::ObjType::kInventoryPoint);
    }
    // A carried item the pass has stamped before, base strength 3.
    ItemBuilder CarryKnown(std::uint32_t index, std::uint32_t row, std::uint16_t kind, std::int32_t number,
                           std::uint16_t sealCapacity) {
        // Both stamps hold the item's own kind, which marks it as already seen. Without them a
        // carried staff on floor 84 would also fall under the new-item rule, use up a scripted
        // draw and change the number under test.
        return game.Item(index).Kind(kind).Number(number).InInventory(row)
            .Set(ItemRecord::kSealCapacity, sealCapacity).Set(ItemRecord::kBaseStrength, 3)
            .Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
    }
    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }

    // The weight of a trap kind on a floor, as the game's rows give it.
    std::uint32_t TrapWeightOn(std::uint8_t kind, std::uint16_t floor) {
        // The kind is the fourth value of a row, so the trap row {1, 99, 10, 37} is gathered for
        // kind 37 and gives weight 10 on floor 74.
        PopRows rows;
        for (const auto& row : PopSectionRows(Mem(), game::kTrapRowSection, 4, 64)) {
            if (row[3] == kind) rows.push_back(row);
        }
        return WeightOn(rows, floor);
    }

    // The record as the game holds it, and what the pass's own kind stamps
    // make of an expected copy.
    Bytes RecordBytes(std::uint32_t index = kRecord) { return Mem().Bytes(game.Record(index), game::ObjLayout::kSize); }
    // Copies the two bytes of each of the four stamps from the current record into the expected
    // copy. A whole-record comparison then covers everything but the stamps, whose values are left
    // open.
    Bytes WithStampsOf(Bytes expected, std::uint32_t index = kRecord) {
        const Bytes now = RecordBytes(index);
        for (const game::ObjField<std::uint16_t> stamp : {ItemRecord::kKindStamp, ItemRecord::kKindStampCopy,
                                                          ItemRecord::kKindStamp2, ItemRecord::kKindStamp2Copy}) {
            std::copy_n(now.begin() + stamp.Offset(), 2, expected.begin() + stamp.Offset());
        }
        return expected;
    }
    // Low byte first, matching the record's layout. The caller must leave room for offset + 1.
    static void Put16(Bytes& bytes, std::uint32_t offset, std::uint16_t value) {
        bytes[offset] = static_cast<std::uint8_t>(value);
        bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    // Low byte first. A negative number comes out in two's complement, so -1 is written as four
    // 0xFF bytes.
    static void Put32(Bytes& bytes, std::uint32_t offset, std::int32_t value) {
        for (int k = 0; k < 4; ++k) bytes[offset + k] = static_cast<std::uint8_t>(value >> (8 * k));
    }
};

// ---- Floor start.

TEST_F(SpeedWorldTest, FloorStartWritesTheRowsChancesAndCountWordsByFloor) {
    // Marks a word the floor start must leave alone. No expected count is 0xFFFF, so the marker
    // cannot be mistaken for a real value.
    constexpr std::uint16_t K = 0xFFFF;
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::uint8_t strengthCap;
        bool deep;
        Words countWords;  // K: as the game held them
    };
    // The floors sit in different bands: the cap falls from 99 to 20 to 15, and the deep rows
    // apply on 96 and 99 but not on 50. The fifth count word still differs between the two deep
    // floors, 20 against 25. The last case repeats floor 99 with another type to show that the
    // chances alone depend on it.
    const Case cases[] = {
        {kUraHakuja, 3, 99, false, {K, K, K, K, K, K, K, K}},
        {kUraHakuja, 50, 20, false, {K, K, K, K, K, K, K, K}},
        {kUraHakuja, 96, 15, true, {K, K, 0, 0, 20, 0, K, K}},
        {kUraHakuja, 99, 15, true, {K, K, 0, 0, 25, 0, K, K}},
        {kOtherType, 99, 15, true, {K, K, 0, 0, 25, 0, K, K}},
    };
    const Bytes chances{10, 10, 10, 10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " floor " << c.floor);
        PlayOn(c.type, 2);
        // Entering the floor before the snapshots makes them show that floor's state just before
        // its start runs. Taken after StartFloor, they would already contain the hack's writes and
        // the unchanged checks would prove nothing.
        Dungeon().Enter(c.floor);
        const Words heldCounts = CountWords();
        const Bytes heldChances = Mem().Bytes(StateAt(398).Value(), 30);
        // On a shallow floor every section 3 row is expected to end up equal to this one, not just
        // the row the floor uses. Floor 3 takes index 1, floor 50 index 0.
        const Words ownSection3 = SectionRows(Mem(), game::kSection3, 3, 17).at(c.floor % 2);
        StartFloor(c.floor);

        // Of the fifteen weights just the thirteenth changes, from 13 to 0.
        for (const Words& row : SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
            EXPECT_EQ(row, (Words{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 14, 15}));
        }
        for (const Words& row : SectionRows(Mem(), game::kSection5, 4, 13)) {
            EXPECT_EQ(row, (Words{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        }
        for (const Words& row : SectionRows(Mem(), game::kSection3, 3, 17)) {
            EXPECT_EQ(row, c.deep ? (Words{200, 0, 0, 0, 10, 10, 10, 10, 3, 3, 0, 0, 0, 0, 10, 4, 4}) : ownSection3);
        }
        // The second value of the row, 42 in the block, becomes 9 up to floor 5 and 6 above it:
        // floor 3 expects 9, floor 50 expects 6.
        const std::uint16_t section4Value1 = c.floor <= 5 ? 9 : 6;
        for (const Words& row : SectionRows(Mem(), game::kSection4, 2, 17)) {
            EXPECT_EQ(row, (Words{41, section4Value1, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57}));
        }
        EXPECT_EQ(Mem().Bytes(StateAt(398).Value(), 30), c.type == kUraHakuja ? chances : heldChances);
        Words counts = c.countWords;
        // Swaps each marker for the word read before the start, so one comparison covers both
        // written and untouched words.
        for (std::size_t k = 0; k < counts.size(); ++k) {
            if (counts[k] == K) counts[k] = heldCounts[k];
        }
        EXPECT_EQ(CountWords(), counts);
        // The same cap has to stand at all five offsets; a change to one alone would leave them
        // disagreeing.
        for (const std::uint32_t site : {0x2BBC1u, 0x30A1Cu, 0x30A25u, 0x30A2Bu, 0x30A34u}) {
            EXPECT_EQ(Data(site)[0], c.strengthCap) << site;
        }
        EXPECT_EQ(Data(0x37090)[0], 0);
    }
}

// Compares whole status records, built from the pristine data plus the expected edits, on both
// sides of the boundary: floor 93 must match the pristine record and floor 94 must not.
TEST_F(SpeedWorldTest, DeepFloorsEnemiesDropNothingAndStayAwakeButTheGoldenMamul) {
    using game::MonsterStatusRecord;
    for (const std::uint16_t floor : {93, 94, 99}) {
        SCOPED_TRACE(floor);
        auto& hack = PlayOn(kOtherType, 2);
        StartFloor(floor);
        // The number of registered statuses is the same on floor 93, where none of the three
        // records checked below differs from the pristine one.
        EXPECT_EQ(hack.monsterStatus.Statuses().size(), 158u);
        const bool deep = floor >= 94;
        for (const int id : {169, 204, 328}) {
            SCOPED_TRACE(id);
            const game::MonsterStatusAll pristine(game::Monster(id), game::DataSource::kPristine);
            game::MonsterStatusBuffer expected = pristine.statusRecord;
            // The view writes through to the buffer, so the Set calls below edit `expected`
            // itself.
            game::MonsterStatusView record(expected);
            if (deep) {
                record.Set(MonsterStatusRecord::kDropItem, 0);
                record.Set(MonsterStatusRecord::kDropRate, 0);
                // Monster 204 loses its drops like the others but keeps its own sleep and wake
                // values.
                if (id != 204) {
                    record.Set(MonsterStatusRecord::kSleep, 0xFF);
                    record.Set(MonsterStatusRecord::kWake46, 0xFF);
                    record.Set(MonsterStatusRecord::kWake47, 0xFF);
                }
            }
            game::MonsterStatusBuffer inGame{};
            // The status is read inside the tick and compared afterwards. The buffer starts
            // zeroed, so a callback that did not run would leave zeros there.
            Tick([&] { inGame = game::MonsterStatusAll(game::Monster(id), game::DataSource::kGame).statusRecord; });
            EXPECT_EQ(inGame, expected);
        }
    }
}

// On floor 80 trap 37 falls from 10 to 0 and trap 17 rises from 20 to 50, while trap 5 keeps its
// 30 as the control.
TEST_F(SpeedWorldTest, TablesLoseTheirKindsAndTheLateTrapsChange) {
    PlayOn(kUraHakuja, 2, {{1, 99, 10, 37}, {1, 99, 20, 17}, {1, 99, 30, 5}});
    StartFloor(80);
    EXPECT_EQ(ItemListRows(Mem(), 0), (std::vector<ItemListRow>{{12, 5}}));
    // Kinds 63 and 75 are gone, and the two that remain get new weights: 59 goes from 5 to 15 and
    // 66 from 5 to 100. The rows are listed by kind, not in the order of the block.
    EXPECT_EQ(ItemListRows(Mem(), 1), (std::vector<ItemListRow>{{59, 15}, {66, 100}}));
    EXPECT_EQ(ItemListRows(Mem(), 7), (std::vector<ItemListRow>{{192, 5}}));
    EXPECT_EQ(ItemListRows(Mem(), 10), (std::vector<ItemListRow>{{388, 5}}));
    // In this list 17 is the one kind removed, and 66 gets 50 instead of the 100 it has in list 1.
    EXPECT_EQ(ItemListRows(Mem(), 15), (std::vector<ItemListRow>{{66, 50}, {200, 5}, {388, 5}, {391, 5}, {397, 5}}));
    EXPECT_EQ(TrapWeightOn(37, 80), 0u);
    EXPECT_EQ(TrapWeightOn(17, 80), 50u);
    EXPECT_EQ(TrapWeightOn(5, 80), 30u);
    // Going back to a floor below the late ones must bring the block's own trap weights back, so
    // the change may not pile up or outlive its floors.
    StartFloor(74);
    EXPECT_EQ(TrapWeightOn(37, 74), 10u);
    EXPECT_EQ(TrapWeightOn(17, 74), 20u);
}

// ---- The item hook.

TEST_F(SpeedWorldTest, NewItemsAreWeakenedChargedAndCursedByFloor) {
    struct Case {
        const char* what;
        std::uint16_t floor;
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        std::vector<int> draws;
        std::int32_t wantedNumber;
        std::uint8_t wantedFlags;
    };
    // The cases pair up around each limit: +3 is weakened and +4 is not, staffs change from floor
    // 50, scrolls from floor 75. An empty draw list means the rule must not even roll. For the
    // curse, a draw of 84 hits and 85 misses.
    const Case cases[] = {
        {"+3 weapon", 10, 2, 3, 0, {5}, 2, 0},
        {"+3 shield", 10, 50, 3, 0, {3}, 0, 0},
        {"+4 weapon", 10, 2, 4, 0, {}, 4, 0},
        {"staff on 49", 49, 352, 5, 0, {}, 5, 0},
        {"staff on 50", 50, 352, 5, 0, {4}, 2, 0},
        {"scroll on 74", 74, 192, 0, 0, {}, 0, 0},
        {"scroll on 75 at 84", 75, 192, 0, ItemRecord::kFlagBlessed, {84}, 0, ItemRecord::kFlagCursed},
        {"scroll on 75 at 85", 75, 192, 0, 0, {85}, 0, 0},
        {"おはらいの巻物 on 80", 80, 202, 0, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOn(kOtherType, c.floor);
        PlaceItem(c.kind, c.number, c.flags);
        // Must be taken before the pass, since the pass changes the number, the flags and the
        // stamps.
        Bytes expected = RecordBytes();
        Pass(c.draws);
        // Nothing left over shows that the rule rolled as often as the case scripted.
        EXPECT_EQ(drawsLeft, 0u);
        Put32(expected, ItemRecord::kNumber.Offset(), c.wantedNumber);
        // The whole flag byte is set, so the blessed scroll that gets cursed must also lose its
        // blessed bit.
        expected[ItemRecord::kFlags.Offset()] = c.wantedFlags;
        EXPECT_EQ(RecordBytes(), WithStampsOf(expected));
        // Seen once: the next pass draws nothing and changes nothing.
        const Bytes after = RecordBytes();
        Pass();
        EXPECT_EQ(RecordBytes(), after);
    }
}

// Seal 34 goes behind the seals already there if the capacity allows: one seal of three leaves
// room, two of two do not. The word at +444 and the unchanged number are expected either way.
TEST_F(SpeedWorldTest, WitheringBranchGetsItsWordAndSeal34WhileThereIsRoom) {
    struct Case {
        std::uint16_t capacity;
        std::vector<std::uint8_t> seals;
        std::vector<std::uint8_t> wanted;
    };
    const Case cases[] = {
        {3, {5}, {5, 34}},
        {2, {5, 7}, {5, 7}},
        {40, {}, {34}},  // a capacity above the slots counts as 16
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        PlayOn(kOtherType, 10);
        PlaceItem(36, 1).Set(ItemRecord::kSealCapacity, c.capacity);
        SetSeals(c.seals);
        Pass();
        EXPECT_EQ(Mem().U16(Item() + 444), 50);
        EXPECT_EQ(HeldSeals(), c.wanted);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 1);
    }
}

TEST_F(SpeedWorldTest, LyingItemsOfTheDeepFloorsAreMarkedAtTheFloorStart) {
    PlayOn(kOtherType, 2);
    // The floor is entered before the items are laid, so they belong to floor 94 when its start
    // goes over them.
    Dungeon().Enter(94);
    PlaceItem(160);
    game.Item(301).Kind(161).At(3, 3).PlaceState(ItemRecord::kPlaceState80);
    StartFloor(94);
    // The first item gets the extra 0x01 in its place state. The second lies in another state and
    // must keep it exactly, which shows that the marking goes by place state.
    EXPECT_EQ(ItemValue(ItemRecord::kPlaceState), ItemRecord::kPlaceState16 | 0x01);
    EXPECT_EQ(ItemValue(ItemRecord::kPlaceState, 301), ItemRecord::kPlaceState80);
}

TEST_F(SpeedWorldTest, OnATurnBraceletsWearAndSomeAreCursed) {
    struct Case {
        const char* what;
        std::uint16_t floor;
        std::uint16_t turns;
        std::uint16_t kind;
        std::uint16_t durability;
        std::uint8_t flags;
        std::vector<int> draws;
        std::uint16_t wantedDurability;
        std::uint8_t wantedFlags;
    };
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    // Wear needs a durability of at least 16: from 16 a draw of 3 leaves 11, while 15 is spared
    // without a draw. Kinds 97 and 108 are cursed on floor 11. Kind 89 is cursed on floor 10 at
    // turn 1, but not at turn 11 and not on floor 11.
    const Case cases[] = {
        {"worn", 10, 11, 81, 16, 0, {3}, 11, 0},
        {"below 16", 10, 11, 81, 15, 0, {}, 15, 0},
        {"うけながし blessed", 11, 11, 97, 10, kBlessed, {}, 10, kCursed},
        {"身代わり", 11, 11, 108, 10, 0, {}, 10, kCursed},
        {"透視 on an even floor's start", 10, 1, 89, 10, 0, {}, 10, kCursed},
        {"透視 later", 10, 11, 89, 10, 0, {}, 10, 0},
        {"透視 on an odd floor", 11, 1, 89, 10, 0, {}, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOn(kOtherType, c.floor);
        // The item counts as already seen, so the new-item rules stay out of the way and just the
        // turn rules can act on it.
        PlaceKnownItem(c.kind).Set(ItemRecord::kDurability, c.durability).Set(ItemRecord::kFlags, c.flags);
        Bytes expected = RecordBytes();
        // A pass without a new turn comes first to separate the two: the bracelet may change when
        // the turn counter moves, not whenever the hook runs.
        Pass();
        EXPECT_EQ(RecordBytes(), expected) << "nothing without a turn";
        NewTurn(c.turns, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        Put16(expected, ItemRecord::kDurability.Offset(), c.wantedDurability);
        expected[ItemRecord::kFlags.Offset()] = c.wantedFlags;
        EXPECT_EQ(RecordBytes(), expected);
    }
}

// Floor 99 gives routine 3997, and floor 98, just before it, gives 3998.
TEST_F(SpeedWorldTest, OnATurnKind358TakesItsRoutineByFloor) {
    for (const std::uint16_t floor : {98, 99}) {
        PlayOn(kOtherType, floor);
        PlaceKnownItem(358, 2);
        NewTurn(11);
        EXPECT_EQ(ItemValue(ItemRecord::kScriptRoutine), floor == 99 ? 3997 : 3998);
    }
}

// ---- The monster hook.

TEST_F(SpeedWorldTest, ArcDragonOfTheDeepFloorsReflectsAndScattersMagic) {
    for (const std::uint16_t floor : {93, 94}) {
        SCOPED_TRACE(floor);
        PlayOn(kOtherType, floor);
        const game::Monster arcDragon(189);
        PlaceMonster(arcDragon.kind, arcDragon.level);
        Pass();
        const bool deep = floor == 94;
        // The monster sits in the same record that Item() points to. The masks pick out the one
        // bit of each byte that the rule sets, so other bits in them do not matter.
        EXPECT_EQ(Mem().U8(Item() + CharaRecord::kMove2.Offset()) & 0x02, deep ? 0x02 : 0);
        EXPECT_EQ(Mem().U8(Item() + CharaRecord::kFlagByte103.Offset()) & 0x04, deep ? 0x04 : 0);
    }
}

// Follows the stairs through a visit: a pass takes them off the map, the next turn hands them to
// the first monster, and stairsGiven keeps the second from getting another set.
TEST_F(SpeedWorldTest, OnFloor99TheFirstEnemyMetOnATurnHoldsTheStairs) {
    auto& hack = PlayOn(kOtherType, 99);
    PlaceMonster(80, 1);
    game.Monster(301, 81).Level(1).At(7, 7);
    // A carried item the game's new records are made after, and a free record.
    game.Item(400).Kind(2).InInventory(0);
    game.Free(450);
    // The floor's stairs, linked into the game's position index.
    const game::GameAddress stairs = game.FloorState(302).At(3, 5).WithExtRecord().Address();
    // The cell here must be the one the stairs record was placed at, or a lookup by position would
    // not lead to it.
    game.ChainPositionNodes(3, 5, {{stairs, 6}});
    // Looks at the first held slot alone. An empty slot is address 0 and gives kind 0; the check
    // has to come before the address is followed.
    const auto heldKind = [&](std::uint32_t record) -> std::uint16_t {
        const std::uint32_t held = Mem().U32(game.Record(record) + CharaRecord::kHeldItems[0].Offset());
        return held == 0 ? 0 : Mem().U16(game::GameAddress{held} + ItemRecord::kKind.Offset());
    };
    // Without a new turn the stairs already leave the map, but nobody carries them yet.
    Pass();
    EXPECT_EQ(Mem().Bytes(stairs + 34, 2), (Bytes{0, 0})) << "the stairs leave the map";
    EXPECT_EQ(heldKind(kRecord), 0) << "no turn, no stairs";
    NewTurn(11);
    EXPECT_EQ(hack.stairsGiven, 1);
    EXPECT_EQ(heldKind(kRecord), 588);
    EXPECT_EQ(heldKind(301), 0);
    EXPECT_EQ(hack.stairsGiven, 1);
    // A second turn gives the other monster its chance, and the flag must stop it.
    NewTurn(12);
    EXPECT_EQ(heldKind(301), 0) << "one carrier a visit";
    StartFloor(99);
    EXPECT_EQ(hack.stairsGiven, 1) << "floor 99's start keeps the flag";
    // The start of another floor clears the flag, so a later visit to floor 99 can hand the stairs
    // out again.
    StartFloor(5);
    EXPECT_EQ(hack.stairsGiven, 0);
}

// ---- The inventory hook.

TEST_F(SpeedWorldTest, EnteringAFloorWearsTheCarriedEquipment) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t kind;
        std::int32_t number;
        std::vector<std::uint8_t> seals;
        std::vector<int> draws;
        std::int32_t wantedNumber;
        std::vector<std::uint8_t> wantedSeals;
    };
    // Numbers may go below zero: a weapon at 0 entering floor 75 ends at -1. On floor 85 the draw
    // is the position of the seal to remove, counted from 0: a draw of 1 turns {5, 6, 7} into {5,
    // 7}, and a draw of 2 leaves {5, 6}.
    const Case cases[] = {
        {46, 50, 2, {}, {}, 1, {}},                  // a shield on 46
        {46, 2, 2, {}, {}, 2, {}},                   // a weapon is spared
        {75, 2, 0, {}, {}, -1, {}},                  // weapons on 75, 80, ...
        {76, 2, 0, {}, {}, 0, {}},
        {85, 2, 4, {5, 6, 7}, {1}, 3, {5, 7}},       // one point and one seal
        {85, 50, 4, {5, 6, 7}, {2}, 4, {5, 6}},      // a shield keeps its number
        {85, 352, 3, {}, {}, 2, {}},                 // a staff loses a charge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " kind " << c.kind);
        // Play begins one floor earlier, so that StartFloor below is a real arrival on the floor
        // under test.
        PlayOn(kOtherType, c.floor - 1);
        EmptyListedInventory();
        CarryKnown(400, 0, c.kind, c.number, 5);
        SetSeals(c.seals, 400);
        StartFloor(c.floor, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber, 400), c.wantedNumber);
        EXPECT_EQ(HeldSeals(400), c.wantedSeals);
    }
}

TEST_F(SpeedWorldTest, InventoryAddressesOutsideTheTableAndOverlongSealCountsStayInBounds) {
    PlayOn(kOtherType, 84);
    EmptyListedInventory();
    // A weapon's bytes just past the table, listed first.
    const game::GameAddress outside = game.Record(game::ObjTable::kRecordCount);
    Mem().Set(outside + ItemRecord::kKind, 2);
    Mem().Set(outside + ItemRecord::kNumber, 4);
    // The stray address takes the first row and the real weapon the second, so the hook has to
    // skip the bad entry and still go on to the next.
    Mem().Set(Inventory() + game::HeroInventoryRecord::kItems[0], outside.Value());
    CarryKnown(400, 1, 2, 4, 16);
    Bytes seals;
    // Sixteen different ids, 21 to 36, fill every slot, so a seal moved to the wrong place shows
    // up.
    for (std::uint8_t id = 21; id <= 36; ++id) seals.push_back(id);
    Mem().SetBytes(Item(400) + ItemRecord::kSealIds.Offset(), seals);
    // The count claims 40 seals where there are 16 slots. The hook has to limit it before choosing
    // a seal: 20 modulo 16 is 4, while 20 modulo 40 would point past the slots.
    Mem().Set(Item(400) + ItemRecord::kSealCount, 40);
    const Bytes listedOutside = Mem().Bytes(outside, game::ObjLayout::kSize);
    Bytes expected = RecordBytes(400);
    // Draw 20: slot 4 of the sixteen counted (a count of 40 would reach past the slots).
    StartFloor(85, {20});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_FALSE(WritesTouch(Writes(), outside, game::ObjLayout::kSize)) << "only records of the table";
    EXPECT_EQ(Mem().Bytes(outside, game::ObjLayout::kSize), listedOutside);
    // One point and a seal less, the rest moved up; the bytes after the slots kept.
    const Bytes now = RecordBytes(400);
    Put32(expected, ItemRecord::kNumber.Offset(), 3);
    // Slot 4 holds id 25. Removing it moves 26 to 36 up by one, and the zero added next keeps the
    // list at sixteen bytes, so the emptied last slot is checked too.
    seals.erase(seals.begin() + 4);
    seals.push_back(0);
    std::copy(seals.begin(), seals.end(), expected.begin() + ItemRecord::kSealIds.Offset());
    // One less than the limited count of 16, not one less than the stored 40.
    expected[ItemRecord::kSealCount.Offset()] = 15;
    // The flags here and the 16 bytes of seal bits below are taken from the result, so the final
    // comparison makes no statement about them and covers the rest of the record.
    expected[ItemRecord::kFlags.Offset()] = now[ItemRecord::kFlags.Offset()];
    std::copy_n(now.begin() + ItemRecord::kSealBits.Offset(), 16, expected.begin() + ItemRecord::kSealBits.Offset());
    EXPECT_EQ(now, expected);
}

}  // namespace
}  // namespace sim
