#pragma once

// The doubling rule set's tables: the floor-start byte sites of the TRAP,
// ITEM, MAIN and CHR modules with the game's own value beside each, the item
// data of weapons and shields, the count pairs by dungeon and floor, the
// monster settings and special attacks, and the pop edits.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/patches/script_operand_patches.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hack/pop_control.h"

namespace hacks::baika_rows {

using game::FloorRange;

// Floor numbers of the four-fold traps, and of the three-fold monsters.
inline constexpr FloorRange kFourFoldTrapFloors{50, 99};
inline constexpr FloorRange kDeepFloors{94, 99};
inline constexpr int kFactor = 2;
inline constexpr int kDeepFactor = 3;

// --- Traps: the site's value on other floors and on the four-fold floors.
struct TrapSite {
    std::uint32_t offset;
    game::SiteFormat format;
    std::uint8_t otherFloors;
    std::uint8_t fourFoldFloors;
    std::uint8_t game;
};
constexpr TrapSite B(std::uint32_t offset, std::uint8_t other, std::uint8_t fourFold, std::uint8_t game) {
    return {offset, game::kU8, other, fourFold, game};
}
constexpr TrapSite W(std::uint32_t offset, std::uint8_t other, std::uint8_t fourFold, std::uint8_t game) {
    return {offset, game::kU16LE, other, fourFold, game};
}
// Twice the game's value on every floor.
constexpr TrapSite Twice(std::uint32_t offset, std::uint8_t game) {
    const auto twice = static_cast<std::uint8_t>(2 * game);
    return {offset, game::kU8, twice, twice, game};
}
inline constexpr TrapSite kTrapSites[] = {
    B(0x8AADD, 26, 52, 13),  B(0x8AC3A, 60, 120, 30), B(0x8CA63, 18, 36, 9),  B(0x8CB2D, 10, 20, 5),
    B(0x8CB46, 0, 0, 0),     B(0x8DC26, 18, 36, 9),   B(0x8E32E, 60, 120, 30), B(0x8B666, 6, 12, 3),
    B(0x8B66B, 4, 8, 2),     B(0x8C41E, 8, 16, 4),    B(0x8C423, 6, 12, 3),
    W(0x89AA0, 6, 12, 3),    W(0x89AA2, 10, 20, 5),   W(0x89AA4, 18, 36, 9),  W(0x89AA6, 26, 52, 13),
    W(0x89AA8, 60, 120, 30), W(0x89AAA, 10, 20, 5),   W(0x89AAC, 20, 40, 10), W(0x89AAE, 4, 8, 2),
    W(0x89AB0, 6, 12, 3),    W(0x89AB2, 14, 28, 7),
    Twice(0x8D66E, 7),       Twice(0x8BEFC, 5),       Twice(0x8BD4B, 10),     Twice(0x8BD5A, 20),
    Twice(0x8CEBD, 10),
};

// --- Item data: thrown items' strength at +32.
inline constexpr int kStrengthField = 32;
inline constexpr int kSealCapacityField = 33;
struct ThrownStrength {
    std::uint16_t kind;
    std::uint16_t strength;
    std::uint16_t game;
};
inline constexpr ThrownStrength kThrownStrengths[] = {
    {129, 10, 4}, {130, 18, 8}, {131, 22, 10}, {132, 22, 10}, {133, 18, 8}, {142, 14, 6},
};

// Weapons and shields: strength +32 (none where kept), then seal capacity +33.
enum class Strength : std::uint8_t { kWritten, kKept };
struct ArmsData {
    std::uint16_t kind;
    std::uint8_t strength;
    Strength written;
    std::uint8_t seals;
    std::uint8_t gameStrength;
    std::uint8_t gameSeals;
};
constexpr ArmsData A(std::uint16_t kind, std::uint8_t strength, std::uint8_t seals, std::uint8_t gameStrength,
                     std::uint8_t gameSeals) {
    return {kind, strength, Strength::kWritten, seals, gameStrength, gameSeals};
}
constexpr ArmsData KeptStrength(std::uint16_t kind, std::uint8_t seals, std::uint8_t gameStrength,
                                std::uint8_t gameSeals) {
    return {kind, gameStrength, Strength::kKept, seals, gameStrength, gameSeals};
}
inline constexpr ArmsData kArms[] = {
    A(1, 6, 6, 3, 3),     A(2, 10, 8, 5, 4),    A(3, 16, 10, 8, 5),   A(4, 30, 7, 15, 3),   A(5, 20, 12, 10, 6),
    A(6, 36, 12, 18, 6),  A(7, 8, 11, 4, 5),    A(8, 4, 11, 2, 5),    A(9, 16, 9, 8, 4),    A(10, 6, 7, 3, 3),
    A(11, 40, 16, 20, 8), A(12, 4, 9, 2, 4),    A(13, 12, 9, 6, 4),   A(14, 12, 11, 6, 5),  KeptStrength(16, 16, 99, 8),
    A(17, 6, 9, 3, 4),    A(18, 14, 9, 7, 4),   A(19, 70, 7, 35, 3),  A(20, 20, 15, 10, 7), A(21, 50, 15, 25, 7),
    A(22, 20, 16, 10, 8), A(23, 18, 15, 9, 7),  A(24, 12, 9, 6, 4),   A(25, 10, 13, 5, 6),  A(26, 10, 9, 5, 4),
    A(27, 4, 9, 2, 4),    A(28, 6, 11, 3, 5),   A(29, 4, 2, 2, 1),    A(30, 12, 7, 6, 3),   A(31, 10, 11, 5, 5),
    A(32, 8, 7, 4, 3),    A(34, 10, 9, 5, 4),   A(35, 6, 5, 3, 2),    A(36, 2, 7, 1, 3),    A(37, 16, 5, 8, 2),
    A(39, 24, 9, 12, 4),  A(40, 8, 5, 4, 2),    A(45, 4, 11, 2, 5),   A(46, 10, 10, 5, 5),  A(47, 4, 2, 2, 1),
    A(48, 18, 10, 9, 5),  A(49, 20, 7, 10, 3),  A(50, 32, 12, 16, 6), A(51, 10, 13, 5, 6),  A(52, 24, 10, 12, 5),
    A(53, 6, 11, 3, 5),   A(54, 4, 11, 2, 5),   A(55, 4, 14, 2, 7),   A(56, 24, 8, 12, 4),  A(57, 80, 7, 40, 3),
    A(58, 10, 11, 5, 5),  A(59, 8, 13, 4, 6),   A(61, 14, 11, 7, 5),  A(62, 2, 3, 1, 1),    A(63, 10, 9, 5, 4),
    A(64, 10, 11, 5, 5),  A(65, 12, 11, 6, 5),  A(66, 12, 11, 6, 5),  A(67, 8, 9, 4, 4),    A(68, 8, 11, 4, 5),
    A(69, 16, 7, 8, 3),   A(71, 10, 7, 5, 3),   A(72, 18, 16, 9, 9),  A(73, 60, 10, 30, 5), A(75, 10, 7, 5, 3),
};

// Effect operands of the ITEM module: signed bytes, written in two's complement.
struct EffectOperand {
    std::uint32_t offset;
    std::int8_t value;
    std::int8_t game;
};
inline constexpr EffectOperand kEffectOperands[] = {
    {0x7A63A, 30, 15},   {0x7A6F4, 40, 20},   {0x7A9D6, 50, 25},   {0x7A9DB, 4, 2},     {0x7AA5F, 127, 100},
    {0x7AA64, 8, 4},     {0x7B090, 20, 10},   {0x7B18B, -20, -10}, {0x7B4F1, -2, -1},   {0x7B4F9, -2, -1},
    {0x7B60D, 20, 10},   {0x7B605, -1, -1},   {0x7B6B1, 10, 5},    {0x7B764, 20, 10},   {0x7B88A, 10, 5},
    {0x7BB9F, 10, 5},    {0x7BCD7, 10, 5},    {0x7AD62, -2, -1},   {0x7B3AE, 2, 1},     {0x7AC20, 2, 1},
    {0x7ACC1, 6, 3},     {0x7AE03, -6, -3},   {0x7B964, 2, 1},     {0x76CD0, 30, 15},   {0x76DA7, 60, 30},
    {0x76E96, 40, 20},   {0x77B72, 20, 10},   {0x77CA8, 20, 10},   {0x77BDD, 20, 10},   {0x77D28, 20, 10},
    {0x77C2F, 40, 20},   {0x78247, 60, 30},   {0x7968E, 20, 10},   {0x7928D, 2, 1},     {0x7943B, 2, 1},
    {0x76BDA, 22, 11},   {0x76BDF, 60, 30},   {0x76AB3, 30, 15},   {0x76AB8, 40, 20},   {0x87627, 40, 20},
    {0x876ED, 20, 10},   {0x881D9, 40, 20},   {0x8824B, 20, 10},   {0x882A8, 20, 10},   {0x882E4, 100, 50},
    {0x883CC, 127, 100}, {0x883AB, 127, 100}, {0x886C9, 20, 10},   {0x886D4, 20, 10},   {0x886E9, 20, 10},
    {0x8784B, 20, 10},   {0x877FC, 10, 5},    {0x88999, 40, 20},   {0x87439, 40, 20},   {0x87492, 40, 20},
    {0x843F5, 34, 10},   {0x84514, 20, 10},
};

// --- Patch calls: a shared patch function with its values; a value marked Times is multiplied by the floor's
// factor (in floating point, truncated).
enum class Scaling : std::uint8_t { kFixed, kByFactor };
struct CallValue {
    constexpr CallValue(int v) : value(v) {}  // NOLINT(google-explicit-constructor): a plain value is fixed
    constexpr CallValue(int v, Scaling s) : value(v), scaling(s) {}
    int value;
    Scaling scaling = Scaling::kFixed;
};
constexpr CallValue Times(int value) { return {value, Scaling::kByFactor}; }

inline constexpr std::size_t kMostCallValues = 4;
struct PatchCall {
    void (*patch)(std::span<const int>);
    std::array<CallValue, kMostCallValues> values{0, 0, 0, 0};
};
template <auto Patch>
constexpr PatchCall Call(std::initializer_list<CallValue> values) {
    if (values.size() != game::PatchArityOf(Patch) || values.size() > PatchCall{}.values.size()) {
        throw "a patch call's values differ from its arguments";
    }
    PatchCall call{game::CallPatchWithValues<Patch>};
    std::size_t at = 0;
    for (const CallValue value : values) call.values[at++] = value;
    return call;
}
inline constexpr int kKeep = game::KeepValue;

// Item patches and the MAIN and BACKPACK script parameters of a floor start.
inline constexpr PatchCall kItemCalls[] = {
    Call<game::PatchItem7BA51>({20, kKeep}),
    Call<game::PatchItem7BE38>({20}),
    Call<game::PatchItem77DE0>({kKeep, kKeep, 100}),
    Call<game::PatchMainC9A8>({40}),
    Call<game::PatchScript5D5C>({200, 1000}),
    Call<game::PatchScript5DA0>({200, 1000}),
    Call<game::PatchScript5DE4>({200, 1000}),
    Call<game::PatchScript5E86>({200, 1000}),
    Call<game::PatchScript5ECB>({200, 1000}),
    Call<game::PatchScript5E28>({200, 1000}),
    Call<game::PatchScript5E43>({400, 1000}),
    Call<game::PatchScriptCD172>({5}),
    Call<game::PatchScript630A>({6}),
    Call<game::PatchScript5B23>({2}),
};

// Monster special attacks: the calls before the CHR bytes, the bytes, then the calls scaled by the floor.
struct ChrByte {
    std::uint32_t offset;
    std::uint8_t value;
    std::uint8_t game;
};
inline constexpr PatchCall kAttackCallsBeforeBytes[] = {
    Call<game::PatchChr23740>({2, 4, 8}),
    Call<game::PatchChr243B2>({-10, -20, -60, -10}),
    Call<game::PatchChr39299>({15, 10, 5}),
    Call<game::PatchChr4C0A0>({100}),
    Call<game::PatchChr39AD2>({20, 20, 20}),
};
inline constexpr ChrByte kAttackBytes[] = {
    {0x25045, 2, 1}, {0x25057, 4, 2}, {0x25069, 6, 3}, {0x25071, 6, 3}, {0x382E4, 2, 1},
    {0x382E9, 2, 1}, {0x38351, 2, 1}, {0x38363, 4, 2}, {0x3836B, 6, 3},
};
inline constexpr PatchCall kAttackCallsAfterBytes[] = {
    Call<game::PatchChr1F413>({Times(20), Times(30), Times(35)}),
    Call<game::PatchChr4C8B1>({Times(20), Times(30), Times(40)}),
    Call<game::PatchChr39061>({Times(10), Times(20), Times(30)}),
    Call<game::PatchChr26199>({Times(4), Times(6), Times(10)}),
    Call<game::PatchItem83021>({Times(20), 80}),
};

// --- Map: the dungeon state's eight count words from +350, 0xFFFF keeping the game's.
inline constexpr std::uint16_t kKeepWord = 0xFFFF;
inline constexpr std::uint16_t kSecondPair[] = {6, 5};
// The dungeon groups with rows of their own.
enum class MapGroup : std::uint8_t { kNone, kHakuja, kUraHakuja, kGinneko };
struct MapGroupRow {
    std::uint8_t type;
    MapGroup group;
};
inline constexpr MapGroupRow kMapGroups[] = {
    {game::kDungeonHakuja, MapGroup::kHakuja},       {game::kDungeonMumyouJigoku, MapGroup::kHakuja},
    {game::kDungeonUraHakuja, MapGroup::kUraHakuja}, {game::kDungeonFightIppatsu, MapGroup::kUraHakuja},
    {game::kDungeonGinneko, MapGroup::kGinneko},
};
constexpr MapGroup GroupOfType(std::uint8_t type) {
    for (const MapGroupRow& row : kMapGroups) {
        if (row.type == type) return row.group;
    }
    return MapGroup::kNone;
}
struct CountPair {
    std::uint16_t first;
    std::uint16_t second;
};
using PairBand = FloorBandOf<CountPair>;
// The third pair (+358, +360) by floor number.
inline constexpr PairBand kHakujaThirdPairs[] = {
    {{1, 1}, {6, 10}},    {{2, 2}, {8, 10}},    {{3, 3}, {10, 10}},   {{4, 9}, {12, 10}},
    {{10, 15}, {14, 10}}, {{16, 29}, {16, 10}}, {{30, 49}, {16, 18}}, {{50, 60}, {12, 14}},
    {{61, 82}, {15, 17}}, {{83, 93}, {20, 22}}, {{94, 99}, {30, 33}},
};
inline constexpr PairBand kUraHakujaThirdPairs[] = {
    {{1, 9}, {16, 10}},   {{10, 19}, {18, 10}}, {{20, 29}, {20, 10}}, {{30, 49}, {16, 18}},
    {{50, 60}, {12, 14}}, {{61, 82}, {15, 16}}, {{83, 93}, {20, 22}}, {{94, 99}, {30, 33}},
};
inline constexpr PairBand kGinnekoThirdPairs[] = {
    {{1, 3}, {12, 10}},   {{4, 15}, {16, 10}},  {{16, 29}, {20, 10}}, {{30, 49}, {18, 12}}, {{50, 50}, {14, 11}},
    {{51, 70}, {18, 9}},  {{71, 82}, {15, 16}}, {{83, 93}, {20, 22}}, {{94, 99}, {30, 33}},
};
// The fourth pair (+362, +364).
inline constexpr FloorRange kFourthPairFloors{81, 99};
struct GroupPairs {
    MapGroup group;
    std::span<const PairBand> third;
    CountPair fourth;
};
inline constexpr GroupPairs kGroupPairs[] = {
    {MapGroup::kHakuja, kHakujaThirdPairs, {16, 18}},
    {MapGroup::kUraHakuja, kUraHakujaThirdPairs, {20, 22}},
    {MapGroup::kGinneko, kGinnekoThirdPairs, {16, 10}},
};
// Section 4: words 0 and 12 of every row, the others kept.
struct SectionWord {
    std::size_t field;
    std::uint16_t value;
};
inline constexpr SectionWord kSection4Words[] = {{0, 13}, {12, 9}};
inline constexpr std::size_t kSection4RowWords = 17;

// --- Monster settings by floor number: PatchMain1000E (a, b) and PatchMainFF79 (v).
struct MonsterSetting {
    std::uint8_t a;
    std::uint8_t b;
    std::uint8_t v;
};
inline constexpr FloorBandOf<MonsterSetting> kMonsterSettings[] = {
    {{50, 82}, {30, 7, 37}},
    {{83, 93}, {20, 5, 50}},
    {{94, 99}, {10, 3, 75}},
};
inline constexpr MonsterSetting kGameMonsterSetting{40, 10, 25};

// --- Monster statuses: the entries multiplied, in order.
inline constexpr std::uint16_t kShopkeeperFirst = 166;
inline constexpr std::uint16_t kShopkeeperLast = 168;

// --- Object rules.
inline constexpr std::uint32_t kLastStartTurn = 1;
inline constexpr std::uint16_t kStartMaxHp = 30;
inline constexpr std::uint16_t kStartStrength = 16;

inline constexpr std::int32_t kPotRoomLeast = 4;
inline constexpr std::uint32_t kPotRoomRange = 5;
inline constexpr std::int32_t kThrownRedrawnLeast = 2;
inline constexpr std::int32_t kThrownRedrawnMost = 15;
inline constexpr std::int32_t kStaffChargesLeast = 4;
inline constexpr std::uint32_t kStaffChargesRange = 4;
// The staff that keeps the game's charges.
inline constexpr std::uint16_t kKeptStaff = 371;

// Bracelets cut below this durability, to (draw % 11 + 25) / 2 and (draw % 10 + 5) / 2.
inline constexpr std::uint16_t kCutBracelets[] = {89, 99, 103, 105, 106};
inline constexpr std::uint16_t kCutFrom = 25;
inline constexpr int kCutDurabilityLeast = 25;
inline constexpr std::uint32_t kCutDurabilityRange = 11;
inline constexpr int kCutAuxLeast = 5;
inline constexpr std::uint32_t kCutAuxRange = 10;
// Other new bracelets: (draw % 11) x 2 + 50 and (draw % 10) x 2 + 10.
inline constexpr int kNewDurabilityLeast = 50;
inline constexpr std::uint32_t kNewDurabilityRange = 11;
inline constexpr int kNewAuxLeast = 10;
inline constexpr std::uint32_t kNewAuxRange = 10;

// The weapon whose seal 10 goes on a new turn.
inline constexpr std::uint16_t kSealShedder = 19;
inline constexpr std::uint8_t kShedSeal = 10;
inline constexpr int kShedAtMost = 16;

// Monsters: families of the speed rule (bosses too), and the fast current floors.
inline constexpr std::uint16_t kSpeedFamilyFirst = 73;
inline constexpr std::uint16_t kSpeedFamilyLast = 132;
inline constexpr FloorRange kFastFloors{81, 99};
// The speed class on the fast floors, by the game's: 1 -> 2, 2 -> 4, 3 -> 4.
struct SpeedRaise {
    std::uint16_t from;
    std::uint16_t to;
};
inline constexpr SpeedRaise kSpeedRaises[] = {{1, 2}, {2, 4}, {3, 4}};
inline constexpr FloorRange kFlaggedFloors{94, 99};
inline constexpr std::uint8_t kDeepFlag = 0x20;

// --- Pop tables.
inline constexpr std::uint16_t kPotMonsterFamily = 123;
struct PotMonsterRows {
    MapGroup group;
    std::array<std::uint8_t, 3> removedLevels;
    std::span<const MonsterPopRow> added;
};
inline constexpr MonsterPopRow kHakujaPotMonsters[] = {{301, 5, 9, 5}};
inline constexpr MonsterPopRow kUraHakujaPotMonsters[] = {{301, 5, 9, 4}, {302, 12, 16, 4}, {303, 20, 24, 4}};
inline constexpr PotMonsterRows kPotMonsters[] = {
    {MapGroup::kHakuja, {1}, kHakujaPotMonsters},
    {MapGroup::kUraHakuja, {1, 2, 3}, kUraHakujaPotMonsters},
};

inline constexpr FloorRange kLateTrapFloors{50, hack::kLastFloorOfAll};
inline constexpr std::uint16_t kLateTrapsRemoved[] = {30, 31};
inline constexpr TrapRow kLateTraps[] = {{31, 50, hack::kLastFloorOfAll, 20}};

namespace ip = item_pop_rows;
inline constexpr ItemPopRow kItemPopEdits[] = {
    ip::PopPercent<50>(kAllItemTables, 37),
    ip::ChangePopNumber(kAllItemTables, 10, PopNumPlus<15>),
    ip::ChangePopNumber(kAllItemTables, 45, PopNumPlus<15>),
    ip::PopPercent<50>(kAllItemTables, 197),
    ip::AddOnAllFloors(7, 218, 5),
    ip::AddOnAllFloors(15, 218, 5),
    ip::AddOnAllFloors(18, 218, 5),
    ip::PopNumber<22>(kFloorItemTables, 219),
};

// The starting technique book.
inline constexpr std::uint16_t kStartingBook = 313;

}  // namespace hacks::baika_rows
