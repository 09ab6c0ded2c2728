/*
 * These tests pin how a 16-bit item kind maps to classes, a category code and a pop type. The
 * first test runs a table of range edges through two overloads of the class check, one taking the
 * bare kind and one taking a record built from it, so both must give the same answer. The others
 * cover scrolls that hold a second kind in their record, the fixed pop type texts, and the
 * expansion of a pop group into its list of types. No test depends on another.
 */
#include "game/records/item_kind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/item_record.h"
#include "support/item_buffer.h"

using namespace game;

namespace {

using C = ItemClass;

// The class test loops over this array and not over the enum. A class missing here is not asked
// about, and a case that lists it would still pass.
constexpr std::array kAllClasses = {
    C::kWeapon,  C::kShield,   C::kRing,         C::kTouteki,       C::kArrow,         C::kKind138,
    C::kStone,   C::kKind143To144, C::kKind145,  C::kOnigiri,       C::kGrass,         C::kScroll,
    C::kHigiBook, C::kStaff,   C::kTsubo,        C::kErekiBox,      C::kGitan,         C::kKind568To569,
    C::kTrapItem, C::kKairo,   C::kKind631To639, C::kSpecialWeapon, C::kSpecialShield, C::kListedWeapon,
    C::kStatusGrass,
};

// Every range edge: the classes the kind belongs to, and its category code.
TEST(ItemKind, ClassesAndCategoriesAtEveryEdge) {
    struct Case {
        std::uint16_t kind;
        // The whole set of classes, since a class that is not listed must answer false. Kind 138
        // shows why: it is kTouteki but not kArrow, although its neighbours 137 and 139 are both.
        std::vector<ItemClass> classes;
        // Zero does not identify a weapon: kinds without a class, such as 0, 567 and 640, have
        // category 0 as well, and so do 568 and 569.
        std::uint16_t category;
    };
    const Case cases[] = {
        {0, {}, 0},
        {1, {C::kWeapon}, 0},
        {8, {C::kWeapon}, 0},
        {9, {C::kWeapon, C::kSpecialWeapon}, 0},
        {10, {C::kWeapon}, 0},
        {11, {C::kWeapon, C::kListedWeapon}, 0},
        {16, {C::kWeapon, C::kSpecialWeapon}, 0},
        {20, {C::kWeapon, C::kListedWeapon}, 0},
        {21, {C::kWeapon, C::kSpecialWeapon}, 0},
        {22, {C::kWeapon, C::kListedWeapon}, 0},
        {23, {C::kWeapon, C::kListedWeapon}, 0},
        {24, {C::kWeapon}, 0},
        {25, {C::kWeapon, C::kListedWeapon}, 0},
        {26, {C::kWeapon, C::kListedWeapon}, 0},
        {30, {C::kWeapon, C::kSpecialWeapon}, 0},
        {38, {C::kWeapon, C::kListedWeapon}, 0},
        {43, {C::kWeapon}, 0},
        {44, {C::kShield}, 1},
        {60, {C::kShield, C::kSpecialShield}, 1},
        {61, {C::kShield}, 1},
        {62, {C::kShield, C::kSpecialShield}, 1},
        {79, {C::kShield}, 1},
        {80, {C::kRing}, 2},
        {127, {C::kRing}, 2},
        {128, {C::kTouteki, C::kArrow}, 3},
        {137, {C::kTouteki, C::kArrow}, 3},
        {138, {C::kTouteki, C::kKind138}, 0x1002},
        {139, {C::kTouteki, C::kArrow}, 3},
        {140, {C::kTouteki, C::kStone}, 4},
        {142, {C::kTouteki, C::kStone}, 4},
        {143, {C::kTouteki, C::kKind143To144}, 0x103},
        {144, {C::kTouteki, C::kKind143To144}, 0x103},
        {145, {C::kTouteki, C::kKind145}, 0x104},
        {146, {C::kOnigiri}, 5},
        {155, {C::kOnigiri}, 5},
        {156, {C::kGrass}, 6},
        {172, {C::kGrass}, 6},
        {173, {C::kGrass, C::kStatusGrass}, 6},
        {175, {C::kGrass, C::kStatusGrass}, 6},
        {176, {C::kGrass}, 6},
        {189, {C::kGrass}, 6},
        {190, {C::kScroll}, 7},
        {254, {C::kScroll}, 7},
        {255, {C::kHigiBook}, 0x1001},
        {350, {C::kHigiBook}, 0x1001},
        {351, {C::kStaff}, 9},
        {386, {C::kStaff}, 9},
        {387, {C::kTsubo}, 10},
        {412, {C::kTsubo}, 10},
        {413, {C::kErekiBox}, 11},
        {564, {C::kErekiBox}, 11},
        {565, {C::kGitan}, 12},
        {566, {C::kGitan}, 12},
        {567, {}, 0},
        {568, {C::kKind568To569}, 0},
        {569, {C::kKind568To569}, 0},
        {570, {C::kTrapItem}, 0x1003},
        {605, {C::kTrapItem}, 0x1003},
        {606, {C::kKairo}, 14},
        {630, {C::kKairo}, 14},
        {631, {C::kKind631To639}, 0x10E},
        {639, {C::kKind631To639}, 0x10E},
        {640, {}, 0},
        {0xFFFF, {}, 0},
    };
    for (const Case& c : cases) {
        // The messages below print the class alone, so the trace adds which kind failed.
        SCOPED_TRACE(c.kind);
        const ObjRecordBuffer record = sim::ItemBuffer(c.kind);
        for (const ItemClass itemClass : kAllClasses) {
            const bool expected = std::find(c.classes.begin(), c.classes.end(), itemClass) != c.classes.end();
            EXPECT_EQ(IsItemClassKind(itemClass, c.kind), expected) << "class " << static_cast<int>(itemClass);
            EXPECT_EQ(IsItemClass(itemClass, record), expected) << "class " << static_cast<int>(itemClass);
        }
        EXPECT_EQ(ItemCategoryOfKind(c.kind), c.category);
    }
}

// Kinds 215 and 225 answer to the written kind as well as to their own: 225 holding 200 matches
// both 200 and 225. Kind 216 with the same field set matches only by its own kind, so the field
// must not be trusted for other kinds.
TEST(ItemKind, WrittenScrollsCarryASecondKind) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t written;
        std::uint16_t asked;
        bool expected;
    };
    const Case cases[] = {
        {215, 200, 200, true}, {225, 200, 200, true}, {225, 200, 225, true},
        {216, 200, 200, false}, {215, 0, 200, false}, {200, 200, 200, true},
    };
    for (const Case& c : cases) {
        ObjRecordBuffer r = sim::ItemBuffer(c.kind);
        ObjView(r).Set(ItemRecord::kWrittenKind, c.written);
        EXPECT_EQ(IsItemKindWithWritten(r, c.asked), c.expected) << c.kind << " " << c.written << " " << c.asked;
    }
}

