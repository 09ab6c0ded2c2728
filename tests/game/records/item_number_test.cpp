/*
 * These tests pin how an item's signed number is stored, bounded and changed in a 512-byte record.
 * SetItemNumber applies the limits of the item's class, and for pots those limits depend on the
 * contents held in the same record. The other setters add, pick from a list, lower, raise, clamp
 * or set exactly, and most report whether the stored number changed. Each case builds a fresh
 * record, makes one call and reads the raw field back, so the result does not rest on the
 * library's own getter.
 */
#include "game/records/item_number.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <utility>

#include "game/records/item_record.h"
#include "support/item_buffer.h"

using namespace game;

namespace {

using Record = std::array<std::uint8_t, 512>;

std::int32_t Number(const Record& r) { return ConstObjView(r)[ItemRecord::kNumber]; }

// The limits differ by kind: the weapon, shield, ring and thrown kinds here stop at -99 and 99,
// staffs at 0 and 99, and kinds 146, 170 and 254 store 0 whatever is asked. The remaining kinds
// keep the number as given, even 100000 for kind 566.
TEST(ItemNumber, ClampsByClass) {
    struct Case {
        std::uint16_t kind;
        std::int32_t n;
        std::int32_t stored;
    };
    const Case cases[] = {
        {1, 150, 99},       {20, -150, -99},    {44, -5, -5},     {127, 100, 99},  {145, -100, -99},
        {146, 5, 0},        {170, -3, 0},       {254, 99, 0},     {255, 12345, 12345},
        {351, -3, 0},       {386, 100, 99},     {360, 5, 5},
        {413, -8, -8},      {566, 100000, 100000}, {570, 77, 77}, {630, -1, -1}, {0, 500, 500}, {640, 3, 3},
    };
    for (const Case& c : cases) {
        Record r = sim::ItemBuffer(c.kind, 7);
        SetItemNumber(r, c.n);
        EXPECT_EQ(Number(r), c.stored) << "kind " << c.kind << " n " << c.n;
    }
}

// The stored number is the free room of the pot, held between 0 and 10 minus the contents. With 7
// inside, a request for 5 gives 10 - 7 = 3. With 12 inside the room would be -2, and the result is
// 0, not a negative number.
TEST(ItemNumber, PotsKeepNumberPlusContentsAtMostTen) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t contents;
        std::int32_t n;
        std::int32_t stored;
    };
    const Case cases[] = {
        {387, 7, 5, 3}, {387, 7, 3, 3}, {387, 0, 50, 10}, {387, 12, 5, 0},
        {387, 12, -5, 0}, {412, 0, -1, 0}, {412, 2, 2, 2},
    };
    for (const Case& c : cases) {
        Record r = sim::ItemBuffer(c.kind, 7);
        // The contents must be in the record before the call, because the limit is worked out from
        // them at that moment.
        ObjView(r).Set(ItemRecord::kPotCount, c.contents);
        SetItemNumber(r, c.n);
        EXPECT_EQ(Number(r), c.stored) << "contents " << c.contents << " n " << c.n;
    }

    // The water jar counts its water, not records.
    Record jar = sim::ItemBuffer(399, 7);
    // Kind 399 takes its contents from kDurability: 10 - 6 leaves 4 of the 8 asked for.
    ObjView(jar).Set(ItemRecord::kDurability, 6);
    SetItemNumber(jar, 8);
    EXPECT_EQ(Number(jar), 4);
}

TEST(ItemNumber, StaffsClearTheirAuxValueAndOthersKeepIt) {
    Record staff = sim::ItemBuffer(351 + 5, 7);
    ObjView(staff).Set(ItemRecord::kAuxValue, 0x1234);
    // Comparing the whole record with a copy taken before the call shows that nothing but the
    // number and the aux value moves.
    Record expected = staff;
    SetItemNumber(staff, 4);
    // The number is a little-endian 32-bit value at 140, and the aux value fills 406 and 407.
    expected[140] = 4;
    expected[141] = expected[142] = expected[143] = 0;
    expected[406] = expected[407] = 0;
    EXPECT_EQ(staff, expected);

    Record weapon = sim::ItemBuffer(5, 7);
    ObjView(weapon).Set(ItemRecord::kAuxValue, 0x1234);
    SetItemNumber(weapon, 4);
    EXPECT_EQ(weapon[406], 0x34);
    EXPECT_EQ(weapon[407], 0x12);
}

}  // namespace

