#pragma once

// The DatteOnnnanokoDamon hack's tables: hero caps, item and held-item rules,
// floor-start patches, monster statuses and pop rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/patches/patch_family.h"
#include "game/records/chara_record.h"
#include "game/records/record_field.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks::datte_onnnanoko_damon_rows {

// --- Custom staffs.
inline constexpr std::uint16_t kMisfortuneStaff = 381;
inline constexpr std::uint16_t kDamageStaff = 383;
inline constexpr std::uint16_t kDamageStaffRoutine = 4076;
inline constexpr std::uint16_t kDamageStaffDamage = 150;

// --- Hero: the maximum to the cap, then the value.
struct HeroCap {
    game::ObjField<std::uint16_t> value;
    game::ObjField<std::uint16_t> maximum;
    std::uint16_t cap;
};
using game::CharaRecord;
inline constexpr std::uint16_t kStrengthCap = 0;
inline constexpr HeroCap kHeroCaps[] = {
    {CharaRecord::kStrength, CharaRecord::kMaxStrength, kStrengthCap},
    {CharaRecord::kHp, CharaRecord::kMaxHp, 500},
    {CharaRecord::kFullness, CharaRecord::kMaxFullness, 70},
};

// --- Items.
// A shield kind's seal capacity when found and its base strength on every new
// turn; the starting one (of the starting capacity) has its own strength.
struct ShieldRow {
    std::uint16_t kind;
    std::uint8_t foundCapacity;
    std::uint16_t strength;
    std::uint8_t startingCapacity = 0;
    std::uint16_t startingStrength = 0;
};
inline constexpr std::uint16_t kStartingShield = 55;
inline constexpr std::uint8_t kStartingShieldCapacity = 3;
inline constexpr ShieldRow kShields[] = {
    {45, 6, 7},
    {kStartingShield, 10, 3, kStartingShieldCapacity, 5},
    {71, 4, 12},
};
// Every other shield is marked and identified; every shield's number at most this.
inline constexpr std::int32_t kShieldNumberCap = 60;
// A new shield's number rises by this.
inline constexpr std::int32_t kNewShieldNumberRise = 1;

// What a new or changed item of a kind gets.
enum class NewItemRule : std::uint8_t {
    kDurabilityDraw,  // least + a draw below range
    kIdentify,
    kNumberRise,      // number + least
    kNumberDraw,      // least + a draw below range
};
struct NewItemRow {
    std::uint16_t kind;
    NewItemRule rule;
    std::int32_t least = 0;
    std::uint32_t range = 0;
};
inline constexpr std::uint16_t kDrawnDurabilityBracelet = 100;
inline constexpr std::uint16_t kDurabilityLeast = 50;
inline constexpr std::uint32_t kDurabilityRange = 20;
inline constexpr std::uint16_t kStorePot = 399;
inline constexpr NewItemRow kNewItems[] = {
    {kDrawnDurabilityBracelet, NewItemRule::kDurabilityDraw, kDurabilityLeast, kDurabilityRange},
    {181, NewItemRule::kIdentify},
    {359, NewItemRule::kNumberRise, 3},
    {366, NewItemRule::kNumberRise, 3},
    {kStorePot, NewItemRule::kNumberDraw, 3, 3},
};
// New-turn rules.
inline constexpr std::uint16_t kSilverArrow = 131;
inline constexpr std::int32_t kSilverArrowMost = 1;
inline constexpr std::uint16_t kRiceBall = 150;
inline constexpr std::uint8_t kRiceBallLook = 19;
inline constexpr std::int32_t kStorePotTotal = 5;

