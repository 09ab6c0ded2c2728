/*
 * Registers the custom items and traps of the Shinsou MPI variants and answers the floor grades
 * their rules read. Init turns the variant's virtual flags into one list bit, walks two constant
 * tables and builds an object for each row that carries the bit. The grade getters go from the
 * variant to a set of grades and from the current floor to one of three values. Hard adds fake
 * stairs with a drawn look and a trap that rewrites its texts on new turns. The floor is read from
 * the snapshot at each use and is not cached here, so answers follow it without a reset.
 */
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"

#include <array>
#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_kairo.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_shield.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace {

namespace smpi {

using Normal = VeyraHackShinsouMPI;
using Easy = VeyraHackShinsouMPIEasy;
using Hard = VeyraHackShinsouMPIHard;

std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// A grade by floor number in three bands: up to firstEnd, up to secondEnd,
// beyond (floor 0 is in the first).
struct FloorGrade {
    // Has to stay below secondEnd, or the middle value is never reached.
    std::uint16_t firstEnd;
    std::uint16_t secondEnd;
    std::array<std::uint8_t, 3> values;

    // With {66, 93, {20, 30, 50}}, floor 66 gives 20, floors 67 and 93 give 30, and floor 94 gives
    // 50.
    constexpr std::uint8_t At(std::uint16_t floor) const {
        if (floor <= firstEnd) return values[0];
        return floor <= secondEnd ? values[1] : values[2];
    }
};
constexpr FloorGrade kNormalItemGrade{66, 93, {20, 20, 30}};
constexpr FloorGrade kEasyItemGrade{66, 93, {20, 20, 20}};
constexpr FloorGrade kHardItemGrade{66, 93, {20, 30, 50}};
// The first monster grade steps up after floors 33 and 66, the second after 66 and 93, so Hard on
// floor 50 has 30 for one and 10 for the other.
constexpr FloorGrade kNormalMonsterGrade{33, 66, {10, 20, 30}};
constexpr FloorGrade kHardMonsterGrade{33, 66, {15, 30, 50}};
constexpr FloorGrade kNormalMonsterGrade2{66, 93, {10, 20, 30}};
constexpr FloorGrade kEasyMonsterGrade2{66, 93, {10, 15, 20}};
constexpr FloorGrade kHardMonsterGrade2{66, 93, {10, 30, 50}};

// The three grades of a variant; Easy's monster grade is Normal's.
struct VariantGrades {
    // The members share one type, so grades given in the wrong order still compile; the constants
    // below rely on item, monster, monster2.
    FloorGrade item;
    FloorGrade monster;
    FloorGrade monster2;
};
constexpr VariantGrades kNormalGrades{kNormalItemGrade, kNormalMonsterGrade, kNormalMonsterGrade2};
constexpr VariantGrades kEasyGrades{kEasyItemGrade, kNormalMonsterGrade, kEasyMonsterGrade2};
constexpr VariantGrades kHardGrades{kHardItemGrade, kHardMonsterGrade, kHardMonsterGrade2};

// The reference is to a constant of this namespace and stays valid after the call. 106F has no
// grades of its own and shares Hard's.
constexpr const VariantGrades& GradesOf(shinsou_mpi::SmpiVariant variant) {
    switch (variant) {
    case shinsou_mpi::SmpiVariant::kEasy: return kEasyGrades;
    case shinsou_mpi::SmpiVariant::kHard:
    case shinsou_mpi::SmpiVariant::k106F: return kHardGrades;
    case shinsou_mpi::SmpiVariant::kNormal: break;
    }
    return kNormalGrades;
}

// ---- The registrations ----

// Which variants' lists a row belongs to.
enum ListBit : std::uint8_t { kNormalList = 1, kEasyList = 2, kHardList = 4 };
constexpr std::uint8_t kEveryList = kNormalList | kEasyList | kHardList;
constexpr std::uint8_t kNormalAndHard = kNormalList | kHardList;

// 106F inherits IsHard from Hard and so takes kHardList; it has no bit of its own.
std::uint8_t ListOf(const Normal& hack) {
    if (hack.IsEasy()) return kEasyList;
    return hack.IsHard() ? kHardList : kNormalList;
}

constexpr std::uint16_t kDamageStaffRoutine = 4076;
constexpr std::uint16_t kDamageStaffDamage = 100;
// Kind 358 changes its item here. One row ends at 66 and the next begins at 67, both derived from
// this number, so no floor is left out or held twice.
constexpr std::int32_t kHardStaffSwitchFloor = 67;
constexpr std::int32_t kHardTrapSwitchFloor = 51;
constexpr std::uint16_t kBearTrapKind = 10;
constexpr std::uint16_t kFakeStairsKind = 24;
constexpr std::uint8_t kBearTrapValue = 5;
constexpr std::uint8_t kSealTrapScriptByte = 255;

using ItemFactory = std::unique_ptr<items::OriginalItem> (*)();
// One instantiation per item type gives a plain function pointer, which a constexpr row can hold.
// Each call makes a new object that the caller owns.
template <typename Item>
std::unique_ptr<items::OriginalItem> Make() {
    return std::make_unique<Item>();
}
std::unique_ptr<items::OriginalItem> MakeDamageStaff() { return DamageStaff(kDamageStaffRoutine, kDamageStaffDamage); }

struct ItemRow {
    ItemFactory make;
    std::uint16_t kind;
    std::uint8_t lists;
    std::int32_t firstFloor = 1;
    std::int32_t lastFloor = hack::kToLastFloor;
};
// A kind may stand in several rows as long as no variant meets two of them on one floor. Kinds 15
// and 18 appear twice because Easy gives them other weapons than Normal and Hard do; Hard's two
// rows for 358 split the floors.
constexpr ItemRow kItemRows[] = {
    {Make<items::OriginalItemWeaponOtotospear2>, 18, kNormalAndHard},
    {Make<items::OriginalItemWeaponOtotospear2>, 15, kEasyList},
    {Make<items::OriginalItemWeaponGiga_head>, 38, kEveryList},
    {Make<items::OriginalItemWeaponMegataurosu>, 43, kEveryList},
    {Make<items::OriginalItemWeaponGod_fire>, 16, kEveryList},
    {Make<items::OriginalItemWeaponGin2>, 42, kEveryList},
    {Make<items::OriginalItemWeaponNemuri>, 15, kNormalAndHard},
    {Make<Easy::OriginalItemWeaponSuijaku_smpie>, 18, kEasyList},
    {Make<items::OriginalItemShieldGin2>, 77, kEveryList},
    {Make<Easy::OriginalItemShieldSmpi_gurakan>, 78, kEasyList},
    {Make<items::OriginalItemRingBakufuu_yoke>, 112, kEveryList},
    {Make<items::OriginalItemRingHonoo_yoke>, 114, kEveryList},
    {Make<items::OriginalItemRingShirushi>, 111, kEveryList},
    {Make<items::OriginalItemRingKaifuku>, 113, kEveryList},
    {Make<items::OriginalItemRingBakuen_yoke>, 124, kEveryList},
    {Make<items::OriginalItemStaffMahou>, 375, kEveryList},
    {Make<items::OriginalItemStaffKiguni>, 378, kEveryList},
    {Make<items::OriginalItemStaffYarisugo2>, 379, kEveryList},
    {Make<items::OriginalItemStaffMemawashi>, 380, kEveryList},
    {Make<items::OriginalItemStaffFukoutane>, 381, kEveryList},
    {Make<items::OriginalItemStaffSuimin>, 382, kEveryList},
    {Make<items::OriginalItemStaffKiguni>, 385, kEveryList},
    {MakeDamageStaff, 383, kEveryList},
    {Make<items::OriginalItemStaffNormalIchishino>, 358, kHardList, 1, kHardStaffSwitchFloor - 1},
    {Make<items::OriginalItemStaffTakatobi>, 358, kHardList, kHardStaffSwitchFloor},
    {Make<items::OriginalItemTsuboNormal>, 403, kEveryList},
    {Make<items::OriginalItemTsuboKayaku>, 405, kEveryList},
    {Make<items::OriginalItemOnigiriKatsuo>, 146, kEveryList},
};

using TrapFactory = std::unique_ptr<hack::OriginalTrap> (*)(Normal&);
std::unique_ptr<hack::OriginalTrap> MakeBearTrap(Normal&) {
    auto trap = std::make_unique<items::OriginalTrapNormalTorabasami>();
    trap->trapDataValue = kBearTrapValue;
    return trap;
}
// Starts with the bear trap's data value; after that, OnTick decides on each new turn which texts
// are written.
std::unique_ptr<hack::OriginalTrap> MakeSealTrap(Normal&) {
    auto trap = std::make_unique<Hard::OriginalTrapFuuinbasami_l>();
    trap->trapDataValue = kBearTrapValue;
    trap->parameter = kSealTrapScriptByte;
    return trap;
}
std::unique_ptr<hack::OriginalTrap> MakePlainFakeStairs(Normal&) { return MakeFakeStairs({}); }
// Only Hard's list holds this row, so the hack is Hard.
std::unique_ptr<hack::OriginalTrap> MakeHardFakeStairs(Normal& hack) {
    // The cast has no run-time check, so this row must stay off the Normal and Easy lists. 106F
    // derives from Hard, so the cast holds for it too.
    return static_cast<Hard&>(hack).CreateOriginalTrapNiseKaidan();
}

struct TrapRow {
    TrapFactory make;
    std::uint16_t kind;
    std::uint8_t lists;
    std::int32_t firstFloor = 1;
    std::int32_t lastFloor = hack::kToLastFloor;
};
constexpr TrapRow kTrapRows[] = {
    {MakeBearTrap, kBearTrapKind, kHardList, 1, kHardTrapSwitchFloor - 1},
    {MakeSealTrap, kBearTrapKind, kHardList, kHardTrapSwitchFloor},
    {MakePlainFakeStairs, kFakeStairsKind, kNormalList | kEasyList},
    {MakeHardFakeStairs, kFakeStairsKind, kHardList},
};

// ---- Hard's fake stairs and seal trap ----

constexpr std::uint16_t kLastFloorWithoutLook = 93;
constexpr std::array<std::uint16_t, 10> kFakeStairsLooks{30, 31, 29, 19, 21, 4, 23, 27, 38, 20};

// The same boundary as kLastFloorWithoutLook, held as the first deep floor; move both to keep the
// two traps in step.
constexpr std::uint16_t kDeepFloor = 94;
// Low byte of the hero's counter at +400.
constexpr std::size_t kSealTurnCounterByte = 0;
struct BearTrapDraw {
    std::uint32_t spread;
    std::uint8_t base;
};
// The spread is an exclusive bound: 10 plus 0 to 10 gives 10 to 20.
constexpr BearTrapDraw kBearTrapDraw{11, 10};
// 30 plus 0 to 20 gives 30 to 50.
constexpr BearTrapDraw kDeepBearTrapDraw{21, 30};
// The sum is narrowed to a byte, so base + spread - 1 must not pass 255.
std::uint8_t DrawBearTrapValue(BearTrapDraw draw) {
    return static_cast<std::uint8_t>(draw.base + game::GetRandomBelow(draw.spread));
}

// ---- The nested items ----

constexpr items::WeaponDefinition kGurakan{
    .sealCapacity = 6,
    .weaponClass = items::kUnset,
    .word354 = items::WordOfKind(72),
    .word356 = items::kUnset,
    .word358 = items::kUnset,
    .ownSeal = 77,
    .baseStrength = 5,
    .flags = 36,
    .buyPrice = 15000,
    .sellPrice = 7500,
    .priceStep = items::kWeaponPriceStep,
    .sealRule = {},
    .name = "グランドカウンター",
    .reading = "ぐらんどかうんたー",
    .description = "敵から受けたダメージを相手にはね返す。\n合成不可",
};
constexpr items::WeaponDefinition kSuijaku{
    .sealCapacity = 0,
    .weaponClass = 3,
    .word354 = items::WordOfKind(36),
    .word356 = items::WordOfKind(36),
    .word358 = 0,
    .ownSeal = 34,
    .baseStrength = 1,
    .flags = 32,
    .buyPrice = 6000,
    .sellPrice = 100,
    .priceStep = items::kWeaponPriceStep,
    .sealRule = {},
    .name = "衰弱の枝",
    .reading = "すいじゃくのえだ",
    .description = "かなり恐ろしい武器である。\n合成不可",
};

}  // namespace smpi

}  // namespace

