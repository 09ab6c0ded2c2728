// NightmareMP's identity, registrations, floor-start rules and synthesis rows,
// selected as the menu selects it and run through the real driver and pass
// against the simulated game.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/item_definition.h"
#include "game/records/obj_table.h"
#include "game/records/tokushu_gousei.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "items/original_item.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"
#include "nightmare_mp_fixture.h"
#include "support/section_rows.h"
#include "support/synthesis_monster.h"

namespace {

using game::GameAddress;
using game::ObjTable;
using hacks::VeyraHackNightmareMP;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// Written into the count words before a floor start, so a word the start leaves alone can still be
// told apart afterwards. It has to differ from every count the tests expect.
constexpr std::uint16_t kMarker = 0x7777;

// The CAMP bytes of variables 0xF10A, 0xF10B and 0xF112, and the MAIN and CHR
// sites the technique skip would change.
constexpr std::uint32_t kCampF10A = 0xB72FD;
constexpr std::uint32_t kCampF10B = 0xB7346;
constexpr std::uint32_t kCampF112 = 0xB7209;
constexpr std::uint32_t kMainSkip = 0xE4D0;
constexpr std::uint32_t kChrTest = 0x2C785;

class NightmareMPSetup : public sim::NightmareMPTest {
protected:
    GameAddress State() { return game.Record(ObjTable::kDungeonStateRecord); }
    // Reads 16-bit words that lie two bytes apart. StateWords(350, 8) covers +350 to +364, so the
    // word at +354 has index 2 and the one at +362 has index 6.
    Words StateWords(std::uint32_t offset, std::uint32_t count) {
        Words words;
        for (std::uint32_t k = 0; k < count; ++k) words.push_back(Mem().U16(State() + offset + 2 * k));
        return words;
    }
    // Overwrites the same eight words that StateWords(350, 8) reads. Call it before the floor
    // start under test, or the marks would replace the results.
    void MarkCountPairs() {
        for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(State() + 350 + 2 * k, kMarker);
    }
    // ITEMDATA word +32 of a kind, and as the game holds it.
    GameAddress ItemWord32At(int kind) {
        // The entry is dereferenced without a check, so pass only kinds that have an ITEMDATA
        // entry. Its value is an offset within the block, which is why Block() is added to get an
        // address.
        return Block() + game::ItemDataEntryOf(kind)->Value() + game::ItemDataTable::kExtra;
    }
    std::uint16_t ItemWord32(int kind) { return Mem().U16(ItemWord32At(kind)); }
    std::uint16_t PristineItemWord32(int kind) {
        // Pristine takes the offset within the block, so Block() is not added here as it is in
        // ItemWord32At.
        const Bytes bytes = Pristine(game::ItemDataEntryOf(kind)->Value() + game::ItemDataTable::kExtra, 2);
        // Low byte first: the bytes 0x2C, 0x01 give 0x012C, which is 300.
        return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    }
};

// ---- Identity and registrations.

TEST_F(NightmareMPSetup, ClassAnswers) {
    const VeyraHackNightmareMP& hack = Play();
    EXPECT_EQ(hack.GetHackName(), "NightmareMP");
    EXPECT_EQ(hack.GetVersion(), "1.1.18");
    for (int type = 0; type <= 48; ++type) {
        // Both loops check the refusals as well as the accepted values: only type 16 of 0 to 48 is
        // playable, and only switches 7 and 8 of 0 to 14 are in use.
        EXPECT_EQ(hack.CanPlayDungeon(static_cast<std::uint8_t>(type)), type == 16) << "type " << type;
    }
    for (int n = 0; n <= 14; ++n) {
        EXPECT_EQ(hack.UseSwitch(static_cast<hack::HackSwitch>(n)), n == 7 || n == 8) << "switch " << n;
    }
    EXPECT_EQ(hack.GetTsuboGouseiMode(), 3);
    EXPECT_EQ(hack.GetSubWindowSize(), (hack::SubWindowSize{30, 10}));
}

TEST_F(NightmareMPSetup, InitRegistersSevenItemsAndTheFakeStairs) {
    const VeyraHackNightmareMP& hack = Play();
    struct ItemExpect {
        std::uint16_t kind;
        const std::type_info& type;
    };
    // Compared index by index, so this list also fixes the order of registration, which does not
    // follow the kind numbers.
    const ItemExpect items[] = {
        {383, typeid(items::OriginalItemStaffKonran)},    {384, typeid(items::OriginalItemStaffKiguni)},
        {385, typeid(items::OriginalItemStaffSuimin)},    {378, typeid(items::OriginalItemStaffFukoutane)},
        {382, typeid(items::OriginalItemStaffDragon)},    {403, typeid(items::OriginalItemTsuboNormal)},
        {406, typeid(items::OriginalItemTsuboTojikome)},
    };
    // Stops the test on a different count, since the loop below indexes the registered items by
    // this list's length.
    ASSERT_EQ(hack.OriginalItems().size(), std::size(items));
    for (std::size_t i = 0; i < std::size(items); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const hack::OriginalItemEntry& entry = hack.OriginalItems()[i];
        EXPECT_EQ(entry.itemKind, items[i].kind);
        EXPECT_EQ(std::pair(entry.firstFloor, entry.lastFloor), std::pair(1, hack::kToLastFloor));
        // Must stop the test here: typeid on a dereferenced null pointer would throw.
        ASSERT_NE(entry.item, nullptr);
        // Compares the exact dynamic type, so an item of a class derived from the expected one
        // would not match.
        EXPECT_EQ(typeid(*entry.item), items[i].type);
    }
    ASSERT_EQ(hack.OriginalTraps().size(), 1u);
    const hack::OriginalTrapSet& set = hack.OriginalTraps()[0];
    EXPECT_EQ(set.trapKind, 24);
    EXPECT_EQ(std::pair(set.firstFloor, set.lastFloor), std::pair(1, hack::kToLastFloor));
    // A cast to a reference throws on the wrong type, so another kind of trap fails the test here
    // rather than being read as fake stairs.
    const auto& stairs = dynamic_cast<const items::OriginalTrapNiseKaidan&>(*set.trap);
    EXPECT_EQ(stairs.trapDataValue, 100);
    // Each consultation draws anew: GetRandom() mod 4 of 31, 21, 29, 38.
    ASSERT_TRUE(stairs.kindChooser);
    // Draws 6 and 13 lie past the four choices and show the wrap: 6 mod 4 is 2, giving 29, and 13
    // mod 4 is 1, giving 21.
    const std::pair<int, std::uint16_t> draws[] = {{0, 31}, {1, 21}, {2, 29}, {3, 38}, {6, 29}, {13, 21}};
    for (const auto& [draw, kind] : draws) {
        game::ScriptRandom({draw});
        EXPECT_EQ(stairs.kindChooser(), kind) << "draw " << draw;
    }
}

// ---- Floor start: techniques and items.

TEST_F(NightmareMPSetup, FloorStartRaisesTheCampValuesAndTheThrownWords) {
    const std::pair<int, std::uint16_t> words[] = {{129, 16}, {130, 22}, {131, 28}, {132, 28},
                                                   {133, 22}, {142, 20}, {144, 16}};
    Play();
    // Checks that no word holds its target value before the floor start, so the equality further
    // down can only come from a write.
    for (const auto& [kind, value] : words) ASSERT_NE(ItemWord32(kind), value) << kind;
    StartFloor(6);
    EXPECT_EQ(Mem().Bytes(Block() + kCampF10A, 1), Bytes{255});
    EXPECT_EQ(Mem().Bytes(Block() + kCampF10B, 1), Bytes{255});
    EXPECT_EQ(Mem().Bytes(Block() + kCampF112, 1), Bytes{255});
    // The value alone: the skip that may come with it stays the game's.
    EXPECT_EQ(Mem().Bytes(Block() + kMainSkip, 1), Pristine(kMainSkip, 1));
    EXPECT_EQ(Mem().Bytes(Block() + kChrTest, 5), Pristine(kChrTest, 5));
    for (const auto& [kind, value] : words) EXPECT_EQ(ItemWord32(kind), value) << kind;
    // Kinds between them keep theirs.
    for (const int kind : {128, 134, 141, 143, 145}) EXPECT_EQ(ItemWord32(kind), PristineItemWord32(kind)) << kind;
}

// ---- Floor start: the map.

TEST_F(NightmareMPSetup, MapRowsByFloor) {
    struct Case {
        std::uint16_t floor;
        std::array<std::uint16_t, 4> countPairs;  // +354, +356, +362, +364
        std::uint16_t section3Word9;
        std::uint16_t section4Word0;
    };
    // The floors sit on both sides of each change. The count pairs change at 20 and 80 and word 9
    // of section 3 at 80, but word 0 of section 4 changes one floor later, at 21, so floor 20 has
    // the new counts with the old 12.
    const Case cases[] = {
        {1, {5, 4, 0, 6}, 0, 12},   {19, {5, 4, 0, 6}, 0, 12},  {20, {3, 4, 5, 16}, 0, 12},
        {21, {3, 4, 5, 16}, 0, 6},  {79, {3, 4, 5, 16}, 0, 6},  {80, {3, 4, 20, 11}, 3, 6},
        {99, {3, 4, 20, 11}, 3, 6},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        // The floor is entered first, so that the marks and the section 4 copy are taken from this
        // floor's data just before its start rules run.
        Dungeon().Enter(c.floor);
        MarkCountPairs();
        const auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        StartFloor(c.floor);
        // The words at +350, +352, +358 and +360 must still hold the marker: the rules write only
        // the second and fourth pair.
        EXPECT_EQ(StateWords(350, 8), (Words{kMarker, kMarker, c.countPairs[0], c.countPairs[1], kMarker, kMarker,
                                             c.countPairs[2], c.countPairs[3]}));
        // All 17 words of a section 3 row are fixed, and only word 9 depends on the floor.
        const Words section3{200, 4, 4, 4, 10, 10, 10, 10, 3, c.section3Word9, 3, 3, 3, 4, 10, 4, 4};
        const auto rows3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        // Without rows the loop below would check nothing and still pass.
        ASSERT_FALSE(rows3.empty());
        for (const Words& row : rows3) EXPECT_EQ(row, section3);
        const auto rows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        ASSERT_EQ(rows4.size(), section4.size());
        for (std::size_t i = 0; i < rows4.size(); ++i) {
            // Starts from the row as it was before the floor start, so a change to any word but
            // the first fails the test.
            Words expected = section4[i];
            expected[0] = c.section4Word0;
            EXPECT_EQ(rows4[i], expected) << "section 4 row " << i;
        }
    }
}

TEST_F(NightmareMPSetup, HouseRowsOnFloors20To69) {
    const Words houses{20, 1, 1, 1, 1, 0, 1, 1, 1};
    const Words none{10, 0, 0, 0, 0, 0, 0, 0, 0};
    // The first and last floor of the range, each with its neighbour outside, plus the two ends of
    // the dungeon.
    const std::pair<std::uint16_t, bool> floors[] = {{1, false}, {19, false}, {20, true},
                                                     {69, true}, {70, false}, {99, false}};
    Play();
    for (const auto& [floor, house] : floors) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        StartFloor(floor);
        const auto rows = sim::SectionRows(Mem(), game::kSection7, 6, 9);
        ASSERT_FALSE(rows.empty());
        for (const Words& row : rows) EXPECT_EQ(row, house ? houses : none);
    }
}

