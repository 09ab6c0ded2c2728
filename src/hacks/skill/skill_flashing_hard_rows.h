#pragma once

// SkillFlashingHard's values as data: the learning rows of both modes, the
// weapon and shield values, the hero's caps and lasting counters, the
// monster rows by monster type, the floor-start patches and the statuses.

#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster_status.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/skill/skill_flashing.h"

namespace hacks::skill_flashing_hard_rows {

using game::CharaRecord;
using game::FloorRange;

// Current floors of the second rule set; the floor number for the statuses.
inline constexpr FloorRange kDeepFloors{66, 99};

// --- Learning rows.
inline constexpr std::int32_t kOtherFloorsMode = 1;
inline constexpr std::int32_t kDeepFloorsMode = 2;
inline constexpr SkillFlashRow kFirstRows[] = {
    {73, 1, 312}, {73, 2, 312}, {73, 2, 313}, {73, 3, 312}, {73, 3, 313}, {73, 3, 333}, {74, 1, 312}, {74, 1, 291},
};
// By mode; both hold the same first rows until their own tables come.
inline constexpr std::span<const SkillFlashRow> kOtherFloorsRows = kFirstRows;
inline constexpr std::span<const SkillFlashRow> kDeepFloorsRows = kFirstRows;

// --- Weapons and shields, besides the base class's capacities and kind 10's prices.
struct KindValue {
    std::uint16_t kind;
    std::uint16_t value;
};
// Seal capacities of a fresh item.
inline constexpr KindValue kFreshCapacities[] = {{10, 5}, {27, 5}, {34, 5}, {69, 5}, {76, 10}};
// Base strengths on every pass.
inline constexpr KindValue kBaseStrengths[] = {
    {3, 10}, {34, 10}, {65, 10}, {5, 12}, {68, 12}, {10, 1}, {27, 9}, {28, 7}, {46, 7}, {64, 8}, {69, 11}, {76, 1},
};

// --- Hero.
inline constexpr std::uint16_t kStrengthCap = 20;
inline constexpr std::uint16_t kHpCap = 400;
inline constexpr int kLevelCap = 70;
inline constexpr std::uint32_t kExperienceCap = 1'850'000;
inline constexpr std::uint32_t kGitanCap = 10'000;
// Byte +405 from 1 to 80 becomes 127 on the deep floors.
inline constexpr game::ObjField<std::uint8_t> kByte405 = game::LowByte(CharaRecord::kWord405);
inline constexpr std::uint8_t kByte405Low = 1;
inline constexpr std::uint8_t kByte405High = 80;
inline constexpr std::uint8_t kByte405Held = 127;
inline constexpr std::uint16_t kLasting = 0xFFFF;
// Held for good while slowed (speed word +384 at 1).
inline constexpr game::ObjField<std::uint16_t> kSlowCounter = CharaRecord::StatusCounterAt(418);
inline constexpr std::uint16_t kSlowSpeed = 1;
// Held for good whenever running.
inline constexpr game::ObjField<std::uint16_t> kLastingCounters[] = {
    CharaRecord::kParalysisCounter, CharaRecord::kMissCounter, CharaRecord::StatusCounterAt(424)};

// --- Items.
inline constexpr std::uint16_t kTwoHandedShield = 61;
inline constexpr char kTwoHandedShieldText[] = "防御力だけでなく　攻撃力も増える。\n両手持ち";
inline constexpr std::int32_t kNumberCap = 20;
inline constexpr std::uint16_t kBracelet = 103;
inline constexpr std::uint16_t kBraceletDurability = 1;
inline constexpr std::uint16_t kSmallPots[] = {390, 401};
inline constexpr std::int32_t kSmallPotNumber = 2;
inline constexpr std::int32_t kPotNumber = 3;
// Seals an unequipped weapon or shield loses at a new turn; seal 22 stays.
inline constexpr std::uint8_t kStrippedSeals[] = {2, 6, 7, 8, 19, 23, 5, 76, 60, 80, 58, 61};

// --- Custom items and traps.
inline constexpr std::int32_t kNoroiBuyPrice = 15000;
inline constexpr std::int32_t kNoroiSellPrice = 7000;
inline constexpr std::uint16_t kBearTrapValue = 100;
inline constexpr std::uint8_t kSealTrapParameter = 255;
inline constexpr std::int32_t kLastBearTrapFloor = 65;

// --- Floor start.
inline constexpr int kGameSeqC72D4 = 400;
inline constexpr int kChr2BBC1 = 20;
inline constexpr game::HigiFieldValue Cost(std::uint16_t id, std::uint16_t value) {
    return {id, game::HigiTable::kField4, value};
}
inline constexpr game::HigiFieldValue kCosts[] = {
    Cost(264, 10), Cost(288, 2), Cost(289, 3), Cost(290, 4), Cost(296, 7), Cost(297, 10), Cost(306, 10),
    Cost(315, 10), Cost(324, 10), Cost(325, 10), Cost(326, 10), Cost(327, 10), Cost(328, 10),
};
// The shared kinds of field 10 but the bear trap, in their order.
consteval std::array<std::uint16_t, kTrapKindsOfField10.size() - 1> TrapKindsBut(std::uint16_t left) {
    std::array<std::uint16_t, kTrapKindsOfField10.size() - 1> kinds{};
    std::size_t at = 0;
    for (const std::uint16_t kind : kTrapKindsOfField10) {
        if (kind != left) kinds.at(at++) = kind;
    }
    return kinds;
}
inline constexpr auto kTrapKinds = TrapKindsBut(kTorabasamiKind);

// Cds1Map.
inline constexpr std::uint16_t kKeep = game::kKeepRowWord;
inline constexpr std::uint16_t kMapRowWidth = 32;
inline constexpr FloorRange kFirstFloors{1, 24};
// Words +354 and +358 of the dungeon state among its eight words from +350.
inline constexpr std::size_t kStateWord354 = 2;
inline constexpr std::size_t kStateWord358 = 4;
inline constexpr std::uint16_t kFirstFloorsWord354 = 5;
inline constexpr std::uint16_t kDeepFloorsWord358 = 20;
inline constexpr std::array<std::uint16_t, 17> kSection3Row{kKeep, kKeep, kKeep, kKeep, kKeep, kKeep,
                                                            kKeep, kKeep, kKeep, 0,     kKeep, kKeep,
                                                            kKeep, kKeep, kKeep, kKeep, kKeep};

// --- Statuses.
inline constexpr game::DataOffset kChrStatusByte{134351};
inline constexpr std::uint8_t kDeepChrStatusByte = 0x84;
inline constexpr std::uint8_t kChrStatusByteOtherwise = 0x81;
inline constexpr int kChr3AB95 = 70;
inline constexpr int kChr3AB99 = 30;

namespace status {

using Rec = game::MonsterStatusRecord;
using monster_status_edits::A2;
using monster_status_edits::Add;
using monster_status_edits::Always;
using monster_status_edits::B;
using monster_status_edits::Call;
using monster_status_edits::Copy;
using monster_status_edits::Drop;
using monster_status_edits::Edit;
using monster_status_edits::Else;
using monster_status_edits::In;
using monster_status_edits::Routine18;
using monster_status_edits::S;
using monster_status_edits::Scale;
using monster_status_edits::Target;
using monster_status_edits::W;
using Words = monster_status_edits::Words;

constexpr Edit Deep() { return In(kDeepFloors.first, kDeepFloors.last); }
constexpr Edit W28(std::uint16_t value) { return W(Rec::kWord28, value); }

// The shopkeepers on every floor, then the named monsters on the deep floors.
// clang-format off
inline constexpr Edit kStoredFirst[] = {
    Target(166), S(500, 200, 500, 2, 5000),
    Target(167), S(700, 300, 700, 4, 10000),
    Target(168), S(900, 900, 90, 6, 32767),
    Target(169), S(300, 100, 400, 4, 0),
    Target(170), S(900, 400, 400, 2, 0),
    Target(307), Deep(), S(280, 100, 50, 4, 2010), A2(100), Routine18(), W28(65),
    Target(300), Deep(), S(300, 40, 50, 4, 3000), Routine18(), W28(2116), Copy(Words::k8, 223),
    Target(282), Deep(), S(500, 300, 20, 6, 9999), Routine18(), W28(208), Copy(Words::k16To14, 246),
                         Copy(Words::k4, 246), Call<game::PatchChr4C0A0>(127),
                 Else(), Call<game::PatchChr4C0A0>(game::RestoreValue),
    Target(231), Deep(), S(400, 75, 45, 2, 3329), Routine18(), W28(66), Copy(Words::k2To12, 277),
                         Copy(Words::k14, 277), Copy(Words::k16, 277),
    Target(325), Deep(), S(999, 80, 200, 2, 3080), Routine18(), W28(584),
    Target(328), Deep(), S(999, 70, 0, 6, 3080), Routine18(), W28(712), Copy(Words::k2, 233),
                         Copy(Words::k8To12, 200),
    Target(258), Deep(), S(600, 90, 40, 4, 2800), A2(90), Routine18(), W28(256), W(Rec::kRoutine6, 2564),
                         Copy(Words::k2To12, 192), Copy(Words::k14, 192), Copy(Words::k16, 192), B(Rec::kSleep, 0),
                         W(monster_status_edits::kWakeWord, monster_status_edits::kNeverWakes),
};

// The listed types' own edits before the floor's.
inline constexpr Edit kListedOwn[] = {
    Target(259), Drop(360, 8),
    Target(260), S(108, 32, 5, 4, 155),
    Target(261), S(130, 48, 18, 4, 3500),
    Target(311), S(70, 20, 20, 6, 901), Routine18(),
    Target(217), Routine18(),
};

// Every listed type's edits by floor number.
inline constexpr Edit kListedByFloor[] = {
    In(25, 65), Scale(Rec::kMaxHp, 2),
    In(66, 99), Scale(Rec::kMaxHp, 3),
    Always(),
    In(47, 65), Add(Rec::kAttack, 10), Add(Rec::kAttack2, 10),
    In(66, 93), Add(Rec::kAttack, 15), Add(Rec::kAttack2, 15),
    In(94, 99), Add(Rec::kAttack, 20), Add(Rec::kAttack2, 20),
    Always(),
    In(25, 46), Add(Rec::kDefence, 20),
    In(47, 65), Add(Rec::kDefence, 25),
    In(66, 93), Add(Rec::kDefence, 30),
    In(94, 99), Add(Rec::kDefence, 40),
};
// clang-format on
static_assert(monster_status_edits::IsWellFormed(kStoredFirst) && monster_status_edits::IsWellFormed(kListedOwn));

// The listed monster types, in order.
struct TypeRange {
    std::uint16_t first;
    std::uint16_t last;
};
inline constexpr TypeRange kListedTypes[] = {{171, 307}, {311, 311}, {314, 328}};

}  // namespace status

}  // namespace hacks::skill_flashing_hard_rows

