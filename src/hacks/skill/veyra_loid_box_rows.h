#pragma once

// VeyraLoid's data: the techniques the box's abilities grant, the kind rules
// of new items, and the technique texts and script bytes of the floor start
// and of the new turn.

#include <array>
#include <cstdint>
#include <span>

#include "game/memory/patch_writers.h"
#include "game/records/tokushu_gousei.h"

namespace hacks::veyra_loid_rows {

// --- The box.
inline constexpr std::uint16_t kBoxKind = 445;
inline constexpr std::uint8_t kBoxFlags = 0x01;  // identified
inline constexpr std::uint16_t kFirstBoxGrantFloor = 2;
inline constexpr std::uint16_t kBoxGrantTurn = 1;
// One ability slot per this many hero levels.
inline constexpr std::uint8_t kLevelsPerSlot = 10;
inline constexpr std::uint8_t kShopBit = 0x40;

// --- Techniques. How the box's ability counts grant a technique.
enum class Grant : std::uint8_t {
    kNever,       // only its cost is set
    kOne,         // one ability or more
    kTwoOrMore,   // two abilities or more
    kWithSecond,  // one ability and one of the second ability
};
// The cost 321 and 322 get from the new-turn switch.
inline constexpr std::uint8_t kCostBySwitch = 0;
inline constexpr std::uint8_t kNoAbility = 0;

struct TechniqueRow {
    std::uint16_t technique;
    std::uint8_t cost;
    std::uint8_t ability;
    Grant grant;
    std::uint8_t secondAbility = kNoAbility;
};
constexpr TechniqueRow One(std::uint16_t technique, std::uint8_t cost, std::uint8_t ability) {
    return {technique, cost, ability, Grant::kOne};
}
constexpr TechniqueRow Two(std::uint16_t technique, std::uint8_t cost, std::uint8_t ability) {
    return {technique, cost, ability, Grant::kTwoOrMore};
}
constexpr TechniqueRow With(std::uint16_t technique, std::uint8_t cost, std::uint8_t ability, std::uint8_t second) {
    return {technique, cost, ability, Grant::kWithSecond, second};
}
constexpr TechniqueRow CostOnly(std::uint16_t technique, std::uint8_t cost) {
    return {technique, cost, kNoAbility, Grant::kNever};
}

inline constexpr TechniqueRow kTechniques[] = {
    One(256, 3, 7),
    One(265, 2, 1),
    One(266, 2, 3),
    One(267, 2, 5),
    One(268, 2, 2),
    One(270, 2, 4),
    One(278, 2, 9),
    One(281, 3, 18),
    With(294, 5, 19, 15),
    One(296, 2, 15),
    One(302, 3, 13),
    One(307, 5, 6),
    CostOnly(311, 1),
    Two(312, 6, 9),
    One(315, 2, 22),
    Two(319, 10, 12),
    One(321, kCostBySwitch, 10),
    One(322, kCostBySwitch, 8),
    Two(323, 3, 11),
    One(324, 10, 19),
    Two(325, 10, 13),
    One(326, 10, 14),
    One(328, 5, 17),
    One(329, 2, 12),
    Two(330, 6, 18),
    One(331, 5, 11),
};
// Two or more of these abilities switch 322 and 321.
inline constexpr std::uint8_t kShinsokuAbility = 8;
inline constexpr std::uint8_t kKiaiAbility = 10;
inline constexpr std::uint16_t kCostField = 4;

// --- New items: kind changes of weapons, shields and bracelets.
struct KindChangeRow {
    std::uint16_t from;
    std::uint16_t to;
};
inline constexpr KindChangeRow kKindChanges[] = {
    {6, 2},   {10, 2},  {12, 2},  {17, 2},  {22, 2}, {28, 2},
    {50, 46}, {61, 46}, {67, 46},
    {87, 96}, {97, 96}, {105, 96},
};
// Numbers of new staffs and pots: base + a draw below the spread.
struct NumberRow {
    std::uint16_t kind;
    std::int32_t base;
};
inline constexpr std::uint32_t kNumberSpread = 3;
inline constexpr NumberRow kNumbers[] = {{354, 2}, {355, 2}, {358, 2}, {388, 3}, {390, 2}};
inline constexpr std::uint16_t kBlessingScroll = 203;
inline constexpr std::uint16_t kWetScroll = 226;
inline constexpr std::uint32_t kBlessingOdds = 128;
inline constexpr std::uint16_t kFirstCountedKind = 128;
inline constexpr std::uint16_t kLastCountedKind = 145;

// --- Every turn change.
inline constexpr std::uint16_t kSpearKind = 22;
inline constexpr std::int64_t kCircuitBuyPrice = 10000;
inline constexpr std::int64_t kCircuitSellPrice = 1000;
struct KindRange {
    std::uint16_t first;
    std::uint16_t last;
};
inline constexpr KindRange kPricedCircuits[] = {{607, 625}, {627, 629}};
inline constexpr std::int32_t kHighestEquipNumber = 30;

// --- The hero.
inline constexpr std::uint8_t kWordBoxReady = 20;
inline constexpr std::uint8_t kWordFlag102 = 6;
inline constexpr std::uint8_t kWordFight = 8;
inline constexpr std::uint8_t kWordMove2 = 0;
inline constexpr std::uint16_t kWordHeld = 0xFFFF;
inline constexpr std::uint8_t kHeroBit102 = 0x20;
inline constexpr std::uint8_t kHeroBit343 = 0x02;
inline constexpr std::uint16_t kFirstSealedFloor = 80;
inline constexpr std::uint16_t kLastSealedFloor = 99;

// --- Special synthesis.
inline constexpr std::uint32_t kSynthesisIn = game::TokushuGouseiRow::kInMonsters | game::TokushuGouseiRow::kInPots;
inline constexpr game::TokushuGouseiRow kSealRows[] = {
    {.flags = kSynthesisIn, .material = 61, .weaponSeals = {0, 0, 0}, .shieldSeals = {72, 0, 0}},
    {.flags = kSynthesisIn, .material = 569, .weaponSeals = {45, 0, 0}, .shieldSeals = {84, 0, 0}},
};
inline constexpr std::uint32_t kSeal25Odds = 64;
inline constexpr std::uint8_t kSeal25 = 25;

// --- Texts and script bytes (data-block offsets).
template <std::size_t N>
using Bytes = std::array<std::uint8_t, N>;
inline constexpr Bytes<1> kByte03{0x03};
inline constexpr Bytes<1> kByte08{0x08};
inline constexpr Bytes<1> kByte56{0x56};
inline constexpr Bytes<1> kByte32{0x32};
inline constexpr Bytes<11> kPinScript{0x1F, 0x80, 0x01, 0x00, 0x00, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06};
inline constexpr Bytes<1> kByte01{0x01};
inline constexpr Bytes<1> kByteB8{0xB8};
inline constexpr Bytes<1> kByte37{0x37};
inline constexpr Bytes<19> kNops19{0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06,
                                   0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06};
inline constexpr Bytes<1> kByte10{0x10};
inline constexpr Bytes<1> kByte4C{0x4C};
inline constexpr Bytes<1> kByte00{0x00};
inline constexpr Bytes<1> kByte0A{0x0A};
inline constexpr Bytes<6> kTestF10A{0x15, 0x11, 0xF1, 0x0A, 0xF1, 0x0A};
inline constexpr Bytes<4> kTestF10B{0xF1, 0x0B, 0xF1, 0x0B};
inline constexpr Bytes<6> kTestF107{0x15, 0x11, 0xF1, 0x07, 0xF1, 0x07};

consteval game::SiteText Script(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    return game::SiteText(offset, static_cast<std::uint32_t>(bytes.size()), bytes);
}
consteval game::SiteText Nops(std::uint32_t offset, std::uint32_t count) {
    return game::SiteText(offset, count, std::span<const std::uint8_t>(kNops19).first(count));
}

// The floor start's sites, in order.
inline constexpr game::SiteText kFloorStartSites[] = {
    Script(24552, kByte03),
    Script(23508, kByte08),
    // 294: "挑発".
    Script(753895, kByte56),
    Script(753899, kByte32),
    {753923, 15, "%sを 怒らせた！"},
    {431268, 23, "正面の相手を怒らせる。\n"},
    {431250, 6, "挑発　"},
    {431257, 10, "ちょうはつ"},
    // 296: "釘付".
    Script(753821, kPinScript),
    Script(753710, kByte01),
    Script(753711, kByteB8),
    Script(753888, kByte37),
    Nops(753712, 19),
    Nops(753953, 11),
    Script(753762, kByte10),
    Script(224077, kByte4C),
    Script(224080, kByte00),
    Script(224081, kByte0A),
    {431417, 114,
     "正面の相手を、魔方陣の力で\nはりつけ状態にする。\n"
     "　　　　　　　　　　　　　　\n　　　　　　　　　　　　　　\n　　　　"},
    {431405, 4, "釘付"},
    {431410, 6, "とまれ"},
    // 307: "必中化".
    {432526, 52, "そのフロアの間\n攻撃が外れなくなる。\n　　　　　　　　"},
    {432510, 6, "必中化"},
    {432517, 8, "ひつちう"},
    Script(78442, kTestF10A),
    Script(166468, kTestF10A),
    Script(181850, kTestF10A),
    Script(183274, kTestF10A),
    Script(183423, kTestF10A),
    // 323: "ファイト".
    {433802, 60, "１０ターンの間\nファイト状態になる。\n　　　　　　　　　　　　"},
    {433784, 8, "ファイト"},
    {433793, 8, "ふぁいと"},
    Script(237414, kTestF10B),
    Script(130348, kTestF10B),
    Script(117881, kTestF10B),
    // 330.
    {434297, 93, "そのフロアの間\n飛んできたものを\n跳ね返せるようになる。\n上から落ちてくるものは\n跳ね返せない。\n"},
    // 328: "魔法反射".
    {434132, 88,
     "３０ターンの間\n魔法反射状態になる。\n"
     "　　　　　　　　　　　　\n　　　　　　　　　　　　\n　"},
    {434114, 8, "魔法反射"},
    {434123, 8, "やまびこ"},
    Script(6553, kTestF107),
    Script(216474, kTestF107),
};
inline constexpr std::uint8_t kCampF10A = 255;
inline constexpr std::uint8_t kCampF10B = 10;
inline constexpr std::uint8_t kCampF109 = 255;
inline constexpr std::uint8_t kCampF107 = 30;
inline constexpr std::uint8_t kMainAEBC = 10;

// The new turn's switch of 322 ("神足" / "瞬足") and 321 ("気合" / "乱舞").
inline constexpr Bytes<10> kShinsokuScript{0x34, 0xB8, 0x00, 0xAC, 0x07, 0x01, 0x00, 0x0A, 0x06, 0x06};
inline constexpr Bytes<10> kShunsokuScript{0x15, 0x15, 0xB0, 0x02, 0x00, 0x06, 0x41, 0x1A, 0x00, 0xFF};
inline constexpr Bytes<5> kRanbuMain{0x22, 0x88, 0x06, 0x00, 0x02};
inline constexpr Bytes<6> kKiaiChr{0x15, 0x11, 0xF1, 0x08, 0xF1, 0x08};
inline constexpr Bytes<6> kRanbuChr{0x15, 0x11, 0xF1, 0x08, 0x00, 0x00};
inline constexpr Bytes<5> kRanbuCamp{0x22, 0xB0, 0x04, 0x00, 0x02};
inline constexpr Bytes<5> kKiaiCampTail{0x06, 0x06, 0x06, 0x06, 0x06};
inline constexpr Bytes<5> kRanbuCampTail{0x1F, 0xB0, 0x05, 0x00, 0x00};

inline constexpr game::SiteText kShinsokuSites[] = {
    {433748, 34, "10ターンの間\n３倍速で行動できる。\n"},
    {433732, 4, "神足"},
    {433737, 10, "しんそく　"},
    Script(754298, kShinsokuScript),
};
inline constexpr game::SiteText kShunsokuSites[] = {
    {433748, 34, "１０ターンの間\n倍速で行動できる。\n"},
    {433732, 4, "瞬足"},
    {433737, 10, "しゅんそく"},
    Script(754298, kShunsokuScript),
};
inline constexpr game::SiteText kKiaiSites[] = {
    {433686, 44, "１０ターンの間\n攻撃力２倍になる。\n　　　　　"},
    {433674, 4, "気合"},
    {433679, 6, "きあい"},
    Script(23808, kRanbuMain),
    Script(180704, kKiaiChr),
    Script(700372, kRanbuCamp),
    Script(700377, kKiaiCampTail),
};
inline constexpr game::SiteText kRanbuSites[] = {
    {433686, 44, "１０ターンの間\n攻撃力２倍、防御力０になる。\n"},
    {433674, 4, "乱舞"},
    {433679, 6, "らんぶ"},
    Script(23808, kRanbuMain),
    Script(180704, kRanbuChr),
    Script(700372, kRanbuCamp),
    Script(700377, kRanbuCampTail),
};

// A technique the new turn switches between two forms.
struct TechniqueForm {
    std::span<const game::SiteText> sites;
    std::uint8_t cost;
};
struct TechniqueSwitch {
    std::uint16_t technique;
    TechniqueForm on;
    TechniqueForm off;
};
inline constexpr TechniqueSwitch kShinsoku{322, {kShinsokuSites, 8}, {kShunsokuSites, 6}};
inline constexpr TechniqueSwitch kKiai{321, {kKiaiSites, 3}, {kRanbuSites, 2}};

}  // namespace hacks::veyra_loid_rows
