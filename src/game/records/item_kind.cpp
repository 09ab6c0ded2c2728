/*
 * Answers questions about item kinds and pop tables from constant tables, without changing a
 * record or keeping state. Class tests and the category search both end in the header's class-bit
 * lookup. Pop tables have their own numbering, 0-27 for single tables and 101-120 for groups,
 * unrelated to kinds.
 */
#include "game/records/item_kind.h"

#include <algorithm>
#include <array>

#include "game/records/item_record.h"
#include "game/records/item_tables.h"

namespace game {

namespace {

// The game's category codes, in the order the game tests the classes.
struct CategoryRow {
    ItemClass itemClass;
    std::uint16_t code;
};

// The classes listed here share no kind, so at most one row matches.
constexpr CategoryRow kCategories[] = {
    {ItemClass::kWeapon, 0},          {ItemClass::kShield, 1},          {ItemClass::kRing, 2},
    {ItemClass::kOnigiri, 5},         {ItemClass::kGrass, 6},           {ItemClass::kScroll, 7},
    {ItemClass::kHigiBook, 0x1001},   {ItemClass::kStaff, 9},           {ItemClass::kTsubo, 10},
    {ItemClass::kKairo, 14},          {ItemClass::kArrow, 3},           {ItemClass::kStone, 4},
    {ItemClass::kKind143To144, 0x103}, {ItemClass::kKind145, 0x104},    {ItemClass::kKind138, 0x1002},
    {ItemClass::kErekiBox, 11},       {ItemClass::kTrapItem, 0x1003},   {ItemClass::kGitan, 12},
    {ItemClass::kKind631To639, 0x10E},
};

// Kinds between the classes, without a definition.
constexpr std::uint16_t kSeparators[] = {43, 44, 80, 128, 146, 156, 190, 255, 351, 387, 413, 565, 568, 606};

// Indexed by pop type, so the order is fixed. Names repeat (0 and 16 are equal), so a name doesn't
// identify a table.
constexpr std::array<std::string_view, 28> kPopTypeNames = {
    "武器", "盾",   "腕輪",   "矢", "デブ石・大砲", "おにぎり", "草",   "巻物", "秘技書", "杖",
    "壺",   "エレキ", "ギタン", "罠", "回路",         "通常店",   "武器", "盾",   "巻物",   "おにぎり",
    "草",   "腕輪", "壺",     "矢", "箱",           "杖",       "回路", "秘技書",
};

// A group: the pop types first..last, then up to two more (-1: none).
struct PopGroup {
    int group;
    int first;
    int last;
    std::array<int, 2> more;
};

// Shop tables run in another order than floor tables, so each pairing is spelled out: scrolls are
// 7 and 18.
constexpr PopGroup kPopGroups[] = {
    {101, 0, 27, {-1, -1}}, {102, 0, 14, {-1, -1}},  {103, 15, 27, {-1, -1}}, {104, 15, 15, {-1, -1}},
    {105, 16, 27, {-1, -1}}, {106, 0, 0, {15, 16}},  {107, 1, 1, {15, 17}},   {108, 2, 2, {15, 21}},
    {109, 3, 3, {15, 23}},  {110, 4, 4, {15, -1}},   {111, 5, 5, {15, 19}},   {112, 6, 6, {15, 20}},
    {113, 7, 7, {15, 18}},  {114, 8, 8, {15, 27}},   {115, 9, 9, {15, 25}},   {116, 10, 10, {15, 22}},
    {117, 11, 11, {15, 24}}, {118, 12, 12, {15, -1}}, {119, 13, 13, {15, -1}}, {120, 14, 14, {15, 26}},
};

}  // namespace

bool IsItemClass(ItemClass itemClass, ConstObjView record) {
    return IsItemClassKind(itemClass, record[ItemRecord::kKind]);
}

// The own kind is compared first, so asking for 215 matches a 215 scroll whatever it carries.
bool IsItemKindWithWritten(ConstObjView record, std::uint16_t kind) {
    const std::uint16_t own = record[ItemRecord::kKind];
    if (own == kind) return true;
    return (own == ItemKind::kWrittenScroll || own == ItemKind::kWrittenScroll2) &&
           record[ItemRecord::kWrittenKind] == kind;
}

// 0 is also the weapon code, so it doesn't prove a weapon; 568 and 569 have no row and get 0 too.
std::uint16_t ItemCategoryOfKind(std::uint16_t kind) {
    for (const CategoryRow& row : kCategories) {
        if (IsItemClassKind(row.itemClass, kind)) return row.code;
    }
    return 0;
}

// Stricter than the class test: 43 lies in the weapon range but is rejected here.
bool HasItemDefinition(int kind) {
    return kind >= 1 && kind < kItemKindCount && std::ranges::find(kSeparators, kind) == std::end(kSeparators);
}

std::string_view ItemPopTypeName(int popType) {
    if (popType < 0 || popType >= static_cast<int>(kPopTypeNames.size())) return {};
    return kPopTypeNames[static_cast<std::size_t>(popType)];
}

// Group 113 gives 7, 15, 18; group 110 gives 4, 15, its -1 being skipped.
std::vector<int> ExpandItemPopTypes(int group) {
    for (const PopGroup& row : kPopGroups) {
        if (row.group != group) continue;
        std::vector<int> types;
        for (int type = row.first; type <= row.last; ++type) types.push_back(type);
        for (const int more : row.more) {
            if (more >= 0) types.push_back(more);
        }
        return types;
    }
    // A plain pop type passes through, so 7 gives just 7; the number isn't range-checked.
    return {group};
}

}  // namespace game
