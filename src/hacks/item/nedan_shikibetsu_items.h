#pragma once

// The custom items that NedanShikibetsu owns, in the order it creates them.
// The pattern of an adventure picks which of them serves an item kind.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/records/item_kind.h"
#include "items/original_item.h"

namespace hacks::nedan_shikibetsu {

enum class CustomItem : std::uint8_t {
    // Weapons.
    kWeaponOtotospear2,
    kWeaponChain_head,
    kWeaponKaensou,
    kWeaponSeinaru,
    kWeaponOtotospear,
    kWeaponGod_fire,
    kWeaponYakusou,
    kWeaponNigiriminarai,
    kWeaponGiga_head,
    kWeaponIronHammer,
    kWeaponMinminken,
    kWeaponFire,
    kWeaponTaurosu,
    kWeaponGin,
    kWeaponOtogiri,
    kWeaponMiyaburi,
    // Shields.
    kShieldSeinaru,
    kShieldNemuri2,
    kShieldShifuku,
    kShieldMiyaburi,
    kShieldNemuri,
    kShieldYakusou,
    kShieldGin,
    kShieldOtogiri,
    kShieldIyashi,
    // Bracelets.
    kRingNoroi,
    kRingMezamashi,
    kRingHicchu,
    kRingSuichu,
    kRingMikawashi_hibi,
    kRingRing,
    kRingLevelkotei,
    kRingFukou,
    kRingBaisoku,
    kRingInochi,
    kRingOnigiri,
    kRingKaifuku,
    kRingHonoo_yoke,
    kRingBakufuu_yoke,
    kRingDengeki_yoke,
    kRingBakuen_yoke,
    // Staffs.
    kStaffDokukeshi,
    kStaffKiguni,
    kStaffSuimin,
    kStaffKonran,
    kStaffTakatobi,
    kStaffDragon,
    kStaffJoubutsu,
    kStaffMemawashi,
    kStaffYarisugo,
    kStaffNedayashi,
    kStaffMizugame,
    kStaffFukoutane,
    kStaffYarisugo2,
    kStaffFuuma,
    kStaffMuteki,
    // Pots.
    kTsuboOnigiri,
    kTsuboYataba,
    kTsuboKajiya,
    kTsuboKyouka,
    kTsuboKayaku,
    kTsuboOharai,
    kTsuboKaimono,
    kTsuboUppun,
    kTsuboGaibara,
    kTsuboBunretsu,
    // The rice ball.
    kOnigiriKatsuo,
};

inline constexpr std::size_t kCustomItemCount = static_cast<std::size_t>(CustomItem::kOnigiriKatsuo) + 1;

// No pattern, then patterns 1-4.
inline constexpr std::size_t kPatternSlots = 5;

// One kind of a pattern's dispatch and the custom item serving it, with
// the records of other kinds its hook may change as its class declares.
struct DispatchSlot {
    std::uint16_t kind;
    items::OriginalItem* item;
    hack::ObjHookReach reach;
};
// A pattern's dispatch in table order; for each kind its slot + 1 (0:
// none); the slots that the hero's record and that every other record is
// offered besides its kind's own.
struct PatternDispatch {
    std::vector<DispatchSlot> slots;
    std::array<std::uint8_t, game::kItemKindLimit> slotOfKind{};
    std::vector<std::uint8_t> forHero;
    std::vector<std::uint8_t> forOthers;
};

}  // namespace hacks::nedan_shikibetsu
