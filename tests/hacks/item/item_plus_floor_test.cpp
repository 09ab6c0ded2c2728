// ItemPlus's floor start: drops and the honey's sleep, the two script
// patches, and the monster, trap and item tables in type 16 and elsewhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/item_pop_control.h"
#include "hack/monster_pop_control.h"
#include "hack/trap_pop_control.h"
#include "item_plus_fixture.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using Rec = game::MonsterStatusRecord;

// {first floor, last floor, pop number}.
using Ranges = std::vector<std::tuple<int, int, int>>;

// Compares id and level together and keeps the table's own row order, so a test that compares two
// results also checks the order of the rows. Trap lookups leave level at 0. An id with no row
// gives an empty list.
Ranges RangesOf(const hack::PopTable& table, std::uint16_t id, std::uint8_t level = 0) {
    Ranges ranges;
    for (const hack::PopData& entry : table) {
        if (entry.id != id || entry.level != level) continue;
        ranges.emplace_back(entry.firstFloor, entry.LastFloor(), entry.popNumber);
    }
    return ranges;
}
// The type number is split by game::Monster into kind and level, the pair the table's rows are
// matched by, so rows of the same kind at another level stay out of the result.
Ranges MonsterRanges(const hack::MonsterPopControl& monsters, int type) {
    const game::Monster key(type);
    return RangesOf(monsters.table, key.kind, static_cast<std::uint8_t>(key.level));
}
// The pop numbers of the kind in item tables first to last.
std::vector<int> PopNumbersIn(const hack::ItemPopControl& items, int first, int last, std::uint16_t kind) {
    // One number goes in per matching row, not per table, so a kind listed twice in a table counts
    // twice. CountIn relies on this.
    std::vector<int> numbers;
    for (int popType = first; popType <= last; ++popType) {
        // A pop type may have no table. It is skipped, so the whole range 0 to 27 can be walked
        // without knowing which types exist.
        const hack::PopTable* table = items.GetTable(popType);
        if (table == nullptr) continue;
        for (const hack::PopData& entry : *table) {
            if (entry.id == kind) numbers.push_back(entry.popNumber);
        }
    }
    return numbers;
}
// Counts the rows of the kind over tables 0 to 27, the floor tables (0 to 14) and the shop tables
// (15 to 27) together.
std::size_t CountIn(const hack::ItemPopControl& items, std::uint16_t kind) {
    return PopNumbersIn(items, 0, 27, kind).size();
}

class ItemPlusFloorTest : public ItemPlusTest {
protected:
    game::MonsterStatusBuffer InGame(int type) { return StatusRecordInGame(game, game::Monster(type)); }
    static std::uint16_t Word(const game::MonsterStatusBuffer& record, game::StatusWord word) {
        // The word is stored low byte first: bytes 0x8E and 0x00 read as 142.
        return static_cast<std::uint16_t>(record[word.Offset()] | record[word.Offset() + 1] << 8);
    }
    // The hooks that fill the three tables, run on a floor of `type`.
    void FillTablesIn(hack::VeyraHack& hack, std::uint8_t type) {
        // The floor has to be set before the hooks run, as it carries the dungeon type that the
        // tables are filled for.
        OnFloor(type, 30);
        Run([&] {
            hack.SetMonsterPopControlData();
            hack.SetTrapPopControlData();
            hack.SetItemPopControlData();
        });
    }
    // Loads the defaults into a control of its own, so the hack's tables stay as its hooks left
    // them and the two can be compared. DefaultTraps and DefaultMonsters work the same way.
    hack::ItemPopControl DefaultItems(std::uint8_t type) {
        hack::ItemPopControl items;
        Run([&] { items.LoadDefault(type); });
        return items;
    }
    hack::TrapPopControl DefaultTraps(std::uint8_t type) {
        hack::TrapPopControl traps;
        Run([&] { traps.LoadDefault(type); });
        return traps;
    }
    hack::MonsterPopControl DefaultMonsters() {
        hack::MonsterPopControl monsters;
        Run([&] { monsters.LoadDefault(game::kDungeonUraHakuja); });
        return monsters;
    }
};

