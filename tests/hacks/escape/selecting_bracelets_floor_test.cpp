// SelectingBracelets' floor starts and new turns through the driver against the simulated game: the section rows,
// count words and damage reaction by floor number and worn bracelet, the drop, status and trap tables, the item
// data words, the byte patches and the new-turn bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/monster_pop_control.h"
#include "hacks/escape/selecting_bracelets.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/hack_pass.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace {

using Words = std::vector<std::uint16_t>;
using Bytes = std::vector<std::uint8_t>;

class SbFloorTest : public sim::UraHakujaHackTest<hacks::VeyraHackSelectingBracelets> {
protected:
    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    // Snapshots the block so that a later comparison shows whether anything in it changed.
    Bytes WholeBlock() { return BlockBytes(0, sim::kMasterBlockSize); }
    std::vector<Words> Rows(game::DungeonSection section, int countIndex, int words) {
        return sim::SectionRows(Mem(), section, countIndex, words);
    }
    // The status record word or byte of the type as the game holds it.
    std::uint16_t StatusWord(int type, std::uint32_t offset) {
        // The record comes as plain bytes with the low byte first. For example 0x36 followed by
        // 0x09 reads as 0x0936, which is 2358.
        const game::MonsterStatusBuffer record = sim::StatusRecordInGame(game, game::Monster(type));
        return static_cast<std::uint16_t>(record[offset] | record[offset + 1] << 8);
    }
    std::uint8_t StatusByte(int type, std::uint32_t offset) {
        return sim::StatusRecordInGame(game, game::Monster(type))[offset];
    }
    // The damage reaction as the pristine status has it. The tests compare it with the word at
    // offset 4 of the record in the game.
    static std::uint16_t PristineReaction(const game::Monster& key) {
        return sim::PristineStatus(key).Status()[game::MonsterStatusRecord::kRoutine4];
    }
    // The game address of an item-data entry's field.
    game::GameAddress ItemDataAt(int kind, std::uint32_t field) {
        const game::GameAddress slot =
            Block() + game::ItemDataTable::kStart.Value() + 2u * static_cast<std::uint32_t>(kind);
        // The word in a slot is an offset counted from that slot, not from the start of the table,
        // so it has to be added to the slot's own address. The slot of kind 129 lies 258 bytes
        // into the table, two bytes per kind.
        return slot + Mem().U16(slot) + field;
    }
};

// The type whose pristine reaction the other enemies take over on the deep floors.
constexpr std::uint16_t kReactionSource = 217;
// Enemies of every shape: a plain family, the drop table's, and the families kept per level.
constexpr int kSampleEnemies[] = {169, 190, 259, 328};
const game::Monster kPerLevelKeys[] = {game::Monster(91, 5), game::Monster(94, 1), game::Monster(95, 40)};