// --- Monsters that hold an item, drawn again once they levelled: each step
// draws below `odds` and gives its item on 0; the last step gives its item
// without a draw.
struct HeldDraw {
    std::uint32_t odds;
    std::uint16_t kind;
    std::int32_t number;
    // A further draw below this adds to the number.
    std::uint32_t numberRange = 0;
};
constexpr HeldDraw Drawn(std::uint32_t odds, std::uint16_t kind, std::int32_t number, std::uint32_t range = 0) {
    return {odds, kind, number, range};
}
constexpr HeldDraw Otherwise(std::uint16_t kind, std::int32_t number) { return {0, kind, number}; }
// The lightning staff of 6 + R(5) charges.
constexpr HeldDraw LightningStaff(std::uint32_t odds) { return Drawn(odds, 366, 6, 5); }
struct HeldItemRow {
    std::uint16_t monsterId;
    std::array<HeldDraw, 4> draws;
};
inline constexpr HeldItemRow kHeldItems[] = {
    {196, {LightningStaff(4), Drawn(3, 220, 0), Otherwise(129, 20)}},
    {197, {LightningStaff(4), Drawn(3, 220, 0), Otherwise(129, 30)}},
    {198, {LightningStaff(3), Drawn(2, 145, 10), Otherwise(129, 20)}},
    {199, {LightningStaff(5), Drawn(4, 365, 3, 5), Drawn(3, 145, 15), Otherwise(129, 30)}},
};
// Every row ends in an item given without a draw.
constexpr bool EveryRowEndsOtherwise() {
    for (const HeldItemRow& row : kHeldItems) {
        bool ended = false;
        for (const HeldDraw& draw : row.draws) ended = ended || (draw.odds == 0 && draw.kind != 0);
        if (!ended) return false;
    }
    return true;
}
static_assert(EveryRowEndsOtherwise());

