#pragma once

// What the two Inferno hacks share: their custom staffs, item numbers and
// item rules, the seal-32 rule, the staff kinds drawn each turn and the
// monster appearance rows.

#include <cstdint>
#include <span>

#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/monster_pop_control.h"
#include "hack/veyra_hack.h"

namespace hacks::inferno {

// The poison, dragon, invincibility, sleep and misfortune staffs as kinds
// 378, 382, 383, 385 and 384.
void RegisterStaffs(hack::VeyraHack& hack);

// The number of a new item of the kind: base + GetRandom mod spread (spread
// 0: base itself), only while its number is `when` unless that is kAnyNumber.
inline constexpr std::int32_t kAnyNumber = 0x7FFFFFFF;
struct NumberRow {
    std::uint16_t kind = 0;
    std::int32_t base = 0;
    std::uint32_t spread = 0;
    std::int32_t when = kAnyNumber;
};
void ApplyNumberRows(game::ObjView item, std::span<const NumberRow> rows);
// base + GetRandom mod spread.
void SetDrawnNumber(game::ObjView item, std::int32_t base, std::uint32_t spread);

// Kind 142 whose number is not 1 becomes kind 144 with number 50 (a draw
// mod 256 below 16).
void Change142To144(game::ObjView item);
// A scroll (190-254), after one draw mod 256: below 32, kinds 214 and 202
// lose their blessing and are cursed.
void CurseScroll(game::ObjView item);
bool IsScrollKind190To254(std::uint16_t kind);
// Kind 109 costs 7500 and sells for 3000 (WriteBack::kWholeRecord when either changed).
game::WriteBackMask SetKind109Prices(game::ObjView item);
// The first seal 32 among the counted slots becomes 2, then the empty slots
// get seal 3 while the count (at most 16) is below the capacity (at most
// 16). False, and nothing changed, without a seal 32.
bool ReplaceSeal32(game::ObjView item);

// Staff kinds of the first family drawn each turn (level 1 kinds given),
// the third level of the second family kind 377 three times in four.
void PatchStaffKinds(std::span<const int> level1Kinds);

// The dungeon's own monsters without type 277 from floor 94, where type
// `monsterType` comes in at pop number 10 (floors 94 to 9999).
void SetMonsterPopData(hack::MonsterPopControl& monsters, int monsterType);

}  // namespace hacks::inferno