// ---- VeyraHackShinsouMPI ----

int VeyraHackShinsouMPI::Init() {
    const std::uint8_t list = smpi::ListOf(*this);
    for (const smpi::ItemRow& row : smpi::kItemRows) {
        if ((row.lists & list) != 0) AddOriginalItem(row.make(), row.kind, row.firstFloor, row.lastFloor);
    }
    for (const smpi::TrapRow& row : smpi::kTrapRows) {
        // The factory runs only after the list test, so rows of other variants build nothing and
        // MakeHardFakeStairs gets a Hard hack.
        if ((row.lists & list) != 0) AddOriginalTrap(row.make(*this), row.kind, row.firstFloor, row.lastFloor);
    }
    return 0;
}

bool VeyraHackShinsouMPI::IsHard() const { return false; }
bool VeyraHackShinsouMPI::IsEasy() const { return false; }

shinsou_mpi::SmpiVariant VeyraHackShinsouMPI::Variant() const {
    if (IsEasy()) return shinsou_mpi::SmpiVariant::kEasy;
    return IsHard() ? shinsou_mpi::SmpiVariant::kHard : shinsou_mpi::SmpiVariant::kNormal;
}
// Needed because IsHard alone would lead to kHard; a value of its own lets a table hold rows for
// 106F only, as the floor-start texts do.
shinsou_mpi::SmpiVariant VeyraHackSMPIH106F::Variant() const { return shinsou_mpi::SmpiVariant::k106F; }
// Variant() is virtual, so derived hacks get their own grades through this body: on floor 70,
// Normal gives 20 and Hard 30.
std::uint8_t VeyraHackShinsouMPI::GetItemFloorValue() const {
    return smpi::GradesOf(Variant()).item.At(smpi::FloorNumber());
}
std::uint8_t VeyraHackShinsouMPI::GetMonsterFloorValue() const {
    return smpi::GradesOf(Variant()).monster.At(smpi::FloorNumber());
}
std::uint8_t VeyraHackShinsouMPI::GetMonsterFloorValue2() const {
    return smpi::GradesOf(Variant()).monster2.At(smpi::FloorNumber());
}

