#include "game/records/item_number.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "app/util/bytes.h"

using namespace game;

namespace {

using Record = std::array<std::uint8_t, 512>;

Record Item(std::uint16_t kind) {
    Record r{};
    r[0] = 6;
    StoreSaturatedU16(r.data(), 336, kind);
    StoreSaturatedU32(r.data(), 140, 7);
    return r;
}

std::int32_t Number(const Record& r) { return static_cast<std::int32_t>(ReadU32At(r.data(), 140)); }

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
        SetItemNumber(r.data(), c.n);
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
        StoreSaturatedU16(r.data(), 470, c.contents);
        StoreSaturatedU16(r.data(), 404, 0);
        SetItemNumber(r.data(), c.n);
        EXPECT_EQ(Number(r), c.stored) << "contents " << c.contents << " n " << c.n;
    }

    // The water jar counts its water, not records.
    Record jar = Item(399);
    StoreSaturatedU16(jar.data(), 404, 6);
    StoreSaturatedU16(jar.data(), 470, 0);
    SetItemNumber(jar.data(), 8);
    EXPECT_EQ(Number(jar), 4);
}

TEST(ItemNumber, StaffsClearTheirAuxValueAndOthersKeepIt) {
    Record staff = Item(351 + 5);
    StoreSaturatedU16(staff.data(), 406, 0x1234);
    Record expected = staff;
    SetItemNumber(staff.data(), 4);
    StoreSaturatedU32(expected.data(), 140, 4);
    expected[406] = expected[407] = 0;
    EXPECT_EQ(staff, expected);

    Record weapon = Item(5);
    StoreSaturatedU16(weapon.data(), 406, 0x1234);
    SetItemNumber(weapon.data(), 4);
    EXPECT_EQ(ReadU16At(weapon.data(), 406), 0x1234);
}

}  // namespace
