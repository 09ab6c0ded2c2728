/*
 * Holds the monster, item and trap tables of MonsterPlusHard and the hooks that apply them.
 * Monsters go through the strengthening table, items have their kind replaced when they are new or
 * changed, and the trap table is written with four kinds exchanged. The monster table and the kind
 * changes are also handed out through static accessors, so an edit to either reaches
 * MonsterPlusHard2 as well.
 */
#include "hacks/monster/monsterplus/monster_plus_hard.h"

#include <array>

#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace {

using game::EnhanceFlag;
using enum hacks::RowOrigin;

// Rows marked kFixed are the rules' own; the others are chosen within their range.
constexpr std::array kHardRows{
    Stats(73, 1, {500, 300, 50, 4, 10000}, kFixed),
    Stats(73, 2, {700, 500, 70, 6, 30000}, kFixed),
    Stats(73, 3, {900, 900, 90, 8, 32767}, kFixed),
    Stats(74, kEveryLevel, {100, 100, 40, 6, 200}, kFixed),
    Stats(75, kEveryLevel, {200, 150, 40, 4, 200}, kFixed),
    Stats(76, 1, {22, 100, 8, 4, 10}, kFixed),
    Stats(76, 2, {50, 200, 15, 4, 50}, kFixed),
    Stats(76, 3, {100, 300, 15, 4, 500}, kFixed),
    Stats(77, kEveryLevel, {70, 5, 13, 2, 300}, kFixed),
    Stats(78, 1, {44, 18, 9, 2, 51}),
    Stats(78, 2, {101, 35, 16, 2, 316}),
    Stats(78, 3, {177, 63, 24, 2, 2530}),
    Stats(79, 1, {46, 19, 9, 2, 53}),
    Stats(79, 2, {106, 37, 17, 2, 331}),
    Stats(79, 3, {185, 66, 25, 2, 2645}),
    Stats(80, 1, {48, 19, 10, 2, 55}),
    Stats(80, 2, {110, 39, 18, 2, 345}),
    Chance(80, 3, 16384, {300, 150, 10, 2, 7000}, {300, 120, 10, 2, 7000}),
    Stats(81, 1, {32, 13, 6, 2, 37}),
    Stats(81, 2, {74, 26, 12, 2, 230}),
    Chance(81, 3, 16384, {130, 80, 15, 4, 6800}, {200, 60, 15, 2, 3000}),
    Stats(82, 1, {34, 14, 7, 2, 39}),
    Stats(82, 2, {78, 27, 13, 2, 244}),
    Stats(82, 3, {137, 49, 19, 2, 1955}),
    Stats(83, 1, {50, 100, 6, 2, 10}, kFixed),
    Stats(83, 2, {101, 200, 10, 2, 50}, kFixed),
    Stats(83, 3, {129, 300, 8, 3, 100}, kFixed),
    Stats(84, 1, {38, 15, 8, 2, 44}),
    Stats(84, 2, {87, 31, 14, 2, 273}),
    Stats(84, 3, {153, 55, 21, 2, 2185}),
    Stats(85, kEveryLevel, {20, 3, 5, 2, 14}, kFixed),
    Stats(86, kEveryLevel, {30, 5, 11, 2, 28}, kFixed),
    Stats(87, 1, {44, 18, 9, 2, 51}),
    Stats(87, 2, {101, 35, 16, 2, 316}),
    Stats(88, 1, {46, 19, 9, 2, 53}),
    Stats(88, 2, {106, 37, 17, 2, 331}),
    Stats(88, 3, {185, 66, 25, 2, 2645}),
    Chance(89, 1, 16384, {10, 50, 99, 4, 10000}, {10, 70, 99, 2, 7000}),
    Chance(89, 2, 8192, {20, 100, 99, 6, 25000}, {10, 85, 99, 4, 15000}),
    Stats(90, 1, {32, 13, 6, 2, 37}),
    Stats(90, 2, {74, 26, 12, 2, 230}),
    Stats(90, 3, {129, 46, 18, 2, 1840}),
    Stats(90, 4, {202, 64, 22, 2, 4140}),
    ScaleFrom5(91, EnhanceFlag::kHpDouble),
    Stats(92, 1, {36, 14, 7, 2, 41}),
    Stats(92, 2, {83, 29, 14, 2, 259}),
    Stats(92, 3, {145, 52, 20, 2, 2070}),
    Chance(92, 4, 16384, {5, 70, 700, 8, 7000}, {200, 70, 10, 6, 7000}),
    Stats(93, 1, {38, 15, 8, 2, 44}),
    Stats(93, 2, {87, 31, 14, 2, 273}),
    Stats(93, 3, {153, 55, 21, 2, 2185}),
    Scale(94, EnhanceFlag::kHp13),
    Scale(95, EnhanceFlag::kHp13),
    Stats(96, 1, {44, 18, 9, 2, 51}),
    Stats(96, 2, {101, 35, 16, 2, 316}),
    Stats(96, 3, {177, 63, 24, 2, 2530}),
    Chance(97, kEveryLevel, 8192, {5, 20, 99, 6, 1000}, {4, 20, 10, 4, 300}),
    Stats(98, 1, {48, 19, 10, 2, 55}),
    Stats(98, 2, {110, 39, 18, 2, 345}),
    Stats(98, 3, {193, 69, 26, 2, 2760}),
    Stats(99, 1, {32, 13, 6, 2, 37}),
    Stats(99, 2, {74, 26, 12, 2, 230}),
    Stats(99, 3, {129, 46, 18, 2, 1840}),
    Stats(100, 1, {34, 14, 7, 2, 39}),
    Stats(100, 2, {78, 27, 13, 2, 244}),
    Stats(100, 3, {137, 49, 19, 2, 1955}),
    Stats(101, 1, {36, 14, 7, 2, 41}),
    Stats(101, 2, {83, 29, 14, 2, 259}),
    Stats(101, 3, {145, 52, 20, 2, 2070}),
    Stats(101, 4, {228, 72, 25, 2, 4658}),
    Stats(102, 1, {38, 15, 8, 2, 44}),
    Stats(102, 2, {87, 31, 14, 2, 273}),
    Stats(102, 3, {153, 55, 21, 2, 2185}),
    Stats(102, 4, {240, 76, 27, 2, 4916}),
    Stats(103, 1, {40, 16, 8, 2, 46}),
    Stats(103, 2, {92, 32, 15, 2, 288}),
    Stats(103, 3, {161, 57, 22, 2, 2300}),
    Stats(104, 1, {42, 17, 8, 2, 48}),
    Stats(104, 2, {97, 34, 16, 2, 302}),
    Stats(104, 3, {169, 60, 23, 2, 2415}),
    Stats(105, 1, {44, 18, 9, 2, 51}),
    Stats(105, 2, {101, 35, 16, 2, 316}),
    Stats(105, 3, {177, 63, 24, 2, 2530}),
    Stats(106, 1, {46, 19, 9, 2, 53}),
    Stats(106, 2, {106, 37, 17, 2, 331}),
    Stats(106, 3, {185, 66, 25, 2, 2645}),
    Stats(107, 1, {48, 19, 10, 2, 55}),
    Stats(107, 2, {110, 39, 18, 2, 345}),
    Stats(107, 3, {193, 69, 26, 2, 2760}),
    Stats(108, 1, {32, 13, 6, 2, 37}),
    Stats(108, 2, {74, 26, 12, 2, 230}),
    Stats(108, 3, {129, 46, 18, 2, 1840}),
    Stats(108, 4, {202, 64, 22, 2, 4140}),
    Stats(109, 1, {34, 14, 7, 2, 39}),
    Stats(109, 2, {78, 27, 13, 2, 244}),
    Stats(109, 3, {137, 49, 19, 2, 1955}),
    Stats(110, 1, {36, 14, 7, 2, 41}),
    Stats(110, 2, {83, 29, 14, 2, 259}),
    Stats(110, 3, {145, 52, 20, 2, 2070}),
    Stats(111, 1, {38, 15, 8, 2, 44}),
    Stats(111, 2, {87, 31, 14, 2, 273}),
    Stats(111, 3, {153, 55, 21, 2, 2185}),
    Stats(112, 1, {40, 16, 8, 2, 46}),
    Stats(112, 2, {92, 32, 15, 2, 288}),
    Stats(112, 3, {161, 57, 22, 2, 2300}),
    Stats(112, 4, {253, 80, 28, 2, 5175}),
    Stats(113, 1, {42, 17, 8, 2, 48}),
    Stats(113, 2, {97, 34, 16, 2, 302}),
    Stats(113, 3, {169, 60, 23, 2, 2415}),
    Stats(114, 1, {44, 18, 9, 2, 51}),
    Stats(114, 2, {101, 35, 16, 2, 316}),
    Stats(114, 3, {177, 63, 24, 2, 2530}),
    Stats(115, 1, {46, 19, 9, 2, 53}),
    Stats(115, 2, {106, 37, 17, 2, 331}),
    Stats(115, 3, {185, 66, 25, 2, 2645}),
    Stats(115, 4, {291, 93, 32, 2, 5951}),
    Stats(116, kEveryLevel, {6, 30, 99, 4, 777}, kFixed),
    Stats(117, 1, {32, 13, 6, 2, 37}),
    Stats(117, 2, {74, 26, 12, 2, 230}),
    Stats(117, 3, {129, 46, 18, 2, 1840}),
    Stats(118, 1, {34, 14, 7, 2, 39}),
    Stats(118, 2, {78, 27, 13, 2, 244}),
    Stats(118, 3, {137, 49, 19, 2, 1955}),
    Stats(119, 1, {36, 14, 7, 2, 41}),
    Stats(119, 2, {83, 29, 14, 2, 259}),
    Stats(119, 3, {145, 52, 20, 2, 2070}),
    Stats(120, 1, {38, 15, 8, 2, 44}),
    Stats(120, 2, {87, 31, 14, 2, 273}),
    Stats(120, 3, {153, 55, 21, 2, 2185}),
    Stats(121, 1, {40, 16, 8, 2, 46}),
    Stats(121, 2, {92, 32, 15, 2, 288}),
    Stats(121, 3, {161, 57, 22, 2, 2300}),
    Stats(122, 1, {42, 17, 8, 2, 48}),
    Stats(122, 2, {97, 34, 16, 2, 302}),
    Stats(122, 3, {169, 60, 23, 2, 2415}),
    Stats(123, 1, {44, 18, 9, 2, 51}),
    Stats(123, 2, {101, 35, 16, 2, 316}),
    Stats(123, 3, {177, 63, 24, 2, 2530}),
    Stats(123, 4, {278, 89, 31, 2, 5692}),
    Stats(128, 1, {36, 14, 7, 2, 41}),
    Stats(128, 2, {83, 29, 14, 2, 259}),
    Stats(128, 3, {145, 52, 20, 2, 2070}),
    Stats(129, 1, {38, 15, 8, 2, 44}),
    Stats(129, 2, {87, 31, 14, 2, 273}),
    Stats(129, 3, {153, 55, 21, 2, 2185}),
    Stats(130, 1, {40, 16, 8, 2, 46}),
    Stats(130, 2, {92, 32, 15, 2, 288}),
    Stats(130, 3, {161, 57, 22, 2, 2300}),
    Stats(131, 1, {60, 20, 0, 4, 52}, kFixed),
    Stats(131, 2, {200, 30, 0, 6, 700}, kFixed),
    Stats(131, 3, {250, 40, 0, 8, 2080}, kFixed),
    Stats(132, 1, {60, 20, 0, 2, 52}, kFixed),
    Stats(132, 2, {200, 30, 0, 2, 700}, kFixed),
    Stats(132, 3, {250, 40, 0, 2, 2080}, kFixed),
};
// A row is looked up by monster type and level, and kEveryLevel lets one row serve a type at all
// its levels. Stats rows carry one set of five numbers and Chance rows two sets with a threshold
// between them: type 81 at level 3 gets {130, 80, 15, 4, 6800} or {200, 60, 15, 2, 3000}. Types
// 91, 94 and 95 use a scaling flag instead of numbers. Types 124 to 127 have no row, nor does type
// 87 at level 3. Several types repeat the same numbers, for example 78, 87, 96, 105, 114 and 123
// at level 1, so a balance change has to be made in each of them.
constexpr hacks::MonsterTable kHardTable(kHardRows);

