/*
 * Checks the predicates that sort a raw object record into item, trap, floor state, hero or
 * inventory point, and the two stamps that remember a record's kind. The tests build zeroed
 * records, set a few fields and ask the predicates directly, without a game process. The table
 * gives the answer of six predicates for each record, which shows where the groups overlap or
 * exclude one another.
 */
#include "game/records/obj_classify.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game/records/obj_record.h"

using namespace game;

namespace {

using Record = std::array<std::uint8_t, 512>;

// The fields that the table varies; the rest of a record stays zero. Cases fill them by position,
// so their order matters.
struct Fields {
    std::uint8_t type;
    std::uint16_t kind;
    std::uint8_t place;  // +96
    std::uint8_t sub;  // +38
    std::uint8_t x;
    std::uint8_t y;
};

Record Make(const Fields& f) {
    Record r{};
    // Writes into r itself, so r is complete when it is returned.
    const ObjView view(r);
    view.Set(ObjRecord::kType, f.type);
    view.Set(ObjRecord::kKind, f.kind);
    view.Set(ObjRecord::kPlaceState, f.place);
    view.Set(ObjRecord::kSubState, f.sub);
    view.Set(ObjRecord::kX, f.x);
    view.Set(ObjRecord::kY, f.y);
    return r;
}

TEST(ObjRecordClassify, Table) {
    struct Case {
        const char* name;
        Fields fields;
        bool item, state48, tagged8, floorState, activeTrap, plainTrap;
    };
    // For type 6 the place and sub states decide together: with sub state 8, place 0 is tagged,
    // while 48 and 80 fall into no group. For type 8, kinds 1 and 2 are the floor state, unless
    // bit 0x10 makes kind 2 a trap. An active trap needs both coordinates other than 0 and bit
    // 0x01 clear.
    const Case cases[] = {
        {"item state 0", {6, 100, 0, 0, 0, 0}, true, false, false, false, false, false},
        {"item state 16", {6, 100, 16, 4, 3, 4}, true, false, false, false, false, false},
        {"item state 32", {6, 100, 32, 0, 0, 0}, true, false, false, false, false, false},
        {"item state 72", {6, 100, 72, 0, 0, 0}, true, false, false, false, false, false},
        {"item state 80", {6, 100, 80, 0, 0, 0}, true, false, false, false, false, false},
        {"item state 80 tagged", {6, 100, 80, 8, 0, 0}, false, false, false, false, false, false},
        {"item state 0 tagged", {6, 100, 0, 8, 0, 0}, false, false, true, false, false, false},
        {"item state 48", {6, 100, 48, 0, 0, 0}, false, true, false, false, false, false},
        {"item state 48 tagged", {6, 100, 48, 8, 0, 0}, false, false, false, false, false, false},
        {"item state 64", {6, 100, 64, 0, 0, 0}, false, false, false, false, false, false},
        {"chara in item state", {2, 450, 0, 0, 0, 0}, false, false, false, false, false, false},
        {"floor state kind 1", {8, 1, 0, 0, 0, 0}, false, false, false, true, false, false},
        {"floor state kind 2 unplaced", {8, 2, 0x01, 0, 0, 0}, false, false, false, true, false, false},
        // Placed and active as a trap would be, but the floor state.
        {"floor state placed", {8, 1, 0, 0, 5, 6}, false, false, false, true, false, false},
        {"floor state kind 2 placed", {8, 2, 0, 0, 5, 6}, false, false, false, true, false, false},
        {"kind 2 with bit 0x10 is a trap", {8, 2, 0x10, 0, 5, 6}, false, false, false, false, true, true},
        {"trap placed", {8, 3, 0, 0, 5, 6}, false, false, false, false, true, true},
        {"trap inactive", {8, 3, 0x01, 0, 5, 6}, false, false, false, false, false, true},
        {"trap x only", {8, 3, 0, 0, 5, 0}, false, false, false, false, false, true},
        {"trap y only", {8, 3, 0, 0, 0, 6}, false, false, false, false, false, true},
        {"trap kind 9", {8, 9, 0, 0, 5, 6}, false, false, false, false, true, false},
        {"trap kind 39", {8, 39, 0, 0, 5, 6}, false, false, false, false, true, true},
        {"trap kind 40", {8, 40, 0, 0, 5, 6}, false, false, false, false, true, false},
        {"trap kind 0", {8, 0, 0, 0, 5, 6}, false, false, false, false, true, true},
        // The kind test looks at the kind alone.
        {"free record", {0xFF, 0, 0, 0, 0, 0}, false, false, false, false, false, true},
        {"item of kind 3", {6, 3, 0, 0, 0, 0}, true, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        const Record r = Make(c.fields);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsItemObject(r), c.item);
        EXPECT_EQ(IsItemObjectState48(r), c.state48);
        EXPECT_EQ(IsItemObjectTagged8(r), c.tagged8);
        EXPECT_EQ(IsFloorStateObject(r), c.floorState);
        EXPECT_EQ(IsActiveTrap(r), c.activeTrap);
        // True is no proof of a trap: the free record of kind 0 and the item of kind 3 pass too,
        // so a caller has to check the type as well.
        EXPECT_EQ(IsPlainTrapKind(r), c.plainTrap);
    }
}

TEST(ObjRecordClassify, KindAndStamps) {
    Record r = Make({6, 0x1234, 0, 0, 0, 0});
    EXPECT_EQ(GetObjKind(r), 0x1234);
    EXPECT_TRUE(IsItemKind(r, 0x1234));
    // 0x34 is the low byte of 0x1234, so a compare of one byte would wrongly match.
    EXPECT_FALSE(IsItemKind(r, 0x34));
    // Both stamps are still zero in a new record, so its kind counts as changed.
    EXPECT_TRUE(IsObjKindChanged(r, KindStamp::kFirst));
    EXPECT_TRUE(IsObjKindChanged(r, KindStamp::kSecond));

    const Record before = r;
    StampObjKind(r, KindStamp::kFirst);
    EXPECT_FALSE(IsObjKindChanged(r, KindStamp::kFirst));
    EXPECT_TRUE(IsObjKindChanged(r, KindStamp::kSecond));
    // The stamps are 16-bit values with the low byte first, one at 492 and one at 494.
    EXPECT_EQ(r[492], 0x34);
    EXPECT_EQ(r[493], 0x12);

    StampObjKind(r, KindStamp::kSecond);
    EXPECT_FALSE(IsObjKindChanged(r, KindStamp::kSecond));
    EXPECT_EQ(r[494], 0x34);
    EXPECT_EQ(r[495], 0x12);
    // Built from the copy taken before stamping, so a write outside these four bytes fails.
    Record expected = before;
    expected[492] = expected[494] = 0x34;
    expected[493] = expected[495] = 0x12;
    EXPECT_EQ(r, expected);

    // Changes the low byte of the kind from 0x1234 to 0x1235, which puts both stamps out of date
    // at once.
    r[336] = 0x35;
    EXPECT_TRUE(IsObjKindChanged(r, KindStamp::kFirst));
    EXPECT_TRUE(IsObjKindChanged(r, KindStamp::kSecond));
}

TEST(ObjRecordClassify, HeroAndInventoryPoint) {
    struct Case {
        std::uint8_t type;
        std::uint16_t species;
        bool hero, haveItem;
    };
    // The hero needs type 2 and the full 16-bit species 1; 0x101 shares the low byte and fails.
    // For the inventory point type 86 is enough, as species 0 and 1 both pass.
    const Case cases[] = {
        {2, 1, true, false}, {2, 2, false, false}, {2, 0x101, false, false}, {6, 1, false, false},
        {86, 1, false, true}, {86, 0, false, true}, {85, 0, false, false},
    };
    for (const Case& c : cases) {
        Record r{};
        ObjView(r).Set(ObjRecord::kType, c.type);
        ObjView(r).Set(ObjRecord::kSpecies, c.species);
        // The cast prints the type as a number; an 8-bit value would come out as a character.
        EXPECT_EQ(IsHeroRecord(r), c.hero) << int(c.type) << " " << c.species;
        EXPECT_EQ(IsHaveItemRecord(r), c.haveItem) << int(c.type) << " " << c.species;
    }
}

}  // namespace