// The edits of an unmarked monster by monster type id; F is the current floor.
namespace hacks::monster_rows::skill_flashing_hard_table {

inline constexpr std::uint16_t kHeldFlags = 1;
inline constexpr std::uint16_t kGitan = 566;
inline constexpr std::uint8_t kNamedColour = 159;
inline constexpr std::uint8_t kDeepColour = 187;
// ChangeCharaStateByType's type that sets +2 bit 0x20, +38 = 9, +100 bit
// 0x20 (0x04 cleared) and the extension's bit 0x10.
inline constexpr std::uint16_t kHiddenState = 0;

constexpr Token Deep() {
    return Row().F(skill_flashing_hard_rows::kDeepFloors.first, skill_flashing_hard_rows::kDeepFloors.last);
}
// Half the byte draws hold something.
constexpr Token HalfDraw() { return Draw(256); }
constexpr Token Held(std::uint16_t kind, std::int16_t number = 0) { return HoldFlagged(kind, kHeldFlags, number); }

// clang-format off
inline constexpr auto kRows = Steps(
    MonsterId(166), Row(), Named({"店主+"}), HalfDraw(), Draw(4).IfDrawn(0, 127),
                    Held(275).IfDrawn(0), Held(311).IfDrawn(1), Held(331).IfDrawn(2), Held(594).IfDrawn(3),
    MonsterId(167), Row(), Named({"店長+"}), HalfDraw(), Draw(2).IfDrawn(0, 127),
                    Held(29, 3).IfDrawn(0), Held(47, 3).IfDrawn(1),
    MonsterId(168), Row(), Named({"大店長+"}), Draw(4),
                    Held(35).IfDrawn(0), Held(316).IfDrawn(1), Held(315).IfDrawn(2), Held(kGitan, 5963).IfDrawn(3),
    MonsterId(231), Deep(), Named({"カイザーアント+"}), Colour(kDeepColour),
    MonsterId(258), Deep(), Named({"どろボウヤー+"}), Colour(kNamedColour), Speed(3),
    MonsterId(259), Row(), Speed(3),
    MonsterId(282), Deep(), Named({"ボムフェニックス+"}), Colour(kNamedColour),
    MonsterId(300), Deep(), Named({"ボンテン丸+"}), Colour(kNamedColour),
    MonsterId(307), Deep(), Named({"アサシン+"}), Colour(kNamedColour), State(kHiddenState),
    MonsterId(325), Deep(), Named({"グランドドラゴン+"}), SetBits(kByte103, 0x04), Colour(kDeepColour),
                    Speed(2),
    MonsterId(328), Deep(), Named({"グランドドラゴン+"}), SetBits(kByte103, 0x04), Colour(kDeepColour),
                    Speed(6));
inline constexpr MonsterIdRowTable kTable{kRows};

// At a new turn: a holding type 258 on the deep floors takes the routines of types 197 and 196.
inline constexpr auto kTurnRows = Steps(
    MonsterId(258), Deep().IfHolding(), ApStar(197, 2), ApStar(197, 3), ApStar(196, 10), ApStar(196, 13));
inline constexpr MonsterIdRowTable kTurnTable{kTurnRows};
// clang-format on

}  // namespace hacks::monster_rows::skill_flashing_hard_table