// A floor start repeated while the turn counter stays 0 writes none of these
// rules again.
TEST_F(NightmareMPSetup, RepeatedFloorStartWritesNoFloorRulesAgain) {
    Play();
    StartFloor(20);
    // Looks at the writes made rather than the values left behind, because writing the same value
    // again would not show in memory.
    const std::vector<Write> again = DriverTick();
    // 16 bytes from +350 are the eight count words, including those the rules never set.
    EXPECT_FALSE(sim::WritesTouch(again, State() + 350, 16));
    EXPECT_FALSE(sim::WritesTouchRows(again, game::kSection3, 3, 17));
    EXPECT_FALSE(sim::WritesTouchRows(again, game::kSection4, 2, 17));
    EXPECT_FALSE(sim::WritesTouchRows(again, game::kSection7, 6, 9));
    for (const std::uint32_t site : {kCampF10A, kCampF10B, kCampF112}) {
        EXPECT_FALSE(sim::WritesTouch(again, Block() + site, 1)) << std::hex << site;
    }
    for (const int kind : {129, 144}) {
        EXPECT_FALSE(sim::WritesTouch(again, ItemWord32At(kind), 2)) << kind;
    }
}

// ---- Synthesis.

using game::TokushuGouseiRow;
using RowBytes = std::array<std::uint8_t, sizeof(TokushuGouseiRow)>;

