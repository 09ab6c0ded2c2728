/*
 * Table tests for the rules that classify a raw item record or change its corrosion mark. The
 * predicates combine the record with shared state: SetFloorStart puts floor and turns into the
 * game snapshot and the hack context, and the tests set further context fields before the calls.
 * That state outlives a single test, so each test sets what its checks depend on.
 */
#include "hack/item_rules.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "game/records/item_record.h"
#include "hack/hack_context.h"
#include "support/item_buffer.h"

using namespace game;
using namespace hack;

namespace {

enum class FloorStart { kOff, kOn };

// Snapshot and context get the same floor, which leaves the decision to the turn count: 1 counts
// as the start of the floor, 30 does not.
void SetFloorStart(FloorStart start) {
    GameSnapshot& s = TheGameSnapshot();
    s.currentFloor = 4;
    TheHackContext().floor = 4;
    s.floorTurns = start == FloorStart::kOn ? 1 : 30;
}

TEST(ItemRules, ReplaceableItems) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::int32_t number;
        bool atStart, later, allAtStart, allLater;
    };
    // Special weapons and shields pass the All variant alone. Status grass and the rice ball pass
    // both variants at the floor start and neither later. A thrown item needs a number above 1,
    // while a stone passes with 0.
    const Case cases[] = {
        {"weapon", 5, 0, true, true, true, true},
        {"special weapon", 9, 0, false, false, true, true},
        {"special weapon 30", 30, 0, false, false, true, true},
        {"shield", 61, 0, true, true, true, true},
        {"shield 60", 60, 0, false, false, true, true},
        {"shield 62", 62, 0, false, false, true, true},
        {"bracelet", 90, 0, true, true, true, true},
        {"grass", 160, 0, true, true, true, true},
        {"status grass", 173, 0, true, false, true, false},
        {"status grass 175", 175, 0, true, false, true, false},
        {"rice ball", 150, 0, true, false, true, false},
        {"staff", 360, 0, true, true, true, true},
        {"scroll", 200, 0, true, true, true, true},
        {"pot", 390, 0, true, true, true, true},
        {"thrown, one", 130, 1, false, false, false, false},
        {"thrown, two", 130, 2, true, true, true, true},
        {"stone, none", 140, 0, true, true, true, true},
        {"technique book", 300, 0, false, false, false, false},
        {"ereki box", 413, 0, false, false, false, false},
        {"gitan", 566, 0, false, false, false, false},
        {"trap item", 580, 0, false, false, false, false},
        {"circuit", 610, 0, false, false, false, false},
        {"kind 0", 0, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        const ObjRecordBuffer r = sim::ItemBuffer(c.kind, c.number, 16);
        SetFloorStart(FloorStart::kOn);
        EXPECT_EQ(IsReplaceableItem(r), c.atStart) << c.name;
        EXPECT_EQ(IsReplaceableItemAll(r), c.allAtStart) << c.name;
        SetFloorStart(FloorStart::kOff);
        EXPECT_EQ(IsReplaceableItem(r), c.later) << c.name;
        EXPECT_EQ(IsReplaceableItemAll(r), c.allLater) << c.name;
    }
}

TEST(ItemRules, FloorStartFilters) {
    struct Case {
        const char* name;
        FloorStart start;
        std::uint16_t kind;
        std::uint8_t place;
        std::uint8_t counter;
        bool state16UnderThree, state80;
    };
    // The limit is exclusive: with a limit of 3, counter 2 passes and 3 does not. Kinds 565 and
    // 569 fail although place, counter and floor start all fit.
    const Case cases[] = {
        {"state 16 below the limit", FloorStart::kOn, 5, 16, 2, true, false},
        {"state 16 at the limit", FloorStart::kOn, 5, 16, 3, false, false},
        {"state 16 later", FloorStart::kOff, 5, 16, 0, false, false},
        {"gitan", FloorStart::kOn, 565, 16, 0, false, false},
        {"kind 569", FloorStart::kOn, 569, 16, 0, false, false},
        {"state 80", FloorStart::kOn, 5, 80, 0, false, true},
        {"state 80 later", FloorStart::kOff, 5, 80, 0, false, false},
        {"state 0", FloorStart::kOn, 5, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SetFloorStart(c.start);
        TheHackContext().floorStateCounter = c.counter;
        const ObjRecordBuffer r = sim::ItemBuffer(c.kind, 0, c.place);
        EXPECT_EQ(IsState16ItemUnderLimit(r, 3), c.state16UnderThree) << c.name;
        EXPECT_EQ(IsState80ItemAtFloorStart(r), c.state80) << c.name;
    }
    // A new floor is a floor start whatever the turns.
    SetFloorStart(FloorStart::kOff);
    // The context stays on floor 4, and this difference alone makes a floor start despite 30
    // turns.
    TheGameSnapshot().currentFloor = 5;
    EXPECT_TRUE(IsState80ItemAtFloorStart(sim::ItemBuffer(5, 0, 80)));
}

TEST(ItemRules, CorrosionProof) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        bool ringOption;
        std::uint8_t before;
        bool proof;
        std::uint8_t after;
    };
    // The mark is bit 0x08 of byte 97, and the other bits must survive: 0x41 becomes 0x49, 0x09
    // becomes 0x01. The ring option blocks clearing for the bracelet, kind 90, but not setting;
    // kind 5 is cleared regardless.
    const Case cases[] = {
        {"set", 5, false, 0x41, true, 0x49},
        {"already set", 5, false, 0x49, true, 0x49},
        {"cleared", 5, true, 0x09, false, 0x01},
        {"already clear", 5, false, 0x01, false, 0x01},
        {"bracelet keeps it under the ring option", 90, true, 0x09, false, 0x09},
        {"bracelet cleared without the option", 90, false, 0x09, false, 0x01},
        {"bracelet set under the option", 90, true, 0x00, true, 0x08},
    };
    for (const Case& c : cases) {
        TheHackContext().OptionRing = c.ringOption;
        ObjRecordBuffer r = sim::ItemBuffer(c.kind, 0, 16);
        r[97] = c.before;
        // A full copy with one byte replaced, so that a stray write elsewhere in the record fails
        // the comparison.
        ObjRecordBuffer expected = r;
        expected[97] = c.after;
        // The result says whether the byte changed, not whether the mark is set: setting a mark
        // that is already there returns false.
        EXPECT_EQ(SetItemCorrosionProof(r, c.proof), c.after != c.before) << c.name;
        EXPECT_EQ(r, expected) << c.name;
    }
}

}  // namespace