// ---- VeyraHackShinsouMPIEasy ----

bool VeyraHackShinsouMPIEasy::IsEasy() const { return true; }

void VeyraHackShinsouMPIEasy::OriginalItemShieldSmpi_gurakan::SetItemInfo() {
    items::ApplyWeaponDefinition(*this, smpi::kGurakan);
}
void VeyraHackShinsouMPIEasy::OriginalItemWeaponSuijaku_smpie::SetItemInfo() {
    items::ApplyWeaponDefinition(*this, smpi::kSuijaku);
}

// ---- VeyraHackShinsouMPIHard ----

bool VeyraHackShinsouMPIHard::IsHard() const { return true; }

// The function captures nothing, so it can be kept beyond this call. It reads the floor and draws
// each time it is called, not when the trap is registered.
std::unique_ptr<items::OriginalTrapNiseKaidan> VeyraHackShinsouMPIHard::CreateOriginalTrapNiseKaidan() {
    return MakeFakeStairs([]() -> std::uint16_t {
        const std::uint16_t floor = smpi::FloorNumber();
        // 0 stands for no look. Floor 0 is outside the test and draws like the floors from 94.
        if (floor >= 1 && floor <= smpi::kLastFloorWithoutLook) return 0;
        return smpi::kFakeStairsLooks[game::GetRandomBelow(smpi::kFakeStairsLooks.size())];
    });
}

void VeyraHackShinsouMPIHard::OriginalTrapFuuinbasami_l::OnTick(std::uint16_t) {
    // Ticks within one turn leave the texts alone, so a drawn value lasts until the turn counter
    // changes.
    if (!hack::TurnCounterChanged()) return;
    if (game::TheGameSnapshot().hero.statusCounters[smpi::kSealTurnCounterByte] == 0) {
        WriteFuuinbasamiTexts();
        return;
    }
    // Drawn on every floor and replaced on deep ones, so a deep floor takes two random numbers per
    // turn.
    std::uint8_t value = smpi::DrawBearTrapValue(smpi::kBearTrapDraw);
    const std::uint16_t floor = smpi::FloorNumber();
    if (floor >= smpi::kDeepFloor && floor <= hack::kToLastFloor) {
        value = smpi::DrawBearTrapValue(smpi::kDeepBearTrapDraw);
    }
    WriteTorabasamiTexts(value);
}

}  // namespace hacks