TEST_F(ItemPlusFloorTest, ThrowersDropWhatTheyThrowAndTheHoneyNeverSleeps) {
    PlayOn(Variant::kHard, 30);
    struct Drop {
        int type;
        std::uint16_t item;
    };
    // Pairs of monster type and the item it must drop; the drop rate is 24 for all six.
    for (const Drop d : {Drop{184, 142}, Drop{186, 142}, Drop{196, 129}, Drop{197, 130}, Drop{198, 145},
                         Drop{199, 145}}) {
        const game::MonsterStatusBuffer held = InGame(d.type);
        EXPECT_EQ(Word(held, Rec::kDropItem), d.item) << d.type;
        EXPECT_EQ(held[Rec::kDropRate.Offset()], 24) << d.type;
    }
    const game::MonsterStatusBuffer honey = InGame(174);
    EXPECT_EQ(honey[Rec::kSleep.Offset()], 0);
    EXPECT_EQ(honey[Rec::kWake46.Offset()], 0);
    EXPECT_EQ(honey[Rec::kWake47.Offset()], 0);
    // A neighbour keeps the pristine drop.
    const game::MonsterStatusBuffer other = InGame(187);
    // Type 187 comes right after 186, whose drop does change, so a rule reaching one type too far
    // would show here.
    const game::MonsterStatusBuffer pristine = PristineStatus(game::Monster(187)).statusRecord;
    EXPECT_EQ(Word(other, Rec::kDropItem), Word(pristine, Rec::kDropItem));
}

TEST_F(ItemPlusFloorTest, TheScriptBytesOfBothRoutinesAtEachFloorStart) {
    const std::vector<std::uint8_t> script{0x21, 0xB8, 0x01, 0x00, 0x01, 0x15, 0x12, 0xB8, 0x01, 0x00, 0x03, 0x41, 0x08,
                                           0x00, 0xFF, 0x1F, 0xB8, 0x01, 0x00, 0x02, 0x22, 0xB8, 0x01, 0x00, 0x04};
    PlayOn(Variant::kItemPlus, 30);
    // Both sites must hold the same 25 bytes. They start 45 bytes apart (0x11D71 - 0x11D44), which
    // leaves 20 bytes between them that belong to neither.
    for (const std::uint32_t site : {0x11D44u, 0x11D71u}) {
        EXPECT_EQ(Mem().Bytes(Block() + site, 25), script) << site;
        // The bytes around stay the game's.
        EXPECT_EQ(Mem().Bytes(Block() + site - 1, 1), Pristine(site - 1, 1)) << site;
        // site + 25 is the first byte after the patch, so a patch one byte too long fails here, as
        // one starting a byte early fails on the line above.
        EXPECT_EQ(Mem().Bytes(Block() + site + 25, 1), Pristine(site + 25, 1)) << site;
    }
}