// Checks the registered rows as data; NightmareMPSynthesis runs some of them through a synthesis.
TEST_F(NightmareMPSetup, TheTwentyThreeSealRows) {
    constexpr std::uint32_t kPotsAndMonsters = 3;
    // After the material's kind come the seals for a weapon, then those for a shield, with 0 for
    // an empty place. Material 108 gives a weapon 45 twice and a shield 84 twice, while 176 has
    // seals for a shield only.
    const TokushuGouseiRow expected[] = {
        {kPotsAndMonsters, 84, {3, 0, 0}, {0, 0, 0}, 0},      {kPotsAndMonsters, 95, {2, 0, 0}, {0, 0, 0}, 0},
        {kPotsAndMonsters, 108, {45, 45, 0}, {84, 84, 0}, 0}, {kPotsAndMonsters, 98, {39, 39, 0}, {83, 83, 0}, 0},
        {kPotsAndMonsters, 100, {35, 0, 0}, {0, 0, 0}, 0},    {kPotsAndMonsters, 175, {46, 0, 0}, {89, 0, 0}, 0},
        {kPotsAndMonsters, 176, {0, 0, 0}, {74, 0, 0}, 0},    {kPotsAndMonsters, 217, {19, 0, 0}, {95, 0, 0}, 0},
        {kPotsAndMonsters, 222, {2, 0, 0}, {0, 0, 0}, 0},     {kPotsAndMonsters, 213, {0, 0, 0}, {74, 0, 0}, 0},
        {kPotsAndMonsters, 220, {0, 0, 0}, {76, 0, 0}, 0},    {kPotsAndMonsters, 367, {39, 39, 0}, {83, 83, 0}, 0},
        {kPotsAndMonsters, 366, {0, 0, 0}, {76, 0, 0}, 0},    {kPotsAndMonsters, 132, {3, 0, 0}, {0, 0, 0}, 0},
        {kPotsAndMonsters, 569, {45, 0, 0}, {84, 0, 0}, 0},   {kPotsAndMonsters, 327, {0, 0, 0}, {76, 0, 0}, 0},
        {kPotsAndMonsters, 605, {0, 0, 0}, {76, 0, 0}, 0},    {kPotsAndMonsters, 597, {23, 0, 0}, {58, 0, 0}, 0},
        {kPotsAndMonsters, 587, {46, 0, 0}, {89, 0, 0}, 0},   {kPotsAndMonsters, 574, {0, 0, 0}, {74, 0, 0}, 0},
        {kPotsAndMonsters, 601, {0, 0, 0}, {74, 0, 0}, 0},    {kPotsAndMonsters, 571, {12, 0, 0}, {63, 0, 0}, 0},
        {kPotsAndMonsters, 573, {1, 0, 0}, {0, 0, 0}, 0},
    };
    const VeyraHackNightmareMP& hack = Play();
    const game::TokushuGouseiRows& rows = hack.TokushuGouseiRows();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        // Compares the rows as raw bytes, so every field counts, including the trailing 0.
        EXPECT_EQ(std::bit_cast<RowBytes>(rows[static_cast<std::uint32_t>(k)]), std::bit_cast<RowBytes>(expected[k]))
            << "row " << k;
    }
    EXPECT_TRUE(hack.TokushuGouseiEntries().empty());
}

