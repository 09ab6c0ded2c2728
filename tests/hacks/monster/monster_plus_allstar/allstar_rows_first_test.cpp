// MonsterPlusAllstar's rows of ids 166-235: the statuses a floor start
// through the driver stores and writes into the game, and where the steps
// and level families run among the rows.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "allstar_noting_steps.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/monster_status_control.h"
#include "hacks/monster/monster_plus_allstar/allstar_rows_first.h"

namespace {

namespace as = hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status;
using game::MonsterStatusAll;

// The expected values come from the pristine source, because by the time they are compared the
// game's own table already holds what the floor start wrote.
MonsterStatusAll PristineOf(int id) { return MonsterStatusAll(game::Monster(id), game::DataSource::kPristine); }
// Puts two record bytes together with the lower one first: 0x3F followed by 0x0A reads as 0x0A3F,
// which is 2623.
std::uint32_t PristineWord(int id, std::uint32_t offset) {
    const MonsterStatusAll status = PristineOf(id);
    return status.statusRecord[offset] | status.statusRecord[offset + 1] << 8;
}

// Values of the 52-byte record, little-endian.
struct Field {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint32_t value;
};
using Fields = std::vector<Field>;

// Appends to a copy of the left list. The order of the sum is the order of writing, so a field
// further right wins where two cover the same byte.
Fields operator+(Fields a, const Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The speed class is given as stored, not as a speed. Word 38 is not among the numbers, so it has
// to stay pristine unless Attack2 is added.
Fields Numbers(std::uint32_t hp, std::uint32_t attack, std::uint32_t defence, std::uint32_t speedClass,
               std::uint32_t exp) {
    return {{34, 2, hp}, {36, 2, attack}, {40, 2, defence}, {32, 2, speedClass}, {42, 2, exp}};
}
Fields Attack2(std::uint32_t value) { return {{38, 2, value}}; }
Fields Sleep(std::uint32_t sleep, std::uint32_t wake46, std::uint32_t wake47) {
    return {{44, 1, sleep}, {46, 1, wake46}, {47, 1, wake47}};
}
Fields Drop(std::uint32_t kind, std::uint32_t rate) { return {{48, 2, kind}, {45, 1, rate}}; }
Fields Words(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> words) {
    Fields fields;
    for (const auto& [offset, value] : words) fields.push_back({offset, 2, value});
    return fields;
}
// Routine words taken from the same words of another monster's pristine status.
Fields From(int id, std::initializer_list<std::uint32_t> offsets) {
    Fields fields;
    // Source and target offset are the same here. A word that moves goes through Words and
    // PristineWord instead, as row 173 does on floor 81 when its word 14 takes word 16 of 171.
    for (const std::uint32_t offset : offsets) fields.push_back({offset, 2, PristineWord(id, offset)});
    return fields;
}
// The bits are joined to the pristine byte when the list is built, not to the record as edited so
// far. Two calls for one byte would keep only the last call's bits; row 225 on floor 100 has one
// call for byte 29 and one for 28.
Fields FlagsSet(int id, std::uint32_t offset, std::uint8_t bits) {
    return {{offset, 1, PristineOf(id).statusRecord[offset] | std::uint32_t{bits}}};
}
// The small ポフ variants of rows 187-189.
Fields Pofu(int id) {
    // Only the flag byte depends on the id. For 188 itself, words 10 and 12 are its own pristine
    // ones, so they do not change.
    return FlagsSet(id, 28, 0x80) + From(268, {2}) + From(289, {8}) + From(188, {10, 12}) + Drop(0, 8) +
           Sleep(230, 128, 128);
}
// The ヒャクメ routines of rows 176 and 177.
Fields HyakumeWords() { return Words({{2, 2623}, {8, 2631}, {12, 2653}, {16, 2904}}); }

class AllstarRowsFirst : public sim::AllstarStepsPass {
protected:
    // A floor start on `floor` through the driver, the golden room found or not.
    void StartFloor(std::uint16_t floor, bool found) {
        // The flag goes in before the ticks, since the floor start chooses the row variants by it
        // and by the floor number. The turn count is 0 at that moment.
        SetFound(found);
        dungeon.Enter(floor);
        SetTurns(0);
        Tick();
        DriverTick();
    }
    std::vector<std::uint8_t> Held(std::uint32_t offset, std::uint32_t size) {
        return Mem().Bytes(Block() + offset, size);
    }
};

TEST_F(AllstarRowsFirst, AFloorStartWritesEachRowsVariant) {
    struct Case {
        std::uint16_t id;
        std::uint16_t floor;
        bool found;
        // Laid over the pristine record; an empty list, as for row 217, expects the record
        // untouched.
        Fields fields;
        const char* name = nullptr;  // none: the pristine name
        int colour = 0;
        std::uint16_t hook = 0;  // H1 = 1
        bool cap = false;
    };
    // Many floors stand in pairs on both sides of a variant's edge: row 173 has 200 HP on 80 and
    // 300 on 81. Row 187 switches back and forth, with 40 HP on 20, 120 on 21, 40 on 55, 120 on 99
    // and 40 on 100.
    const Case cases[] = {
        {173, 80, false, Numbers(200, 30, 20, 1, 800)},
        {173, 81, false,
         Numbers(300, 55, 40, 3, 1300) + From(254, {8, 10, 12, 16}) + Words({{14, PristineWord(171, 16)}}) +
             Sleep(255, 255, 255),
         "ガマドーン", 141},
        {174, 25, false, Numbers(55, 20, 13, 1, 35) + Drop(0, 20)},
        {174, 26, false, Numbers(85, 42, 22, 1, 1200) + Drop(0, 20) + Sleep(0, 0, 255), "なよなよハニー", 120},
        {174, 38, true, Numbers(85, 42, 22, 1, 1200) + Drop(0, 20) + Sleep(0, 0, 255), "なよなよハニー", 120},
        {174, 75, false, Numbers(160, 60, 24, 1, 4000) + Drop(0, 20) + Sleep(0, 255, 255), "くたくたハニー", 143},
        {174, 76, false, Numbers(200, 120, 26, 1, 6000) + Drop(0, 20) + Sleep(255, 255, 255), "しわしわハニー", 122},
        {175, 97, false,
         Numbers(80, 27, 16, 1, 155) + From(268, {2, 10}) + Words({{8, 3474}, {12, 3296}, {16, 2859}}) +
             Drop(0, 5) + Sleep(230, 128, 128),
         "ヒャクメ", 156},
        {176, 97, false, Numbers(100, 35, 21, 1, 800) + HyakumeWords() + Drop(0, 5) + Sleep(230, 128, 128),
         "大ヒャクメ", 124},
        {177, 21, false, Numbers(130, 60, 28, 1, 2980) + HyakumeWords() + Drop(0, 5) + Sleep(230, 128, 128),
         "ヒャクメ魔人", 124},
        {177, 80, false, Numbers(200, 55, 25, 1, 4000)},
        {177, 81, false, Numbers(220, 75, 33, 1, 4700) + Sleep(255, 255, 255), "ゲンナマゲイズ", 156, 1, true},
        {177, 97, false, Numbers(650, 80, 35, 1, 3620) + HyakumeWords() + Drop(0, 63) + Sleep(255, 255, 255),
         "ヒャクメ魔王", 160},
        {187, 20, false, Numbers(40, 7, 12, 1, 25) + Pofu(187), "ヒーポフ", 165},
        {187, 21, false, Numbers(120, 60, 15, 1, 1000) + Drop(0, 64)},
        {187, 55, false, Numbers(40, 7, 12, 1, 25) + Pofu(187), "ヒーポフ", 165},
        {187, 99, false, Numbers(120, 60, 15, 1, 1000) + Drop(0, 64)},
        {187, 100, false, Numbers(40, 7, 12, 1, 25) + Pofu(187), "ヒーポフ", 165},
        {188, 70, true, Numbers(200, 80, 20, 1, 3200) + Drop(0, 64)},
        {188, 71, false, Numbers(84, 26, 16, 1, 400) + Pofu(188), "ホノオポフ", 165},
        {189, 31, false, Numbers(125, 56, 20, 1, 1250) + Pofu(189), "カエンポフ", 165},
        {189, 56, false, Numbers(300, 150, 30, 1, 8500) + Drop(0, 64), nullptr, 0, 0, true},
        {189, 80, false, Numbers(200, 80, 40, 1, 2650) + Pofu(189), "ゴオオポフ", 197},
        {189, 88, true, Numbers(300, 150, 30, 1, 8500) + Drop(0, 64), nullptr, 0, 0, true},
        {189, 91, false, Numbers(600, 210, 40, 1, 12000) + Drop(0, 64), "アビスドラゴン", 129, 0, true},
        {189, 100, false, Numbers(200, 80, 40, 1, 2650) + Pofu(189), "ゴオオポフ", 197},
        {199, 50, false, Numbers(100, 40, 11, 1, 800) + Drop(145, 15) + Sleep(204, 128, 64), "ガンコ戦車", 124},
        {199, 51, false, Numbers(220, 150, 30, 2, 5400) + Drop(145, 15) + Sleep(255, 255, 255)},
        {202, 80, false, Numbers(5, 70, 999, 1, 1000)},
        {202, 81, false, Numbers(5, 103, 999, 2, 3400) + Drop(0, 255) + Sleep(255, 255, 255), "ギタンマムル", 122, 3},
        {186, 81, false,
         Numbers(280, 90, 30, 1, 4000) + Attack2(100) + From(189, {2, 12}) + Drop(142, 20) + Sleep(255, 255, 255),
         "デブーゴン", 123, 0, true},
        {225, 81, false, Numbers(400, 123, 40, 1, 5600), "ふくりゅう", 150},
        {225, 100, false,
         Numbers(100, 50, 30, 1, 5000) + FlagsSet(225, 29, 0x01) + FlagsSet(225, 28, 0x80) +
             From(350, {2, 8, 10, 12, 14, 16}) + Drop(0, 26) + Sleep(255, 255, 255),
         "水神龍", 196},
        {217, 50, false, {}},
        {217, 99, true, {}},
    };
    const auto hooks = as::AllstarRowHooks();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " on " + std::to_string(c.floor) + (c.found ? " found" : ""));
        Hack();
        StartFloor(c.floor, c.found);
        const MonsterStatusAll pristine = PristineOf(c.id);
        // A whole expected record is built, so a byte changed beyond the listed fields fails the
        // comparison as well.
        std::array<std::uint8_t, 52> record = pristine.statusRecord;
        for (const Field& f : c.fields) {
            // The low byte goes first: experience 1300 is 0x0514, so 0x14 lands at offset 42 and
            // 0x05 at 43.
            for (std::uint32_t i = 0; i < f.size; ++i) record[f.offset + i] = static_cast<std::uint8_t>(f.value >> 8 * i);
        }
        const std::uint32_t table = game::kMonsterStatusTable.Value();
        EXPECT_EQ(Held(table + pristine.levelRecordOffset, 52), std::vector<std::uint8_t>(record.begin(), record.end()));
        EXPECT_EQ(Held(table + pristine.entryOffset, 10),
                  std::vector<std::uint8_t>(pristine.entryHeader.begin(), pristine.entryHeader.end()));

        const MonsterStatusAll& stored = Hack().monsterStatus.Statuses().at(game::Monster(c.id));
        EXPECT_EQ(stored.name, c.name != nullptr ? std::string(c.name) : pristine.name);
        EXPECT_EQ(stored.nameColour, c.colour);
        EXPECT_EQ(stored.counterCap, c.cap ? 1 : 0);
        // An assertion, because the check after it reads hooks[0] and must not run on an empty
        // list.
        ASSERT_EQ(stored.hooks.size(), c.hook != 0 ? 1u : 0u);
        if (c.hook != 0) {
            EXPECT_EQ(*stored.hooks[0].target<as::RowHook>(), hooks[c.hook - 1]);
        }
    }
}