TEST_F(ItemPlusFloorTest, Type16sMonstersMoveToTheirNewFloors) {
    const hack::MonsterPopControl& monsters = PlayOn(Variant::kHard, 30).monsterPop;
    const hack::MonsterPopControl defaults = DefaultMonsters();
    // The whole list is compared, so a default row left beside the new ones would fail. These four
    // types have their rows replaced, while the three in the loop below keep theirs.
    EXPECT_EQ(MonsterRanges(monsters, 173), (Ranges{{31, 35, 5}, {39, 40, 7}, {44, 46, 5}, {50, 52, 5}}));
    EXPECT_EQ(MonsterRanges(monsters, 213),
              (Ranges{{68, 70, 4}, {73, 75, 4}, {76, 78, 3}, {82, 83, 3}, {91, 93, 3}, {97, 99, 3}}));
    EXPECT_EQ(MonsterRanges(monsters, 281), (Ranges{{87, 99, 10}}));
    EXPECT_EQ(MonsterRanges(monsters, 324), (Ranges{{41, 52, 10}}));
    // Added to the dungeon's own rows.
    for (const auto& [type, added] : {std::pair{174, Ranges{{17, 19, 10}}}, std::pair{190, Ranges{{9, 11, 10}}},
                                      std::pair{192, Ranges{{31, 35, 10}, {39, 40, 10}}}}) {
        // New rows are expected after the defaults, in that order. Type 174, for example, keeps
        // its own rows and ends with floors 17 to 19 at pop number 10.
        Ranges expected = MonsterRanges(defaults, type);
        expected.insert(expected.end(), added.begin(), added.end());
        EXPECT_EQ(MonsterRanges(monsters, type), expected) << type;
    }
    // A monster of no row keeps its own.
    EXPECT_EQ(MonsterRanges(monsters, 175), MonsterRanges(defaults, 175));
}

TEST_F(ItemPlusFloorTest, TrapAndItemTablesInType16AndTheMonsterTableEmptyElsewhere) {
    for (const std::uint8_t type : {std::uint8_t{16}, std::uint8_t{15}}) {
        SCOPED_TRACE(int(type));
        hack::VeyraHack& hack = PlayOn(Variant::kItemPlus, 30);
        // PlayOn has already set up a type 16 floor, so the type 15 round also checks that the
        // hooks clear the monster table and leave nothing from the earlier fill.
        FillTablesIn(hack, type);
        const hack::TrapPopControl defaults = DefaultTraps(type);
        if (type != 16) {
            EXPECT_TRUE(hack.monsterPop.table.empty());
        }
        EXPECT_TRUE(RangesOf(hack.trapPop.table, 36).empty());
        // Trap 38 keeps its default rows and gains one last row, floors 1 to 99 at pop number 10.
        // Trap 36 loses its rows, and trap 17 stands for the traps left alone.
        Ranges anchors = RangesOf(defaults.table, 38);
        anchors.emplace_back(1, 99, 10);
        EXPECT_EQ(RangesOf(hack.trapPop.table, 38), anchors);
        EXPECT_EQ(RangesOf(hack.trapPop.table, 17), RangesOf(defaults.table, 17));

        const hack::ItemPopControl items = hack.itemPop;
        const hack::ItemPopControl own = DefaultItems(type);
        const std::vector<int> floorNumbers = PopNumbersIn(items, 0, 14, 26);
        const std::vector<int> shopNumbers = PopNumbersIn(items, 15, 27, 26);
        // An equal row count shows that kind 26 has its numbers rewritten in place, 27 on floors
        // and 13 in shops, with no floor row added or dropped.
        EXPECT_EQ(floorNumbers.size(), PopNumbersIn(own, 0, 14, 26).size());
        EXPECT_TRUE(std::ranges::all_of(floorNumbers, [](int n) { return n == 27; }));
        EXPECT_TRUE(std::ranges::all_of(shopNumbers, [](int n) { return n == 13; }));
        EXPECT_TRUE(std::ranges::all_of(PopNumbersIn(items, 15, 27, 39), [](int n) { return n == 7; }));
        for (const std::uint16_t gone : {34, 54, 99, 390, 401}) EXPECT_EQ(CountIn(items, gone), 0u) << gone;
        // Rows of 390 and 401 are turned into 215 instead of being deleted, so the counts add up:
        // 2, 1 and 1 default rows would have to give 4. Kind 162 takes over the rows of 103, 105
        // and 99 in the same way.
        EXPECT_EQ(CountIn(items, 215), CountIn(own, 215) + CountIn(own, 390) + CountIn(own, 401));
        EXPECT_EQ(CountIn(items, 162), CountIn(own, 162) + CountIn(own, 103) + CountIn(own, 105) + CountIn(own, 99));
    }
}

}  // namespace
}  // namespace sim