// Sections 3-5, the count words and the damage reaction by floor number and bracelet 111.
TEST_F(SbFloorTest, FloorRulesByFloorNumberAndBracelet111) {
    const Words section3Default{200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Words section3Row{224, 4, 4, 4, 10, 10, 0, 10, 0, 0, 3, 3, 3, 4, 10, 0, 0};
    const Words section5Middle{0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0};
    const Words section5Deep{180, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Words section5Other{180, 20, 20, 0, 20, 10, 20, 0, 0, 20, 0, 0, 0};
    // Seeded into count word 2 and expected back where the floor start has no value of its own for
    // it, as on floor 100.
    constexpr std::uint16_t kUnchanged = 0x1234;
    // The section 3 and section 5 members are references to the rows declared above, which must
    // outlive the cases. Section 4 is held by value because its row is written out in each case.
    struct Case {
        std::uint16_t floor;
        bool bracelet;
        const Words& section3;
        Words section4;
        const Words& section5;
        std::uint16_t word354;
        bool borrowedReaction;
    };
    // Bracelet 111 raises the first word of section 4 by one: 31 to 32 on floor 50, 6 to 7 on
    // floor 100. The borrowed reaction is expected from floor 51 to 99 and not on 16, 25, 50 or
    // 100. The sections do not switch together: floors 94 and 99 return to the default section 3
    // row while section 5 keeps its deep row.
    const Case cases[] = {
        {25, false, section3Default, {31, 3, 1, 4, 4, 0, 2, 2, 0, 0, 2, 0, 3, 0, 0, 0, 0}, section5Middle, 4, false},
        {50, false, section3Default, {31, 3, 1, 4, 4, 0, 2, 2, 0, 0, 2, 0, 3, 0, 0, 0, 0}, section5Middle, 4, false},
        {50, true, section3Default, {32, 3, 1, 4, 4, 0, 2, 2, 0, 0, 2, 0, 3, 0, 0, 0, 0}, section5Middle, 4, false},
        {51, false, section3Row, {9, 3, 1, 4, 4, 0, 2, 2, 0, 0, 2, 0, 3, 0, 2, 2, 0}, section5Deep, 4, true},
        {16, true, section3Row, {13, 3, 1, 4, 4, 0, 2, 2, 0, 0, 2, 0, 3, 0, 2, 2, 0}, section5Other, 5, false},
        {61, false, section3Row, {6, 3, 1, 4, 4, 0, 2, 2, 0, 0, 2, 0, 3, 0, 2, 2, 0}, section5Deep, 3, true},
        {81, true, section3Row, {7, 3, 1, 4, 4, 0, 2, 2, 0, 0, 2, 0, 3, 0, 2, 2, 0}, section5Deep, 3, true},
        {93, false, section3Row, {3, 3, 1, 4, 4, 0, 2, 2, 0, 0, 2, 0, 3, 0, 2, 2, 0}, section5Deep, 2, true},
        {94, true, section3Default, {1, 3, 0, 4, 4, 0, 2, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0}, section5Deep, 1, true},
        {99, false, section3Default, {0, 3, 0, 4, 4, 0, 2, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0}, section5Deep, 1, true},
        {100, false, section3Row, {6, 3, 1, 4, 4, 0, 2, 2, 0, 0, 2, 0, 3, 0, 2, 2, 0}, section5Other, kUnchanged,
         false},
        {100, true, section3Row, {7, 3, 1, 4, 4, 0, 2, 2, 0, 0, 2, 0, 3, 0, 2, 2, 0}, section5Other, kUnchanged,
         false},
    };
    // If a sample enemy had the same reaction as type 217, borrowed and own could not be told
    // apart and the checks below would prove nothing about it.
    for (const int type : kSampleEnemies) {
        ASSERT_NE(PristineReaction(game::Monster(type)), PristineReaction(game::Monster(kReactionSource))) << type;
    }
    const Words otherWords{11, 12, kUnchanged, 14, 15, 16, 17, 18};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + (c.bracelet ? " with 111" : ""));
        Play(5, 10);
        // The bracelet goes into the third place behind two zeros, so a search that looked at the
        // first place alone would miss it.
        sim::WearKinds(game, c.bracelet ? std::vector<std::uint16_t>{0, 0, 111} : std::vector<std::uint16_t>{});
        // The seeded words all differ from each other, which makes a write to the wrong one
        // visible.
        SetCountWords(otherWords);
        StartFloor(c.floor);
        for (const Words& row : Rows(game::kSection3, 3, 17)) EXPECT_EQ(row, c.section3);
        for (const Words& row : Rows(game::kSection4, 2, 17)) EXPECT_EQ(row, c.section4);
        for (const Words& row : Rows(game::kSection5, 4, 13)) EXPECT_EQ(row, c.section5);
        // Two of the eight words may change: word 2 by floor, and word 3, which goes from 14 to 3
        // in every case, floor 100 included.
        EXPECT_EQ(CountWords(), (Words{11, 12, c.word354, 3, 15, 16, 17, 18}));
        for (const int type : kSampleEnemies) {
            const game::Monster source = c.borrowedReaction ? game::Monster(kReactionSource) : game::Monster(type);
            EXPECT_EQ(StatusWord(type, 4), PristineReaction(source)) << type;
        }
        for (const game::Monster& key : kPerLevelKeys) {
            const game::Monster source = c.borrowedReaction ? game::Monster(kReactionSource) : key;
            // These families are looked up by kind and level, which StatusWord does not take, so
            // the word is put together here from bytes 4 and 5, low byte first.
            EXPECT_EQ(sim::StatusRecordInGame(game, key)[4] | sim::StatusRecordInGame(game, key)[5] << 8,
                      PristineReaction(source))
                << key.kind << "/" << key.level;
        }
    }
}