namespace {

// Writes the number straight into the field, past the limits of SetItemNumber, so a case can start
// from a value such as INT32_MIN. The last argument lands in the pot count for pots and in the
// base strength for other kinds.
Record Numbered(std::uint16_t kind, std::int32_t number, std::uint16_t baseOrContents = 0) {
    Record r = sim::ItemBuffer(kind, 7);
    const ObjView item(r);
    item.Set(ItemRecord::kNumber, number);
    item.Set(IsTsuboKind(kind) ? ItemRecord::kPotCount : ItemRecord::kBaseStrength, baseOrContents);
    return r;
}

// The lower bound is minus the base strength, but not below -99: base 5 stops 2 - 20 at -5, and
// base 200 stops -150 at -99. The upper bound of 99 holds for kind 566 too, so adding 10 to 500
// lowers it to 99 and still counts as a change. The INT32_MIN case needs a sum that does not wrap
// in 32 bits.
TEST(ItemNumber, AddItemNumberStopsAtMinusBaseStrengthAnd99) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t base;
        std::int32_t delta;
        std::int32_t stored;
        bool changed;
    };
    const Case cases[] = {
        {5, 2, 5, -20, -5, true},    {5, 2, 5, 3, 5, true},      {5, 98, 0, 5, 99, true},
        {5, 99, 0, 5, 99, false},    {5, -5, 5, -1, -5, false},  {50, 0, 200, -150, -99, true},
        {360, 3, 0, -5, 0, true},    {566, 500, 0, 10, 99, true}, {5, INT32_MIN, 5, -1, -5, true},
    };
    for (const Case& c : cases) {
        Record r = Numbered(c.kind, c.number, c.base);
        EXPECT_EQ(AddItemNumber(r, c.delta), c.changed) << c.kind << " " << c.number << " " << c.delta;
        EXPECT_EQ(Number(r), c.stored) << c.kind << " " << c.number << " " << c.delta;
    }
}

// An empty list stores 0, and a picked number still passes the class limits, so 150 becomes 99 on
// a weapon.
TEST(ItemNumber, FromListTakesOneOfItsNumbers) {
    Record r = Numbered(5, 7);
    SetItemNumberFromList(r, {});
    EXPECT_EQ(Number(r), 0);
    SetItemNumberFromList(r, {150});
    EXPECT_EQ(Number(r), 99);
    // The pick is random, so either number is accepted; the loop does not require that both turn
    // up.
    for (int i = 0; i < 20; ++i) {
        SetItemNumberFromList(r, {3, 4});
        EXPECT_TRUE(Number(r) == 3 || Number(r) == 4);
    }
}

// The total is the free room plus the contents: 3 + 4 = 7 for kind 390, and 3 + 6 = 9 for the
// water jar. Kinds that are not pots report 0 for both, even with the fields filled.
TEST(ItemNumber, PotSizes) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t potCount;
        std::uint16_t water;
        std::int32_t contents;
        std::int32_t total;
    };
    const Case cases[] = {
        {390, 3, 4, 9, 4, 7}, {399, 3, 4, 6, 6, 9}, {5, 3, 4, 6, 0, 0}, {566, 30, 4, 6, 0, 0},
    };
    for (const Case& c : cases) {
        Record r = Numbered(c.kind, c.number);
        // Both fields are set for each kind, with different values, so reading the wrong one shows
        // in the result.
        ObjView(r).Set(ItemRecord::kPotCount, c.potCount);
        ObjView(r).Set(ItemRecord::kDurability, c.water);
        EXPECT_EQ(GetTsuboContentCount(r), c.contents) << c.kind;
        EXPECT_EQ(GetTsuboTotalSize(r), c.total) << c.kind;
    }
}

