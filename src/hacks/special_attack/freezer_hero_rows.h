#pragma once

// The Freezer classes' freezing of the hero as data: the freeze lengths by
// protection count, the equipment that protects or patches, the script sites
// the length goes to, and the floor-start texts that present the status as
// freezing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/memory/patch_writers.h"
#include "game/records/chara_record.h"
#include "game/script/script_bytes.h"

namespace hacks::freezer_hero_rows {

// Freeze lengths by the count of protections; counts past the table get `beyond`.
template <std::size_t N>
struct FreezeLengthSteps {
    std::array<std::uint8_t, N> byCount;
    std::uint8_t beyond;

    constexpr std::uint8_t At(int count) const {
        if (count < 0) return byCount[0];
        return static_cast<std::size_t>(count) < N ? byCount[static_cast<std::size_t>(count)] : beyond;
    }
};

inline constexpr FreezeLengthSteps<5> kFreezerLengths{{20, 10, 5, 3, 1}, 0};
// Past 7 the table is not given: the last step, 0, as the Freezer formula ends.
inline constexpr FreezeLengthSteps<8> kFreezer2Lengths{{20, 10, 6, 4, 3, 2, 1, 0}, 0};

// A weapon and a shield worn together.
struct EquipmentSet {
    std::uint16_t weapon;
    std::uint16_t shield;
};
// Frozen never.
inline constexpr EquipmentSet kIceSet{16, 76};
// Counts as kIceWeaponSealBonus seals against the cold.
inline constexpr EquipmentSet kIceWeaponSet{31, 76};
inline constexpr int kIceWeaponSealBonus = 2;
// Worn together, the byte kSetSiteByte goes to kSetSite.
inline constexpr EquipmentSet kPairedSet{15, 74};
inline constexpr game::DataOffset kSetSite{0x34C3A};
inline constexpr std::uint8_t kSetSiteByte = 1;

inline constexpr std::uint16_t kImmunityBracelet = 101;
// The hero's immunity: a bit of +101.
inline constexpr std::uint8_t kImmunityBit = 0x01;
inline constexpr std::uint16_t kWarmerKind = 607;
inline constexpr std::uint8_t kWarmerLength = 8;
inline constexpr std::uint8_t kColdSeal = 81;

// Seal 19's effect answers the copies of seal 37, plus the bonus with the ice set.
inline constexpr std::uint8_t kAnsweredSeal = 19;
inline constexpr std::uint8_t kCountedSeal = 37;
inline constexpr int kIceSetSealBonus = 3;

// The length goes to these script bytes, at least kLeastScriptLength.
inline constexpr std::array<std::uint32_t, 5> kLengthSites{0x76CD0, 0x8BEFC, 0x7B88A, 0x869D2, 0x77BDD};
inline constexpr std::uint8_t kLeastScriptLength = 1;
// Bracelet 101's tests answer kImmunityAnswer while the hero cannot freeze.
inline constexpr int kImmunityAnswer = 1;
inline constexpr int kPristineBraceletTests = -1;

// The freezing staff's routine, and where its length byte lies in it.
inline constexpr std::uint16_t kStaffRoutine = 3978;
inline constexpr std::uint32_t kStaffLengthAt = 189;

// The freezing attack.
inline constexpr std::uint16_t kAttackRoutine = 3402;
inline constexpr const char* kAttackName = "冷凍攻撃!!";
inline constexpr std::uint16_t kAttackEffect = 1951;
inline constexpr std::uint32_t kAttackCondition = 0x10000065;

// Freezer2's further attacks and monster 169's entry, one of two by a coin.
inline constexpr std::uint16_t kIceShotRoutine = 3475;
inline constexpr std::uint32_t kIceShotValue = 175;
inline constexpr std::uint16_t kIceAttackRoutineB = 3495;
inline constexpr std::uint32_t kIceAttackValueB = 360;
inline constexpr int kRedirectedMonster = 169;
inline constexpr std::uint32_t kEntryOnOddDraw = 340299;
inline constexpr std::uint32_t kEntryOnEvenDraw = 328155;

// The freeze counter, and how bracelets set it.
inline constexpr auto kFreezeCounter = game::CharaRecord::kSleepCounter;
inline constexpr std::uint16_t kHeldFreeze = 0xFFFF;
inline constexpr std::uint16_t kFreezingBracelet = 89;
inline constexpr std::array<std::uint16_t, 3> kFreezer2FreezingBracelets{89, 99, 103};
inline constexpr int kPutOnFreezeExtra = 4;
// The hero's colour code while frozen and otherwise.
inline constexpr std::uint8_t kFrozenColor = 0x80;
inline constexpr std::uint8_t kUsualColor = 0x70;

// Floor-start texts, all without their NUL.
inline constexpr std::uint8_t kStatusWord = 0x35;
inline constexpr std::uint8_t kStatusWordSiteAt = 3;
consteval game::SiteText StatusWordAt(std::uint32_t site) {
    return game::SiteText(site + kStatusWordSiteAt, 1, std::span<const std::uint8_t>(&kStatusWord, 1));
}
inline constexpr std::array<std::uint8_t, 7> kNops{game::kScriptNop, game::kScriptNop, game::kScriptNop,
                                                   game::kScriptNop, game::kScriptNop, game::kScriptNop,
                                                   game::kScriptNop};
consteval game::SiteText NopRun(std::uint32_t offset, std::uint32_t count) {
    return game::SiteText(offset, count, std::span<const std::uint8_t>(kNops).first(count));
}
inline constexpr game::SiteText kTextSites[] = {
    StatusWordAt(0x613F),
    StatusWordAt(0x75D3),
    StatusWordAt(0x76CFF),
    StatusWordAt(0x77D1A),
    StatusWordAt(0x7B8C7),
    StatusWordAt(0x869D3),
    StatusWordAt(0x8BF23),
    StatusWordAt(0xB80DD),
    StatusWordAt(0xB823C),
    {0x28EFB, 24, "凍っていて何もできない。"},
    {0x75658, 24, "%sは凍ってしまった……。"},
    {0x8BF51, 25, "%sは 凍ってしまった……。"},
    {0x757AB, 25, "しばらく凍る気がしないぞ!"},
    {0x871BD, 16, "凍らなくなった！"},
    {0x8BFC0, 26, "しかし %sは 凍らなかった！"},
    {0x7B84F, 28, "しかし %sは 凍らなかった！　"},
    {0x28EE2, 17, "%sの 氷がとけた！"},
    NopRun(0x2967F, 7),
    NopRun(0x29686, 5),
    NopRun(0x29698, 7),
    NopRun(0x2969F, 5),
};

}  // namespace hacks::freezer_hero_rows