// Each pair is a step number and the count of statuses stored when it ran. From step 13 to 14 the
// count goes from 43 to 142, one level family of 99; from 148 to 256 it grows by 108, the other
// family and nine rows. After step 44 one more status brings 265 to 266. Adding a row shifts the
// counts after it.
TEST_F(AllstarRowsFirst, StepsAndLevelFamiliesRunAtTheirPlacesAmongTheRows) {
    // Rows 166-173 come before S1; row 174 makes its patch before it is
    // stored; each level family stores 99 statuses.
    const std::vector<std::pair<int, std::size_t>> expected = {
        {1, 8},    {41, 8},   {2, 12},   {3, 12},   {4, 12},   {5, 12},   {6, 12},   {7, 15},
        {8, 24},   {9, 32},   {10, 34},  {11, 43},  {12, 43},  {13, 43},  {14, 142}, {15, 142},
        {42, 148}, {16, 256}, {43, 258}, {44, 265},
    };
    // The floor changes what a row stores, not whether it is stored, so the places and the total
    // must be the same on both floors.
    for (const std::uint16_t floor : {1, 99}) {
        SCOPED_TRACE(floor);
        EXPECT_EQ(StepsOn(floor, as::kAllstarWorkFirst), expected);
        EXPECT_EQ(Hack().monsterStatus.Statuses().size(), 266u);
    }
}

}  // namespace