// The lower, raise, clamp and exact forms of one class leave every other class alone.
TEST(ItemNumber, ClassFormsChangeOnlyTheirClass) {
    enum class Op { kLower, kRaise, kClamp, kExact, kLimitTsubo };
    struct Case {
        const char* name;
        Op op;
        ItemClass itemClass;
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t contents;
        // The limit is a; only kClamp uses b, as its upper bound.
        std::int32_t a, b;
        std::int32_t stored;
        bool changed;
    };
    // For pots the limit is a total size, so the contents come off first: raising to 5 with 2
    // inside stores 3. Raising to 20 with 8 inside would need 12, but the bound of ten leaves 2.
    // Limiting to 6 with 8 inside stores 0, and reports no change if the number was 0 already.
    const Case cases[] = {
        {"lower weapon", Op::kLower, ItemClass::kWeapon, 5, 8, 0, 3, 0, 3, true},
        {"lower weapon already low", Op::kLower, ItemClass::kWeapon, 5, 2, 0, 3, 0, 2, false},
        {"lower weapon skips a shield", Op::kLower, ItemClass::kWeapon, 50, 8, 0, 3, 0, 8, false},
        {"lower staff", Op::kLower, ItemClass::kStaff, 360, 8, 0, 3, 0, 3, true},
        {"lower thrown", Op::kLower, ItemClass::kTouteki, 130, 20, 0, 10, 0, 10, true},
        {"raise shield", Op::kRaise, ItemClass::kShield, 50, 1, 0, 3, 0, 3, true},
        {"raise shield already high", Op::kRaise, ItemClass::kShield, 50, 5, 0, 3, 0, 5, false},
        {"raise weapon past 99", Op::kRaise, ItemClass::kWeapon, 5, 1, 0, 150, 0, 99, true},
        {"raise pot size", Op::kRaise, ItemClass::kTsubo, 390, 1, 2, 5, 0, 3, true},
        {"raise pot already big", Op::kRaise, ItemClass::kTsubo, 390, 3, 2, 5, 0, 3, false},
        {"raise pot beyond ten", Op::kRaise, ItemClass::kTsubo, 390, 1, 8, 20, 0, 2, true},
        {"clamp down", Op::kClamp, ItemClass::kStaff, 360, 9, 0, 2, 5, 5, true},
        {"clamp up", Op::kClamp, ItemClass::kStaff, 360, 1, 0, 2, 5, 2, true},
        {"clamp inside", Op::kClamp, ItemClass::kStaff, 360, 3, 0, 2, 5, 3, false},
        {"clamp other class", Op::kClamp, ItemClass::kStaff, 5, 9, 0, 2, 5, 9, false},
        {"exact", Op::kExact, ItemClass::kTouteki, 140, 9, 0, 4, 0, 4, true},
        {"exact already", Op::kExact, ItemClass::kTouteki, 140, 4, 0, 4, 0, 4, false},
        {"limit pot", Op::kLimitTsubo, ItemClass::kTsubo, 390, 5, 3, 6, 0, 3, true},
        {"limit pot to nothing free", Op::kLimitTsubo, ItemClass::kTsubo, 390, 5, 8, 6, 0, 0, true},
        {"limit pot within", Op::kLimitTsubo, ItemClass::kTsubo, 390, 2, 3, 6, 0, 2, false},
        {"limit pot without room", Op::kLimitTsubo, ItemClass::kTsubo, 390, 0, 8, 6, 0, 0, false},
        {"limit water jar", Op::kLimitTsubo, ItemClass::kTsubo, 399, 5, 0, 3, 0, 3, true},
        {"limit skips a weapon", Op::kLimitTsubo, ItemClass::kTsubo, 5, 9, 0, 3, 0, 9, false},
    };
    for (const Case& c : cases) {
        Record r = Numbered(c.kind, c.number, c.contents);
        bool changed = false;
        switch (c.op) {
            case Op::kLower: changed = LowerItemNumber(r, c.itemClass, c.a); break;
            case Op::kRaise: changed = RaiseItemNumber(r, c.itemClass, c.a); break;
            case Op::kClamp: changed = ClampItemNumber(r, c.itemClass, c.a, c.b); break;
            case Op::kExact: changed = SetItemNumberExact(r, c.itemClass, c.a); break;
            case Op::kLimitTsubo: changed = LimitTsuboTotalSize(r, c.a); break;
        }
        EXPECT_EQ(Number(r), c.stored) << c.name;
        EXPECT_EQ(changed, c.changed) << c.name;
    }
}

TEST(ItemNumber, TheIfFormsObeyTheirSwitch) {
    // Kind 566 has no upper limit in SetItemNumber, which is why 1000 is stored whole at the end.
    // A false switch must return false and leave the 50 alone.
    Record r = Numbered(566, 50);
    EXPECT_FALSE(LowerItemNumberIf(r, false, 10));
    EXPECT_FALSE(ClampItemNumberIf(r, false, 60, 70));
    EXPECT_EQ(Number(r), 50);
    EXPECT_TRUE(LowerItemNumberIf(r, true, 10));
    EXPECT_EQ(Number(r), 10);
    EXPECT_TRUE(RaiseItemNumberIf(r, true, 1000));
    EXPECT_EQ(Number(r), 1000);
}

TEST(ItemNumber, Number2To15) {
    // The first element has to name std::pair, as the element type is deduced from it and the
    // other braces convert to that type. Both 2 and 15 are inside the range.
    for (const auto& [n, expected] : {std::pair{1, false}, {2, true}, {15, true}, {16, false}, {-3, false}}) {
        EXPECT_EQ(IsItemNumber2To15(Numbered(566, n)), expected) << n;
    }
}

}  // namespace