// --- Floor-start item values: byte runs over the game's.
inline constexpr game::FixedBytesSite kItemValueRuns[] = {
    {game::DataOffset{0x8689F}, {50}},
    {game::DataOffset{0x868A1}, {3}},
    {game::DataOffset{0x86866}, {25}},
    {game::DataOffset{0x86868}, {2}},
    {game::DataOffset{0x829B2}, {50}},
    {game::DataOffset{0x7BE4C}, {0x1F, 0xB0, 0x03, 0x00, 0x32, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
    {game::DataOffset{0x7BE5A}, {0x1F, 0xB0, 0x03, 0x00, 0x19, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
    {game::DataOffset{0x7BF2C}, {0x1F, 0xB0, 0x03, 0x00, 0x64, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
    {game::DataOffset{0x7BF3B}, {0x1F, 0xB0, 0x03, 0x00, 0x32, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
    {game::DataOffset{0x7BF51}, {0x1F, 0xB0, 0x03, 0x00, 0x32, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
    {game::DataOffset{0x7BF5F}, {0x1F, 0xB0, 0x03, 0x00, 0x19, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
    {game::DataOffset{0x7BE34}, {0x1F, 0xB0, 0x03, 0x00, 0x32}},
    {game::DataOffset{0x7BE3C}, {0x1F, 0xB0, 0x03, 0x00, 0x19}},
    {game::DataOffset{0x7BEF2}, {0x1F, 0xB0, 0x03, 0x01, 0x00, 0x64}},
    {game::DataOffset{0x7BEFB}, {0x1F, 0xB0, 0x03, 0x00, 0x32}},
    {game::DataOffset{0x7BF0B}, {0x1F, 0xB0, 0x03, 0x01, 0x00, 0x64}},
    {game::DataOffset{0x7BF14}, {0x1F, 0xB0, 0x03, 0x00, 0x32}},
    {game::DataOffset{0x76BDA}, {5}},
    {game::DataOffset{0x76BDF}, {8}},
    {game::DataOffset{0x76AB3}, {11}},
    {game::DataOffset{0x76AB8}, {15}},
    {game::DataOffset{0x82CC1}, {5}},
    {game::DataOffset{0x82A6A}, {0x00, 0x05}},
};
inline constexpr int kItem83021First = 20;
inline constexpr int kItem83021Second = 10;
inline constexpr int kCampSwapPromptOn = 1;

// --- Map values.
inline constexpr std::uint16_t kFirstFloor = 1;
// The second count pair's first word on the first floor; the other words kept.
inline constexpr std::size_t kCountWords = 8;
inline constexpr std::size_t kSecondPairFirstWord = 2;
inline constexpr std::uint16_t kFirstFloorPairWord = 6;
// Section 1: no weapons, the other categories kept.
inline constexpr std::uint16_t kKeep = game::kKeepRowWord;
inline constexpr std::array<std::uint16_t, game::kItemCategoryCount> kCategoryWeights{
    0, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep};
// Section 5: field 1 of every row becomes 0.
inline constexpr std::uint16_t kSection5RowWidth = 24;
inline constexpr std::uint16_t kSection5Fields[] = {kKeep, 0};
// Floor numbers 1 and 2 take 0, the others 1.
inline constexpr std::uint16_t kQuietLastFloor = 2;
inline constexpr std::uint16_t kQuietFloorByte = 0;
inline constexpr std::uint16_t kFloorByte = 1;

// --- Monster statuses.
inline constexpr std::uint16_t kStatusCap = 0x7FFF;
inline constexpr std::uint16_t kHpDivisor = 4;
inline constexpr std::uint16_t kLeastHp = 4;
inline constexpr std::uint16_t kMostHp = 50;
inline constexpr std::uint16_t kDefence = 999;
inline constexpr double kExpFactor = 2;
inline constexpr double kEnemyAttackFactor = 1.3;

// What an enemy id's status gets beside the shared changes.
enum class StatusRule : std::uint8_t { kMaxHp, kDrop, kRoutine16, kByte29 };
struct StatusRow {
    std::uint16_t monsterId;
    StatusRule rule;
    std::uint16_t value;
    std::uint8_t rate = 0;
};
inline constexpr std::uint16_t kThunderStaff = 366;
inline constexpr StatusRow kStatusRows[] = {
    {200, StatusRule::kMaxHp, 1},
    {201, StatusRule::kMaxHp, 2},
    {240, StatusRule::kMaxHp, 2},
    {202, StatusRule::kMaxHp, 3},
    {196, StatusRule::kDrop, kThunderStaff, 23},
    {197, StatusRule::kDrop, kThunderStaff, 63},
    {198, StatusRule::kDrop, kThunderStaff, 95},
    {199, StatusRule::kDrop, kThunderStaff, 159},
    {268, StatusRule::kRoutine16, 3402},
    {269, StatusRule::kRoutine16, 3475},
    {270, StatusRule::kRoutine16, 3495},
    {271, StatusRule::kRoutine16, 3452},
    {298, StatusRule::kByte29, 0},
    {299, StatusRule::kByte29, 2},
    {300, StatusRule::kByte29, 2},
};
// Levels 1-99 of these families after the enemy ids; a level-1 HP of 0 is
// the quartered one.
struct FamilyRow {
    std::uint16_t family;
    double attackFactor;
    std::uint16_t levelOneHp = 0;
};
inline constexpr std::uint16_t kLastLevel = 99;
inline constexpr FamilyRow kFamilies[] = {{91, 1.3}, {94, 1.4, 3}, {95, 1.4}};

// --- Attacks.
// The rice-ball attack gives kind 147.
inline constexpr game::FixedBytesSite kRiceBallKind[] = {{game::DataOffset{0x2189B}, {0x00, 0x93}}};
inline constexpr std::uint32_t kRiceBallTextAt = 0x21865;
inline constexpr std::uint32_t kRiceBallTextLength = 33;
inline constexpr int kThrownKind = 129;
inline constexpr std::array<int, 4> kChr243B2{-3, -5, -15, -3};
// The lick routines: their message, conditions and the one effect row's
// id; each routine's value.
inline constexpr std::uint16_t kLickEffect = 1990;
inline constexpr std::array<std::uint32_t, 3> kLickConditions{0x1000006B, 0x20000042, 0x2000005F};
struct LickRoutine {
    std::uint16_t routine;
    std::uint16_t value;
};
inline constexpr LickRoutine kLickRoutines[] = {
    {3402, static_cast<std::uint16_t>(-2)},
    {3475, static_cast<std::uint16_t>(-3)},
    {3495, static_cast<std::uint16_t>(-5)},
    {3452, static_cast<std::uint16_t>(-7)},
};

// --- New turns: the seals acting as if more were equipped.
struct SealBonus {
    std::uint8_t seal;
    int extra;
};
inline constexpr SealBonus kSealBonuses[] = {{83, 1}, {51, 2}};
// The staff-using monster's kinds by level; the first site keeps the game's.
inline constexpr std::array<int, 2> kLevel2Staffs{354, 361};
inline constexpr std::array<int, 3> kLevel3Staffs{381, 360, 383};

// --- Monster pop rows: a step replaces the type's rows, or adds to them.
enum class PopStep : std::uint8_t { kReplace, kAdd };
struct FloorPop {
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    std::uint8_t weight;
};
struct MonsterPopStep {
    std::uint16_t monsterId;
    PopStep step;
    std::array<FloorPop, 7> rows;
};
inline constexpr MonsterPopStep kMonsterPops[] = {
    {188, PopStep::kReplace,
     {{{25, 29, 1}, {30, 30, 5}, {36, 37, 1}, {38, 38, 5}, {56, 60, 10}, {61, 62, 5}, {63, 65, 10}}}},
    {209, PopStep::kReplace, {{{3, 99, 1}}}},
    {298, PopStep::kReplace, {{{3, 4, 10}}}},
    {301, PopStep::kReplace, {{{6, 9, 6}}}},
    {302, PopStep::kReplace, {{{12, 16, 4}}}},
    {303, PopStep::kReplace, {{{20, 24, 4}}}},
    {198, PopStep::kAdd, {{{17, 18, 5}}}},
    {199, PopStep::kAdd, {{{53, 55, 5}}}},
};
inline constexpr std::uint16_t kRemovedTrap = 26;

// --- Item pop edits, on the dungeon's own rows.
namespace ip = item_pop_rows;
inline constexpr ItemPopRow Gone(std::uint16_t kind) { return ip::Remove(kAllItemTables, kind); }
template <std::int32_t P>
constexpr ItemPopRow Percent(std::uint16_t kind) {
    return ip::PopPercent<P>(kAllItemTables, kind);
}
inline constexpr std::uint16_t kAddedStaff = 374;
inline constexpr std::uint16_t kAddedStaffPop = 20;
inline constexpr ItemPopRow kItemPopEdits[] = {
    Gone(1), Gone(2), Gone(3), Gone(4), Gone(5), Gone(6), Gone(7), Gone(8), Gone(10), Gone(12), Gone(13),
    Gone(14), Gone(17), Gone(18), Gone(19), Gone(20), Gone(22), Gone(24), Gone(25), Gone(26), Gone(27), Gone(28),
    Gone(29), Gone(31), Gone(32), Gone(34), Gone(35), Gone(36), Gone(37), Gone(39), Gone(40), Gone(47),
    Percent<80>(45), Percent<70>(55), Percent<150>(71),
    Gone(96), Gone(84), Gone(85), Gone(87), Percent<150>(100),
    Gone(130), Gone(131), Gone(132), Gone(133), Gone(142), Gone(164), Gone(165), Gone(172), Gone(179),
    Percent<130>(158), Percent<130>(181), Percent<130>(166), Percent<50>(173), Percent<140>(163),
    Gone(149), Gone(203), Gone(222),
    Percent<50>(221), Percent<50>(217), Percent<50>(223), Percent<50>(204), Percent<50>(197),
    Percent<140>(219), Percent<140>(220), Percent<150>(192), Percent<150>(195), Percent<120>(196), Percent<120>(199),
    Gone(373), Percent<160>(365), Percent<50>(357), Percent<50>(360), Percent<50>(372), Percent<150>(359),
    Percent<160>(366),
    ip::AddOnAllFloors(9, kAddedStaff, kAddedStaffPop),
    ip::AddOnAllFloors(15, kAddedStaff, kAddedStaffPop),
    ip::AddOnAllFloors(25, kAddedStaff, kAddedStaffPop),
    Percent<50>(398), Percent<140>(393), Percent<130>(397), ip::PopNumber<10>(kAllItemTables, 390),
    ip::ChangeKind(kAllItemTables, 390, 567),
};

}  // namespace hacks::datte_onnnanoko_damon_rows