class NightmareMPSynthesis : public sim::SynthesisMonsterTest<NightmareMPSetup> {
protected:
    // After the floor start, on a later turn of the floor.
    NightmareMPSynthesis() {
        Play();
        StartFloor(5);
        // A turn counter other than 0 takes the driver past the floor start, and the tick lets it
        // run once on that later turn before a test begins.
        SetTurns(10);
        Tick();
    }
};

// A material after a weapon or shield: its seals added; a row without the
// base's seals leaves base and material alone.
TEST_F(NightmareMPSynthesis, SynthesisMonsterAddsTheRowSeals) {
    // Added seals follow the base's own, and a repeated seal is added twice. Row 597 has seals for
    // both bases, so the shield must get 58 and not the weapon's 23. Row 84 has only a weapon seal
    // and row 176 only a shield seal, so each leaves the other base unchanged.
    const SynthesisCase cases[] = {
        {kWeapon, 108, {kCapacity, {kOwnSeal, 45, 45}}},
        {kShield, 108, {kCapacity, {kOwnSeal, 84, 84}}},
        {kShield, 597, {kCapacity, {kOwnSeal, 58}}},
        {kWeapon, 573, {kCapacity, {kOwnSeal, 1}}},
        {kShield, 84, Unchanged()},
        {kWeapon, 176, Unchanged()},
    };
    ExpectSynthesis(cases);
}

}  // namespace