// Each row turns the first kind into the second, so 89 becomes 108. No target (10, 108, 225, 402)
// is also a source, so an item is replaced at most once and the order of the rows does not matter.
// Keep it so when adding rows, and check the tables of MonsterPlusHard2 too, which run after this
// one on the same item.
constexpr KindChange kHardKindChanges[] = {
    {18, 10},   {32, 10},   {35, 10},   {89, 108},  {103, 108},
    {106, 108}, {200, 225}, {215, 225}, {390, 402}, {401, 402},
};

// Kinds 34 and 11 end up as 29, kinds 16 and 36 as 18. Neither 29 nor 18 is itself a source, so no
// trap is converted twice.
constexpr hacks::TrapKindChange kHardTrapChanges[] = {{34, 29}, {11, 29}, {16, 18}, {36, 18}};

}  // namespace

// Gives access to a table that is private to this source file. It has static storage, so the
// reference stays valid for the whole run and callers need not copy it.
const hacks::MonsterTable& VeyraHackMonsterPlusHard::Table() { return kHardTable; }

// The span points into a static array, so it may be kept; its length follows the array when rows
// are added.
std::span<const KindChange> VeyraHackMonsterPlusHard::KindChanges() { return kHardKindChanges; }

hack::VeyraHack::Mask VeyraHackMonsterPlusHard::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // This is the only table here, whereas MonsterPlusHard2 passes its own table and adds this one
    // as the second.
    return StrengthenOnce(obj, kHardTable);
}

hack::VeyraHack::Mask VeyraHackMonsterPlusHard::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    // An item that is neither new nor changed leaves here with 0, so nothing is written back and
    // the replacements do not run on it again at every call.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    ApplyKindChanges(obj, kHardKindChanges);
    // The whole record is reported even if no row matched the item's kind.
    return game::WriteBack::kWholeRecord;
}

// Works on the trap control object this hack inherits, so the result depends on no other hook of
// this class.
void VeyraHackMonsterPlusHard::SetTrapPopControlData() { hacks::SetTrapPopDataChangingKinds(trapPop, kHardTrapChanges); }

}  // namespace hacks
