#pragma once

// The custom items that NedanShikibetsu owns, in the order it creates them.
// The pattern of an adventure picks which of them serves an item kind.

#include <cstddef>
#include <cstdint>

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

}  // namespace hacks::nedan_shikibetsu