TEST(ItemKind, PopTypeNamesAreTheGamesTexts) {
    // Shift-JIS bytes at run time.
    EXPECT_EQ(std::string(ItemPopTypeName(0)), std::string("\x95\x90\x8A\xED"));  // 武器
    // Plain literals match only while the test and the table share one execution character set.
    // The byte comparison above is what fixes that set to Shift-JIS.
    EXPECT_EQ(ItemPopTypeName(4), "デブ石・大砲");
    EXPECT_EQ(ItemPopTypeName(15), "通常店");
    EXPECT_EQ(ItemPopTypeName(16), ItemPopTypeName(0));
    EXPECT_EQ(ItemPopTypeName(24), "箱");
    EXPECT_EQ(ItemPopTypeName(27), "秘技書");
    // Types outside 0 to 27 give an empty text on either side.
    EXPECT_EQ(ItemPopTypeName(-1), "");
    EXPECT_EQ(ItemPopTypeName(28), "");
}

// Groups 101 to 120 expand, and any other number comes back as a list of itself, as 100, 121 and
// -3 show. From 106 on, a group starts with type group - 106, then 15, then at most one type above
// 15: 108 gives 2, 15, 21, while 110 stops at 4, 15. The vectors are compared in order, so the
// types must come out ascending.
TEST(ItemKind, ExpandItemPopTypes) {
    // Both ends are included, so range(0, 14) holds fifteen types.
    const auto range = [](int first, int last) {
        std::vector<int> types;
        for (int t = first; t <= last; ++t) types.push_back(t);
        return types;
    };
    struct Case {
        int group;
        std::vector<int> types;
    };
    const Case cases[] = {
        {101, range(0, 27)}, {102, range(0, 14)}, {103, range(15, 27)}, {104, {15}},
        {105, range(16, 27)}, {106, {0, 15, 16}}, {107, {1, 15, 17}}, {108, {2, 15, 21}},
        {109, {3, 15, 23}},  {110, {4, 15}},      {111, {5, 15, 19}},  {112, {6, 15, 20}},
        {113, {7, 15, 18}},  {114, {8, 15, 27}},  {115, {9, 15, 25}},  {116, {10, 15, 22}},
        {117, {11, 15, 24}}, {118, {12, 15}},     {119, {13, 15}},     {120, {14, 15, 26}},
        {100, {100}},        {121, {121}},        {7, {7}},            {-3, {-3}},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandItemPopTypes(c.group), c.types) << c.group;
}

}  // namespace
