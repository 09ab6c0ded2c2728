/*
 * Registers a fixed table of items, plus one trap that acts as fake stairs, on whichever of three
 * hacks is starting. Each hack's Init hands itself and its own class value to
 * RegisterExtremeItems, which walks the table in order and keeps the rows whose bit mask names
 * that class. A row holds a factory rather than an object, so each registration builds a fresh
 * item and passes its ownership to the hack. The cheering staff differs from the other items in
 * needing a routine number and a tick callback, which its own creator function supplies.
 */
#include "hacks/monster/monsterplus/extreme_custom_items.h"

#include <array>
#include <cstdint>

#include "game/util/random.h"
#include "game/records/data_array.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_shield.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"

namespace hacks::extreme {

namespace {

constexpr std::array<std::uint16_t, 4> kExtremeFakeStairsKinds{31, 21, 29, 38};
// The kind the trap is registered under, separate from the four kinds above that it can act as.
constexpr std::uint16_t kExtremeFakeStairsTrapKind = 24;

constexpr std::uint16_t kExtremeOuenRoutine = 4063;
constexpr std::uint16_t kExtremeOuenValue = 100;
constexpr std::array<std::uint8_t, 3> kExtremeOuenNumbers{80, 172, 66};

// The hacks that register a row.
using ExtremeHacks = std::uint8_t;
// Turns a class value into a one-bit mask, so an enumerator of value 2 gives 4. The result is cut
// to eight bits, so an enumerator of 8 or more would give an empty mask and match no row.
constexpr ExtremeHacks Bit(ExtremeClass which) { return static_cast<ExtremeHacks>(1u << static_cast<unsigned>(which)); }
constexpr ExtremeHacks kEveryExtreme = Bit(ExtremeClass::kExtreme) | Bit(ExtremeClass::kExtreme2) |
                                       Bit(ExtremeClass::kInsane);
constexpr ExtremeHacks kNotInsane = Bit(ExtremeClass::kExtreme) | Bit(ExtremeClass::kExtreme2);
constexpr ExtremeHacks kInsaneOnly = Bit(ExtremeClass::kInsane);

using ItemFactory = std::unique_ptr<hack::OriginalItemBase> (*)();
// Gives each default-constructible item type a plain function of one common signature, with the
// pointer converted to the base type on return, so that the table can store it.
template <typename Item>
std::unique_ptr<hack::OriginalItemBase> Make() {
    return std::make_unique<Item>();
}
// The staff's creator returns a pointer to the derived type, so its address doesn't fit
// ItemFactory. This wrapper converts the result, and also keeps the routine and callback that Make
// would not set up.
std::unique_ptr<hack::OriginalItemBase> MakeOuen() { return CreateOriginalItemStaffOuen(); }

struct ItemRegistration {
    ItemFactory make;
    std::uint16_t kind;
    ExtremeHacks usedBy;
};
// Row order is registration order. By the masks, kExtreme and kExtreme2 take 38 of the 39 rows,
// all but the staff at 362, while kInsane takes 34: it gains that staff and loses the five rings
// 111 to 115.
constexpr ItemRegistration kExtremeItemRegistrations[] = {
    {Make<items::OriginalItemWeaponIronHammer>, 39, kEveryExtreme},
    {Make<items::OriginalItemWeaponNigiriminarai>, 17, kEveryExtreme},
    {Make<items::OriginalItemWeaponNemuri>, 15, kEveryExtreme},
    {Make<items::OriginalItemWeaponOtogiri>, 18, kEveryExtreme},
    {Make<items::OriginalItemWeaponGin>, 38, kEveryExtreme},
    {Make<items::OriginalItemWeaponYakusou>, 36, kEveryExtreme},
    {Make<items::OriginalItemWeaponGod_fire>, 43, kEveryExtreme},
    {Make<items::OriginalItemWeaponMiyaburi>, 16, kEveryExtreme},
    {Make<items::OriginalItemWeaponFire>, 42, kEveryExtreme},
    {Make<items::OriginalItemWeaponSeinaru>, 35, kEveryExtreme},
    {Make<items::OriginalItemShieldShifuku>, 60, kEveryExtreme},
    {Make<items::OriginalItemShieldSeinaru>, 53, kEveryExtreme},
    {Make<items::OriginalItemShieldNemuri>, 63, kEveryExtreme},
    {Make<items::OriginalItemShieldMiyaburi>, 74, kEveryExtreme},
    {Make<items::OriginalItemShieldGin>, 76, kEveryExtreme},
    {Make<items::OriginalItemShieldIyashi>, 77, kEveryExtreme},
    {Make<items::OriginalItemShieldYakusou>, 78, kEveryExtreme},
    {Make<items::OriginalItemShieldOtogiri>, 79, kEveryExtreme},
    {Make<items::OriginalItemRingHicchu>, 116, kEveryExtreme},
    {Make<items::OriginalItemRingOnigiri>, 111, kNotInsane},
    {Make<items::OriginalItemRingHonoo_yoke>, 112, kNotInsane},
    {Make<items::OriginalItemRingBakufuu_yoke>, 113, kNotInsane},
    {Make<items::OriginalItemRingDengeki_yoke>, 114, kNotInsane},
    {Make<items::OriginalItemRingHaramochi>, 115, kNotInsane},
    {Make<items::OriginalItemStaffJoubutsu>, 375, kEveryExtreme},
    {Make<items::OriginalItemStaffYarisugo>, 378, kEveryExtreme},
    {Make<items::OriginalItemStaffMizugame>, 379, kEveryExtreme},
    {Make<items::OriginalItemStaffYarisugo2>, 380, kEveryExtreme},
    {Make<items::OriginalItemStaffDragon>, 381, kEveryExtreme},
    {Make<items::OriginalItemStaffTakatobi>, 382, kEveryExtreme},
    {Make<items::OriginalItemStaffKonran>, 383, kEveryExtreme},
    {Make<items::OriginalItemStaffKiguni>, 384, kEveryExtreme},
    {Make<items::OriginalItemStaffSuimin>, 385, kEveryExtreme},
    {Make<items::OriginalItemStaffMuteki>, 386, kEveryExtreme},
    {MakeOuen, 362, kInsaneOnly},
    {Make<items::OriginalItemTsuboOnigiri>, 403, kEveryExtreme},
    {Make<items::OriginalItemTsuboYataba>, 404, kEveryExtreme},
    {Make<items::OriginalItemTsuboNormal>, 405, kEveryExtreme},
    {Make<items::OriginalItemTsuboOharai>, 406, kEveryExtreme},
};

}  // namespace

std::unique_ptr<items::OriginalTrapNiseKaidan> CreateOriginalTrapNiseKaidan() {
    return FakeStairsDrawnFrom<kExtremeFakeStairsKinds>();
}

std::unique_ptr<items::OriginalItemStaffOuen> CreateOriginalItemStaffOuen() {
    auto staff = std::make_unique<items::OriginalItemStaffOuen>(kExtremeOuenRoutine);
    // The lambda captures nothing, since the constants it reads live at namespace scope, so it
    // stays valid however long the staff lives. A new number is drawn on each call, while the word
    // value is fixed.
    staff->tickCallback = [](Data::Array<std::uint8_t>&, Data::Array<std::uint8_t>& numbersB,
                             Data::Array<std::uint16_t>&, Data::Array<std::uint16_t>& valuesB) {
        items::SetOuenEntry(valuesB, kExtremeOuenValue);
        items::SetOuenEntry(numbersB, kExtremeOuenNumbers[game::GetRandomBelow(kExtremeOuenNumbers.size())]);
    };
    return staff;
}

int RegisterExtremeItems(hack::VeyraHack& hack, ExtremeClass which) {
    for (const ItemRegistration& row : kExtremeItemRegistrations) {
        // The factory runs after the mask test, so a skipped row builds no object.
        if ((row.usedBy & Bit(which)) != 0) hack.AddOriginalItem(row.make(), row.kind, 1, hack::kToLastFloor);
    }
    // This test stands apart from the masks because the trap goes through a different registration
    // call and has no row in the table.
    if (which != ExtremeClass::kInsane) {
        hack.AddOriginalTrap(CreateOriginalTrapNiseKaidan(), kExtremeFakeStairsTrapKind, 1, hack::kToLastFloor);
    }
    return 0;
}

}  // namespace hacks::extreme

namespace hacks {

int VeyraHackMonsterPlusExtreme::Init() { return extreme::RegisterExtremeItems(*this, extreme::ExtremeClass::kExtreme); }
int VeyraHackMonsterPlusExtreme2::Init() {
    return extreme::RegisterExtremeItems(*this, extreme::ExtremeClass::kExtreme2);
}
int VeyraHackMonsterPlusExtremeInsane::Init() {
    return extreme::RegisterExtremeItems(*this, extreme::ExtremeClass::kInsane);
}

}  // namespace hacks