// The floor number decides, not the current floor.
TEST_F(SbFloorTest, FloorNumberNotCurrentFloorChoosesTheDeepRules) {
    Play(5, 10);
    Dungeon().Enter(50);
    // The stored number is moved to 51 after entering floor 50, and the floor start is then made
    // by hand from turn 0 so that the two can differ. Floor 50 would give 31 as the first word of
    // section 4 and the middle section 5 row; 51 gives 9 and 180.
    Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), 51);
    SetTurns(0);
    Tick();
    DriverTick();
    for (const Words& row : Rows(game::kSection5, 4, 13)) {
        EXPECT_EQ(row, (Words{180, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    for (const Words& row : Rows(game::kSection4, 2, 17)) EXPECT_EQ(row[0], 9);
    EXPECT_EQ(StatusWord(250, 4), PristineReaction(game::Monster(kReactionSource)));
}

// Back on a floor of its own reaction, the borrowed one leaves the game.
TEST_F(SbFloorTest, OwnDamageReactionComesBackAfterTheDeepFloors) {
    Play(5, 10);
    StartFloor(60);
    // The borrowed reaction has to be in the game first; otherwise the last check would pass
    // without anything having been put back.
    ASSERT_EQ(StatusWord(250, 4), PristineReaction(game::Monster(kReactionSource)));
    StartFloor(100);
    EXPECT_EQ(StatusWord(250, 4), PristineReaction(game::Monster(250)));
}

// The drop table row by row, the toads' words and the two strengthened monsters.
TEST_F(SbFloorTest, DropTableAndStatuses) {
    struct DropRow {
        int first, last;
        std::uint16_t item;
        std::uint8_t rate;
    };
    // Both ends of a range are included, so {171, 173, 105, 1} covers three types. The item is the
    // word at offset 48 of the status record and the rate the byte at 45. Types 286 to 288 have
    // both set to 0.
    const DropRow drops[] = {
        {169, 169, 89, 11},   {170, 170, 99, 11},   {171, 173, 105, 1},  {174, 174, 123, 11}, {175, 177, 90, 7},
        {181, 183, 118, 1},   {184, 186, 328, 15},  {187, 189, 112, 15}, {193, 195, 103, 1},  {203, 203, 100, 15},
        {204, 204, 100, 31},  {205, 208, 92, 7},    {209, 209, 106, 1},  {210, 213, 125, 1},  {214, 216, 107, 7},
        {219, 221, 108, 7},   {226, 228, 83, 15},   {229, 231, 8, 31},   {232, 235, 91, 7},   {236, 239, 205, 255},
        {243, 245, 119, 3},   {246, 248, 126, 1},   {252, 254, 95, 7},   {255, 258, 87, 15},  {259, 264, 380, 63},
        {265, 267, 102, 1},   {272, 274, 110, 1},   {278, 281, 115, 1},  {282, 282, 113, 7},  {286, 288, 0, 0},
        {289, 291, 81, 7},    {292, 294, 86, 7},    {295, 296, 180, 63}, {297, 297, 180, 255}, {317, 322, 329, 15},
        {323, 328, 97, 1},
    };
    Play(5, 10);
    StartFloor(30);
    for (const DropRow& row : drops) {
        for (int type = row.first; type <= row.last; ++type) {
            EXPECT_EQ(StatusWord(type, 48), row.item) << type;
            EXPECT_EQ(StatusByte(type, 45), row.rate) << type;
        }
    }
    for (const int type : {171, 172, 173}) {
        EXPECT_EQ(StatusWord(type, 20), 2358) << type;
        EXPECT_EQ(StatusWord(type, 22), 2360) << type;
    }
    // A type between the rows keeps its own drop.
    using Rec = game::MonsterStatusRecord;
    // Type 178 falls in the gap between the rows 175 to 177 and 181 to 183, so it shows that the
    // table does not spill over to its neighbours.
    EXPECT_EQ(StatusWord(178, 48), sim::PristineStatus(game::Monster(178)).Status()[Rec::kDropItem]);
    struct Strong {
        int type;
        std::uint16_t maxHp, attack, defence, speed, exp;
    };
    // Speed is given here in whole units while the record stores half of it, so the expected 2
    // stands in the game as 1.
    for (const Strong& s : {Strong{167, 700, 300, 70, 2, 10000}, Strong{168, 900, 400, 90, 2, 30000}}) {
        EXPECT_EQ(StatusWord(s.type, Rec::kMaxHp.Offset()), s.maxHp) << s.type;
        EXPECT_EQ(StatusWord(s.type, Rec::kAttack.Offset()), s.attack) << s.type;
        EXPECT_EQ(StatusWord(s.type, Rec::kDefence.Offset()), s.defence) << s.type;
        EXPECT_EQ(StatusWord(s.type, Rec::kExp.Offset()), s.exp) << s.type;
        // The game holds half the speed.
        EXPECT_EQ(2 * StatusWord(s.type, Rec::kSpeedClass.Offset()), s.speed) << s.type;
    }
}

TEST_F(SbFloorTest, TrapTableIsItsRowsAlone) {
    auto& hack = Play(5, 10);
    // The trap table is filled by a direct call and read from the hack object, so no floor start
    // is needed for this test.
    Run([&] { hack.SetTrapPopControlData(); });
    // Each row is the trap, its floor range and its weight. Trap 8 has two rows that meet without
    // overlapping: weight 100 up to floor 50 and 70 from floor 51. The whole table is compared, so
    // a row left over from the dungeon would fail.
    const sim::TrapTable expected{
        {4, 1, 100, 10},  {6, 5, 100, 3},   {7, 10, 100, 3},  {8, 1, 50, 100},  {8, 51, 100, 70}, {10, 1, 100, 30},
        {11, 1, 100, 10}, {16, 1, 100, 3},  {17, 1, 100, 10}, {18, 1, 100, 10}, {19, 1, 100, 10}, {21, 1, 100, 10},
        {23, 1, 100, 10}, {28, 1, 100, 2},  {29, 1, 100, 10}, {30, 1, 100, 10}, {31, 1, 100, 10}, {32, 1, 100, 10},
        {33, 1, 100, 3},  {34, 1, 100, 10}, {35, 1, 100, 10}, {36, 6, 100, 3},  {37, 1, 100, 10}, {39, 11, 100, 3},
        {38, 1, 100, 10}, {24, 61, 99, 10},
    };
    EXPECT_EQ(sim::TrapTableOf(hack.trapPop), expected);
}

// The dungeon's own monster rows; kind 102 weighs 1 and kind 123 at least 5, at every level.
TEST_F(SbFloorTest, MonsterTableIsTheDungeonsWithTwoWeightsChanged) {
    sim::DungeonBlockSpec spec = sim::NightmareMPTablesUndrawnBlock();
    // These rows give both rules something to act on. Kind 102 comes in with weight 9 and must
    // drop to 1 at both levels; kind 123 comes in with 2, which is raised to 5, and with 7, which
    // is already high enough and stays.
    spec.monsters.insert(spec.monsters.begin(), {{1, 10, 9, 102, 1}, {1, 10, 9, 102, 2}, {1, 10, 2, 123, 1},
                                                 {1, 10, 7, 123, 2}});
    auto& hack = SelectIn<hacks::VeyraHackSelectingBracelets>(spec, 5, 10);
    StartFloor(6);
    hack::MonsterPopControl own;
    // Loads the table of dungeon type 16 into a control of the test's own, as the unchanged
    // reference for the one the hack holds.
    Run([&] { own.LoadDefault(16); });
    // Id, level, first floor, floor count and weight, in one order whatever order the table keeps.
    using Row = std::tuple<std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t>;
    // The weight is passed in as a function so that both tables go through the same flattening:
    // the hack's with its stored weights, the reference with the two rules applied. Sorting makes
    // the comparison independent of table order.
    const auto rowsOf = [](const hack::MonsterPopControl& control, const auto& weight) {
        std::vector<Row> rows;
        for (const hack::PopData& d : control.table) {
            rows.emplace_back(d.id, d.level, d.firstFloor, d.floorCount, weight(d));
        }
        std::ranges::sort(rows);
        return rows;
    };
    const std::vector<Row> held = rowsOf(hack.monsterPop, [](const hack::PopData& d) { return d.popNumber; });
    const std::vector<Row> expected = rowsOf(own, [](const hack::PopData& d) -> std::uint16_t {
        if (d.id == 102) return 1;
        return d.id == 123 && d.popNumber < 5 ? 5 : d.popNumber;
    });
    EXPECT_EQ(held, expected);
    // The comparison above would also hold if the inserted rows had reached neither table. Finding
    // each of them exactly once, with its final weight, rules that out.
    const Row changed[] = {{102, 1, 1, 10, 1}, {102, 2, 1, 10, 1}, {123, 1, 1, 10, 5}, {123, 2, 1, 10, 7}};
    for (const Row& row : changed) {
        EXPECT_EQ(std::ranges::count(held, row), 1) << std::get<0>(row) << "/" << std::get<1>(row);
    }
}

// Word +22 of the seven kinds becomes 0x0FEE; the word after it keeps the game's value.
TEST_F(SbFloorTest, ItemDataWord22AndTheWordAfterIt) {
    Play(5, 10);
    // Kind 135 is seeded like the seven others but is not one of them, so its 0x2222 must survive.
    // The separate marker at +24 reveals a write that runs past the word at +22.
    for (const int kind : {129, 130, 131, 132, 133, 134, 145, 135}) Mem().SetU16(ItemDataAt(kind, 22), 0x2222);
    for (const int kind : {129, 130, 131, 132, 133, 134, 145, 135}) Mem().SetU16(ItemDataAt(kind, 24), 0x4321);
    StartFloor(6);
    for (const int kind : {129, 130, 131, 132, 133, 134, 145}) {
        EXPECT_EQ(Mem().U16(ItemDataAt(kind, 22)), 0x0FEE) << kind;
        EXPECT_EQ(Mem().U16(ItemDataAt(kind, 24)), 0x4321) << kind;
    }
    EXPECT_EQ(Mem().U16(ItemDataAt(135, 22)), 0x2222);
}

// The fixed bytes of the floor start as the table lists them; the shared patches, trap fields and weights as made
// directly change nothing more.
TEST_F(SbFloorTest, FloorStartBytePatches) {
    Play(5, 10);
    StartFloor(6);
    // An offset from the start of the block and the exact bytes expected there after the floor
    // start.
    struct Site {
        std::uint32_t offset;
        Bytes bytes;
    };
    const Site sites[] = {
        {0x882CA, {0x55}}, {0x882E0, {0x56}}, {0x882E4, {0x64}}, {0x77C8D, {0x19}}, {0x77CA4, {0x9A}},
        {0x77CA8, {0xFF}}, {0x881D5, {0x9A}}, {0x881D9, {0xFF}}, {0x84203, {0x9A}}, {0x84207, {0xFF}},
        {0x87218, {0x64}}, {0x2BFEF, {0x00, 0x05}}, {0x2BF61, {0x06, 0x06, 0x06, 0x06, 0x06}}, {0xB076E, {0x57}},
        {0x8E1EC, {100}}, {0x37090, {0x00}}, {0x2B520, {0x1F, 0xB0, 0x02, 0x00, 0x01, 0x06}},
        {0x86E08, {0x1A, 0x88, 0x01, 0x34, 0xB8, 0x01, 0x3E, 0x07, 0x01, 0x00, 0x05, 0x11, 0x91, 0x90, 0x82, 0xC6,
                   0x8E, 0xED, 0x82, 0xAA, 0x20, 0x82, 0xE6, 0x82, 0xAD, 0x82, 0xAB, 0x82, 0xAD, 0x82, 0xE6, 0x82,
                   0xA4, 0x82, 0xC9, 0x82, 0xC8, 0x82, 0xC1, 0x82, 0xBD, 0x21, 0x00, 0x00, 0x8A, 0x02, 0x00, 0x78,
                   0x1E, 0x00, 0x01}},
        {0x86CEE, {0x1A, 0x88, 0x01, 0x34, 0xB8, 0x01, 0xC6, 0x07, 0x01, 0x00, 0x05, 0x11, 0x8D, 0xC5, 0x91, 0xE5, 0x82,
                   0x67, 0x82, 0x6F, 0x82, 0xAA, 0x82, 0x54, 0x83, 0x7C, 0x83, 0x43, 0x83, 0x93, 0x83, 0x67, 0x91, 0x9D,
                   0x82, 0xA6, 0x82, 0xBD, 0x00, 0x00, 0x8A, 0x02, 0x00, 0x71, 0x1E, 0x00, 0x01}},
        {0x82762, {0x1A, 0xB0, 0x03, 0x52, 0x00, 0x03, 0x20, 0xB0, 0x03, 0x00, 0x06, 0x1A, 0xB0, 0x01, 0x34,
                   0xB8, 0x00, 0xC6, 0x07, 0x01, 0xB0, 0x03, 0x8A, 0x02, 0x00, 0x71, 0x1E, 0x00, 0x01}},
    };
    for (const Site& site : sites) {
        EXPECT_EQ(BlockBytes(site.offset, static_cast<std::uint32_t>(site.bytes.size())), site.bytes)
            << std::hex << site.offset;
    }
    // Taken after the floor start and before the same patches are made again by hand. If the floor
    // start had used another argument or skipped a patch that alters bytes, the second round would
    // change the block and the comparison would fail.
    const Bytes patched = WholeBlock();
    Run([] {
        game::PatchGameSeqC72D4(400);
        game::PatchChr2BBC1(8);
        game::PatchChr2B520(0);
        game::PatchChr2A458(20, 10);
        const std::pair<std::uint16_t, std::uint16_t> traps[] = {
            {6, 50},   {7, 50},   {30, 90},  {31, 90},  {39, 50},  {17, 100}, {18, 100}, {37, 50},
            {19, 100}, {20, 100}, {11, 100}, {12, 100}, {13, 100}, {14, 100}, {15, 100}, {21, 50},
            {4, 50},   {8, 10},   {23, 50},  {38, 100}, {33, 50},  {35, 10}};
        // Sets field 10 of each listed trap to the value the floor start should already have left
        // there.
        for (const auto& [kind, value] : traps) game::SetTrapDataField(kind, 10, value);
    });
    EXPECT_EQ(WholeBlock(), patched);
    for (const Words& row : Rows(game::kItemWeightSection, 0, 15)) {
        EXPECT_EQ(row, (Words{5, 50, 15, 0, 0, 20, 50, 50, 0, 50, 20, 0, 0, 0, 0}));
    }
    EXPECT_EQ(Mem().Bytes(DungeonStateAt(398), 30),
              (Bytes{0x00, 0x0A, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00,
                     0x0A, 0x00, 0x32, 0x00, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// The camp ranges by floor number and bracelet 106, the item bytes by bracelet 94, on every turn change only.
TEST_F(SbFloorTest, NewTurnBytesByWornBracelets) {
    // campNops tells whether both camp ranges are expected filled with 0x06 or as in the pristine
    // data. The first item byte belongs at 0x7EE35 and the second at 0x7EE5D.
    struct Case {
        std::uint16_t floor;
        std::vector<std::uint16_t> worn;
        bool campNops;
        Bytes itemBytes;
    };
    // Floor 81 is the last one tested on which bracelet 106 fills the ranges; on 82 it no longer
    // does. Bracelet 94 turns 10 and 20 into 50 and 100, and the case with both worn shows that
    // neither effect hinders the other.
    const Case cases[] = {
        {81, {0, 0, 106}, true, {10, 20}},
        {82, {0, 0, 106}, false, {10, 20}},
        {1, {0, 0, 0, 94}, false, {50, 100}},
        {81, {0, 0, 94, 106}, true, {50, 100}},
        {30, {}, false, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Play(c.floor, 10);
        sim::WearKinds(game, c.worn);
        Bytes pristineA;
        Bytes pristineB;
        Run([&] {
            pristineA = game::GetOriginalDataBytes(game::DataOffset{0xADA19}, 15);
            pristineB = game::GetOriginalDataBytes(game::DataOffset{0xADA3D}, 84);
        });
        // Were the pristine bytes all 0x06 already, the filled and the restored state would look
        // alike.
        ASSERT_NE(pristineA, Bytes(15, 0x06));
        // The seeds 0x55 and 0x77 match neither outcome, so the pristine bytes and the plain 10
        // and 20 also have to be written, not merely left in place.
        Mem().SetBytes(Block() + 0xADA19, Bytes(15, 0x55));
        Mem().SetBytes(Block() + 0xADA3D, Bytes(84, 0x55));
        Mem().SetBytes(Block() + 0x7EE35, Bytes{0x77});
        Mem().SetBytes(Block() + 0x7EE5D, Bytes{0x77});
        // A tick within the same turn must leave the seed alone; the writes belong to the turn
        // change that follows.
        DriverTick();
        EXPECT_EQ(BlockBytes(0x7EE35, 1), Bytes{0x77}) << "no turn change";
        NewTurn(11);
        EXPECT_EQ(BlockBytes(0xADA19, 15), c.campNops ? Bytes(15, 0x06) : pristineA);
        EXPECT_EQ(BlockBytes(0xADA3D, 84), c.campNops ? Bytes(84, 0x06) : pristineB);
        EXPECT_EQ(BlockBytes(0x7EE35, 1), Bytes{c.itemBytes[0]});
        EXPECT_EQ(BlockBytes(0x7EE5D, 1), Bytes{c.itemBytes[1]});
    }
}

// GetRandom % 100 + 1 at both item sites.
TEST_F(SbFloorTest, NewTurnItemByteIsOneTo100) {
    struct Case {
        int draw;
        std::uint8_t expected;
    };
    // The draws cover both ends of the range and the wrap: 99 gives 100, and 100 starts again at
    // 1. The largest, 2147483647, leaves 47 when divided by 100 and so gives 48.
    const Case cases[] = {{0, 1}, {99, 100}, {100, 1}, {2147483647, 48}};
    Play(5, 10);
    // The turn number goes up for each case, because the byte is drawn on a turn change and a
    // repeated number would not be one.
    std::uint16_t turns = 10;
    for (const Case& c : cases) {
        // The pass-by scroll and other hooks draw on a turn change too: all take the draw.
        NewTurn(++turns, std::vector<int>(4, c.draw));
        EXPECT_EQ(BlockBytes(0x843F5, 1), Bytes{c.expected}) << c.draw;
        EXPECT_EQ(BlockBytes(0x84514, 1), Bytes{c.expected}) << c.draw;
    }
}

}  // namespace
