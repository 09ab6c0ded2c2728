#pragma once

// The SuiminwanaShine pair's values as data: the trap values of a floor
// start, the hero's growth, the wooden mallet and the new-item rules of
// dungeon types 15 and 16.

#include <array>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/record_field.h"
#include "hacks/common/draw_chance.h"
#include "hacks/common/drawn_number.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"

namespace hacks::suiminwana_shine_rows {

// ---- Trap values (TRAPDATA +10), in the order written.
using TrapValueRow = TrapField10Value;
constexpr TrapValueRow Full(std::uint16_t kind) { return {kind, 100}; }
constexpr TrapValueRow Zeroed(std::uint16_t kind) { return {kind, 0}; }
inline constexpr TrapValueRow kTrapValues[] = {
    Full(32),    Full(17),    Zeroed(6),   Zeroed(7),   Zeroed(30),  Zeroed(31),  Zeroed(39),  Zeroed(16),
    Zeroed(34),  Zeroed(36),  Zeroed(28),  Zeroed(29),  Zeroed(25),  Zeroed(26),  Zeroed(27),  Zeroed(5),
    Zeroed(18),  Zeroed(37),  Zeroed(19),  Zeroed(20),  Zeroed(11),  Zeroed(12),  Zeroed(13),  Zeroed(14),
    Zeroed(15),  Zeroed(21),  Zeroed(4),   Zeroed(8),   Zeroed(23),  Zeroed(38),  Zeroed(10),  Zeroed(33),
    Zeroed(35),
};

// ---- The hero.
inline constexpr std::uint16_t kCounterUnset = 0xFFFF;
inline constexpr std::uint16_t kFightDefault = 500;
inline constexpr std::uint8_t kShineBit101 = 0x01;
inline constexpr int kRegenRate = 1;
inline constexpr int kFullnessPerMille = 50;
// The level up to which the growth bonuses were given; 1 after an experience of 0.
inline constexpr game::ObjField<std::uint8_t> kHeroGrowthLevel{499};
inline constexpr std::uint8_t kFreshGrowthLevel = 1;
// On a weapon: the hero's growth level its last bonus started from.
inline constexpr game::ObjField<std::uint8_t> kWeaponGrowthMark{499};

// Ladders by the hero's level: {last level, value}; the last step holds every level above the others.
inline constexpr std::uint16_t kAnyLevel = 0xFFFF;
// HP and maximum HP of a mallet level-up by the old level.
inline constexpr FloorStep kLevelUpHp[] = {{9, 10}, {39, 4}, {kAnyLevel, 3}};
inline constexpr std::uint16_t kHpCap = 999;

// A bonus at every multiple of `step` and at level 99.
struct GrowthStep {
    int step;
};
inline constexpr GrowthStep kStrengthGrowth{20};
inline constexpr GrowthStep kWeaponGrowth{10};
inline constexpr int kBonusLevel = 99;
inline constexpr std::uint16_t kStrengthCap = 99;

// ---- The wooden mallet.
inline constexpr std::uint16_t kMallet = 39;
inline constexpr std::uint16_t kMalletSealCapacity = 10;
inline constexpr std::uint16_t kMalletCounterFull = 120;
inline constexpr std::uint8_t kMalletConversionSeal = 73;
inline constexpr std::uint16_t kConvertedMallet = 20;
struct ConvertedMalletSeals {
    std::uint16_t capacity;
    std::uint8_t ownSeal;  // 0: none
};
inline constexpr ConvertedMalletSeals kSuiminwanaConversion{3, 46};
inline constexpr ConvertedMalletSeals kTrapCrasherConversion{2, 0};
inline constexpr std::uint8_t kConversionSeals[] = {24, 45};

// The counter's threshold by the hero's level.
inline constexpr FloorStep kMalletThresholds15[] = {{4, 3},   {9, 5},   {19, 6},   {39, 8},
                                                    {79, 10}, {98, 80}, {kAnyLevel, 10}};
inline constexpr FloorStep kMalletThresholds16[] = {{39, 10}, {79, 20}, {98, 100}, {kAnyLevel, 10}};

// ---- New items: the kind rules of each dungeon type.
enum class ShineColumn : std::uint8_t { kBoth, kHakuja, kUraHakuja };
enum class ShineGuard : std::uint8_t {
    kAlways,
    kFresh,
    kStart80,
    kNoStampCopy,
    kUnlessDeepStart80,  // not start-80 on the row's floor or deeper
    kDungeonMode,        // the dungeon mode is the row's value
    kNumberNotOne,
    kFormerKind,         // a wet scroll that was the row's value
};
// Marks name a list the item is drawn from after the kind rules.
enum class ShineAct : std::uint8_t { kNothing, kKind, kBraceletMark, kGrassMark, kScrollMark, kCurseOrBless };

struct ShineBranch {
    ShineAct act = ShineAct::kNothing;
    std::uint16_t kind = 0;
    DrawnNumber number{};
};
struct ShineItemRow {
    std::uint16_t kind;
    ShineColumn column;
    ShineGuard guard;
    std::int32_t guardValue;
    DrawChance chance;  // hit or miss
    ShineBranch hit;
    ShineBranch miss{};
};

constexpr ShineBranch Do(ShineAct act) { return {act}; }
constexpr ShineBranch Becomes(std::uint16_t kind, DrawnNumber number = {}) {
    return {ShineAct::kKind, kind, number};
}
constexpr DrawnNumber Drawn(std::int32_t first, std::uint32_t spread) { return {first, spread}; }
constexpr ShineBranch kBracelet = Do(ShineAct::kBraceletMark);
constexpr ShineBranch kGrass = Do(ShineAct::kGrassMark);
constexpr ShineBranch kScroll = Do(ShineAct::kScrollMark);

using C = ShineColumn;
using G = ShineGuard;
inline constexpr std::int32_t kDeepFloor = 51;

// The first row of the item's kind whose column and guard hold applies.
inline constexpr ShineItemRow kShineItemRows[] = {
    {88, C::kBoth, G::kAlways, 0, kSure, kBracelet},
    {104, C::kBoth, G::kAlways, 0, kSure, kBracelet},
    {89, C::kHakuja, G::kFresh, 0, kSure, kBracelet},
    {91, C::kHakuja, G::kUnlessDeepStart80, kDeepFloor, kSure, kBracelet},
    {93, C::kHakuja, G::kUnlessDeepStart80, kDeepFloor, kSure, kBracelet},
    {99, C::kUraHakuja, G::kFresh, 0, kSure, kBracelet},
    {103, C::kUraHakuja, G::kFresh, 0, kSure, kBracelet},
    {105, C::kUraHakuja, G::kFresh, 0, kSure, kBracelet},
    {101, C::kHakuja, G::kDungeonMode, 5, kSure, kBracelet},
    {101, C::kUraHakuja, G::kDungeonMode, 4, kSure, kBracelet},
    {145, C::kBoth, G::kNumberNotOne, 0, kSure, {ShineAct::kNothing, 0, Drawn(7, 7)}},
    {151, C::kBoth, G::kFresh, 0, Per256(64), Becomes(152), Becomes(153)},
    {159, C::kBoth, G::kAlways, 0, Per256(192), kGrass},
    {166, C::kBoth, G::kFresh, 0, kSure, kGrass},
    {167, C::kBoth, G::kFresh, 0, kSure, kGrass},
    {198, C::kBoth, G::kStart80, 0, kSure, Becomes(218)},
    {198, C::kBoth, G::kNoStampCopy, 0, kSure, kScroll},
    {204, C::kBoth, G::kAlways, 0, kSure, kScroll},
    {206, C::kBoth, G::kNoStampCopy, 0, kSure, kScroll},
    {217, C::kBoth, G::kAlways, 0, Per256(128), kScroll},
    {221, C::kBoth, G::kAlways, 0, Per256(128), kScroll},
    {223, C::kBoth, G::kAlways, 0, Per256(128), Becomes(218)},
    {226, C::kBoth, G::kFormerKind, 198, kSure, kScroll},
    {226, C::kBoth, G::kFormerKind, 204, kSure, kScroll},
    {226, C::kBoth, G::kFormerKind, 217, kSure, kScroll},
    {226, C::kBoth, G::kFormerKind, 221, kSure, kScroll},
    {226, C::kBoth, G::kFormerKind, 206, kSure, kScroll},
    {363, C::kBoth, G::kAlways, 0, kQuarter, Becomes(377, Drawn(3, 3))},
    {371, C::kBoth, G::kAlways, 0, kQuarter, Becomes(374, Drawn(3, 3))},
    {393, C::kUraHakuja, G::kAlways, 0, Per256(32), Becomes(390)},
    {395, C::kHakuja, G::kAlways, 0, Per256(16), Becomes(401), Becomes(402)},
    {401, C::kUraHakuja, G::kAlways, 0, Per256(32), Becomes(402)},
    {566, C::kBoth, G::kAlways, 0, Per256(16), Do(ShineAct::kCurseOrBless)},
};

// ---- New items: what every new item of both types becomes.
// Weapons and shields by a draw % 5: 0 and 1 a staff, else the row's kind and mark.
inline constexpr std::uint32_t kArmsDraw = 5;
inline constexpr std::uint32_t kArmsStaffDraws = 2;
struct ArmsOutcome {
    std::uint16_t kind;
    ShineAct mark;
};
inline constexpr ArmsOutcome kArmsOutcomes[] = {
    {81, ShineAct::kBraceletMark}, {157, ShineAct::kGrassMark}, {191, ShineAct::kScrollMark}};
inline constexpr std::array<std::uint16_t, 22> kArmsStaffs{352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362,
                                                           363, 364, 365, 366, 367, 368, 369, 370, 372, 373, 376};
inline constexpr DrawnNumber kArmsStaffCharges = Drawn(3, 4);
inline constexpr std::array<std::uint16_t, 15> kShineBracelets{81, 83, 84, 85, 86, 90, 94, 95,
                                                               96, 97, 98, 100, 107, 108, 109};
inline constexpr std::array<std::uint16_t, 19> kShineGrasses{157, 158, 160, 161, 164, 165, 168, 169, 171, 172,
                                                             173, 174, 175, 176, 177, 178, 179, 180, 181};
inline constexpr std::array<std::uint16_t, 18> kShineScrolls{191, 192, 195, 196, 197, 199, 202, 203, 208,
                                                             209, 210, 211, 212, 213, 219, 220, 222, 224};
struct PotNumberRow {
    std::uint16_t kind;
    DrawnNumber number;
};
inline constexpr PotNumberRow kPotNumbers[] = {{401, Drawn(2, 3)}};
inline constexpr DrawnNumber kOtherPotNumber = Drawn(4, 3);
inline constexpr std::uint32_t kBookOdds = 128;
inline constexpr std::uint16_t kFloorStone = 569;
inline constexpr std::uint32_t kStoneRebuildOdds = 16;
inline constexpr std::uint32_t kUpperHalf = 128;
inline constexpr std::uint32_t kStoneSpriteHigh = 1152;
inline constexpr std::uint32_t kStoneSpriteLow = 1108;

}  // namespace hacks::suiminwana_shine_rows
