#include "game/records/item_number.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game/records/item_record.h"

using namespace game;

namespace {

using Record = std::array<std::uint8_t, 512>;

Record Item(std::uint16_t kind) {
    Record r{};
    const ObjView item(r);
    item.Set(ItemRecord::kType, 6);
    item.Set(ItemRecord::kKind, kind);
    item.Set(ItemRecord::kNumber, 7);
    return r;
}

std::int32_t Number(const Record& r) { return ConstObjView(r)[ItemRecord::kNumber]; }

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
        Record r = Item(c.kind);
        SetItemNumber(r, c.n);
        EXPECT_EQ(Number(r), c.stored) << "kind " << c.kind << " n " << c.n;
    }
}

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
        Record r = Item(c.kind);
        ObjView(r).Set(ItemRecord::kPotCount, c.contents);
        SetItemNumber(r, c.n);
        EXPECT_EQ(Number(r), c.stored) << "contents " << c.contents << " n " << c.n;
    }

    // The water jar counts its water, not records.
    Record jar = Item(399);
    ObjView(jar).Set(ItemRecord::kDurability, 6);
    SetItemNumber(jar, 8);
    EXPECT_EQ(Number(jar), 4);
}

TEST(ItemNumber, StaffsClearTheirAuxValueAndOthersKeepIt) {
    Record staff = Item(351 + 5);
    ObjView(staff).Set(ItemRecord::kAuxValue, 0x1234);
    Record expected = staff;
    SetItemNumber(staff, 4);
    expected[140] = 4;
    expected[141] = expected[142] = expected[143] = 0;
    expected[406] = expected[407] = 0;
    EXPECT_EQ(staff, expected);

    Record weapon = Item(5);
    ObjView(weapon).Set(ItemRecord::kAuxValue, 0x1234);
    SetItemNumber(weapon, 4);
    EXPECT_EQ(weapon[406], 0x34);
    EXPECT_EQ(weapon[407], 0x12);
}

}  // namespace
