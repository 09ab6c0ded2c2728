#pragma once

// VeyraLoid's data: the techniques the box's abilities grant, the kind rules
// of new items, and the technique texts and script bytes of the floor start
// and of the new turn.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/memory/patch_writers.h"
#include "game/records/tokushu_gousei.h"
#include "game/script/script_bytes.h"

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
// Work words, named by what the hero hook does with them.
inline constexpr std::uint8_t kWordHeldFull = 20;
inline constexpr std::uint8_t kWordSetsBit102 = 6;
inline constexpr std::uint8_t kWordHoldsCounter434 = 8;
inline constexpr std::uint8_t kWordSwitchesBit343 = 0;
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
inline constexpr Bytes<11> kPinScript{0x1F, 0x80, 0x01, 0x00, 0x00, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06};
inline constexpr Bytes<6> kTestF10A{0x15, 0x11, 0xF1, 0x0A, 0xF1, 0x0A};
inline constexpr Bytes<4> kTestF10B{0xF1, 0x0B, 0xF1, 0x0B};
inline constexpr Bytes<6> kTestF107{0x15, 0x11, 0xF1, 0x07, 0xF1, 0x07};
// The longest run of script nops a site takes.
inline constexpr auto kNopRun = [] {
    Bytes<19> nops{};
    nops.fill(game::kScriptNop);
    return nops;
}();

consteval game::SiteText Script(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    return game::SiteText(offset, static_cast<std::uint32_t>(bytes.size()), bytes);
}
consteval game::SiteText Nops(std::uint32_t offset, std::uint32_t count) {
    return game::SiteText(offset, count, std::span<const std::uint8_t>(kNopRun).first(count));
}

// Single script bytes of the floor start.
struct ByteSite {
    std::uint32_t offset;
    std::uint8_t value;
};
inline constexpr ByteSite kFloorStartBytes[] = {
    {24552, 0x03}, {23508, 0x08},
    // 294: "挑発".
    {753895, 0x56}, {753899, 0x32},
    // 296: "釘付".
    {753710, 0x01}, {753711, 0xB8}, {753888, 0x37}, {753762, 0x10}, {224077, 0x4C}, {224080, 0x00}, {224081, 0x0A},
};

// The floor start's texts and scripts, in order.
inline constexpr game::SiteText kFloorStartSites[] = {
    // 294: "挑発".
    {753923, 15, "%sを 怒らせた！"},
    {431268, 23, "正面の相手を怒らせる。\n"},
    {431250, 6, "挑発　"},
    {431257, 10, "ちょうはつ"},
    // 296: "釘付".
    Script(753821, kPinScript),
    Nops(753712, 19),
    Nops(753953, 11),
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

// One site of a switched technique: its form with the switch on and off.
struct SwitchedSite {
    game::SiteText on;
    game::SiteText off;
};
consteval SwitchedSite Switched(std::uint32_t offset, std::uint32_t length, std::string_view on,
                                std::string_view off) {
    return {{offset, length, on}, {offset, length, off}};
}
consteval SwitchedSite Switched(std::uint32_t offset, std::span<const std::uint8_t> on,
                                std::span<const std::uint8_t> off) {
    return {Script(offset, on), Script(offset, off)};
}
// Bytes both forms write.
consteval SwitchedSite Both(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    return {Script(offset, bytes), Script(offset, bytes)};
}

inline constexpr SwitchedSite kShinsokuSites[] = {
    Switched(433748, 34, "10ターンの間\n３倍速で行動できる。\n", "１０ターンの間\n倍速で行動できる。\n"),
    Switched(433732, 4, "神足", "瞬足"),
    Switched(433737, 10, "しんそく　", "しゅんそく"),
    Switched(754298, kShinsokuScript, kShunsokuScript),
};
inline constexpr SwitchedSite kKiaiSites[] = {
    Switched(433686, 44, "１０ターンの間\n攻撃力２倍になる。\n　　　　　",
             "１０ターンの間\n攻撃力２倍、防御力０になる。\n"),
    Switched(433674, 4, "気合", "乱舞"),
    Switched(433679, 6, "きあい", "らんぶ"),
    Both(23808, kRanbuMain),
    Switched(180704, kKiaiChr, kRanbuChr),
    Both(700372, kRanbuCamp),
    Switched(700377, kKiaiCampTail, kRanbuCampTail),
};

// A technique the new turn switches between two forms.
struct TechniqueSwitch {
    std::uint16_t technique;
    std::span<const SwitchedSite> sites;
    std::uint8_t costOn;
    std::uint8_t costOff;
};
inline constexpr TechniqueSwitch kShinsoku{322, kShinsokuSites, 8, 6};
inline constexpr TechniqueSwitch kKiai{321, kKiaiSites, 3, 2};

}  // namespace hacks::veyra_loid_rows
