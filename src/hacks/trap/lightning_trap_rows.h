#pragma once

// LightningTrap's data: the first-visit monster rows by family and level,
// the new-item rows, the Ereki box and the generator's status.

#include <array>
#include <cstdint>

#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/record_field.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/common/monster_status_edits.h"

namespace hacks::lightning_trap_rows {

// ---- Monsters met for the first time.

enum class MonsterAct : std::uint8_t {
    kStatus,          // SetCharaStatusMarked with the row's values
    kAnger,           // anger counter held on
    kMark,            // +422 held on
    kMarkOneInThree,  // kMark when a draw below 3 is 0
    kLookOf183,       // ApplyMonsterToChara(183, kRoutine476From16)
};

struct MonsterRow {
    std::uint16_t species;
    // kAnyLevel: every level.
    std::uint16_t level;
    MonsterAct act;
    game::CharaStatusValues status{};
};

constexpr MonsterRow St(std::uint16_t species, std::uint16_t level, std::uint16_t h, std::uint16_t a,
                        std::uint16_t d, std::uint16_t s, std::uint16_t e) {
    return {species, level, MonsterAct::kStatus, {h, a, d, s, e}};
}
constexpr MonsterRow Anger(std::uint16_t species, std::uint16_t level = kAnyLevel) {
    return {species, level, MonsterAct::kAnger};
}
constexpr MonsterRow Mark(std::uint16_t species, std::uint16_t level = kAnyLevel) {
    return {species, level, MonsterAct::kMark};
}
constexpr MonsterRow MarkOneInThree(std::uint16_t species, std::uint16_t level) {
    return {species, level, MonsterAct::kMarkOneInThree};
}
constexpr MonsterRow LookOf183(std::uint16_t species, std::uint16_t level) {
    return {species, level, MonsterAct::kLookOf183};
}

// Every matching row applies, in this order.
inline constexpr MonsterRow kMonsterRows[] = {
    St(5, 1, 25, 45, 15, 2, 0),
    St(7, 1, 45, 15, 30, 2, 0),
    Mark(73),
    St(74, kAnyLevel, 100, 50, 40, 4, 3000),
    St(75, kAnyLevel, 150, 150, 40, 2, 10000),
    St(78, 2, 72, 32, 16, 4, 200), St(78, 3, 100, 50, 25, 6, 2000), Anger(78),
    Anger(79, 2), St(79, 3, 200, 50, 15, 6, 1500), Anger(79, 3),
    St(80, 2, 120, 50, 5, 4, 450), St(80, 3, 200, 100, 10, 8, 5000),
    St(87, 2, 80, 15, 11, 8, 800),
    LookOf183(88, 3),
    Anger(90, 3), St(90, 4, 120, 50, 15, 4, 1600), Anger(90, 4),
    St(93, 2, 64, 23, 13, 4, 105), Anger(93, 2), St(93, 3, 150, 45, 10, 4, 1500), Anger(93, 3),
    St(97, kAnyLevel, 4, 0, 0, 6, 10),
    LookOf183(99, 2), LookOf183(99, 3),
    St(100, 3, 150, 50, 15, 8, 2450),
    St(101, 2, 53, 22, 12, 4, 68), St(101, 4, 150, 40, 20, 6, 2800), Anger(101),
    Mark(102, 1), Mark(102, 2), St(102, 4, 1, 0, 25, 2, 4),
    St(107, 2, 49, 24, 7, 4, 120), St(107, 3, 120, 35, 10, 8, 2000),
    Anger(109, 1), St(109, 2, 108, 32, 5, 4, 155), St(109, 3, 130, 48, 18, 6, 3500),
    St(110, 1, 62, 24, 10, 4, 80), St(110, 2, 95, 32, 13, 4, 250), St(110, 3, 105, 37, 15, 4, 800),
    St(111, 3, 160, 50, 15, 4, 4200), Anger(111),
    Mark(112, 1), Mark(112, 2), MarkOneInThree(112, 3), St(112, 4, 120, 58, 30, 2, 1200),
    Anger(113, 1), St(113, 2, 90, 40, 20, 4, 380), St(113, 3, 160, 70, 15, 6, 3800), Anger(113, 3),
    Anger(118),
    St(120, 2, 70, 30, 17, 4, 99), St(120, 3, 120, 45, 25, 6, 666), Anger(120),
    St(122, 3, 60, 25, 15, 4, 90), Anger(122, 3),
};

inline constexpr std::uint16_t kHeldOn = 0xFFFF;
inline constexpr std::uint32_t kMarkDraws = 3;
inline constexpr int kLookType = 183;

// This family's +416 counts the turns left below kCountdownTurns.
inline constexpr std::uint16_t kCountdownFamily = 5;
inline constexpr std::uint16_t kCountdownTurns = 10;
// This family is slow and fast by turns, its phase in +498.
inline constexpr std::uint16_t kPhasedFamily = 139;
struct Phase {
    std::uint8_t mark;
    std::int16_t speed;
    std::uint16_t turns;
};
inline constexpr Phase kSlowPhase{2, 1, 100};
inline constexpr Phase kFastPhase{3, 4, 10};

// ---- Items.

inline constexpr std::uint16_t kPickaxe = 8;
inline constexpr std::uint16_t kRefreshedNever = 109;
inline constexpr std::uint16_t kBlessedBook = 304;
inline constexpr std::uint16_t kErekiBox = 454;

// Numbers of new items: first + a draw below spread (none when 0).
struct NumberRow {
    std::uint16_t kind;
    std::int32_t first;
    std::uint32_t spread;
};
inline constexpr NumberRow kNewNumbers[] = {{364, 9, 0}, {393, 9, 0}, {368, 3, 4}};

// The box's seals, added in this order while there is room.
struct SealRun {
    std::uint8_t seal;
    int count;
};
inline constexpr SealRun kBoxSeals[] = {{16, 1}, {13, 6}, {14, 5}, {11, 4}};
inline constexpr int kBoxSealCapacity = 16;
inline constexpr std::uint32_t kBoxExperience = 375000;
inline constexpr std::uint16_t kBoxGauge = 211;
inline constexpr game::ObjField<std::uint16_t> kBoxSetting{392};
inline constexpr std::uint16_t kBoxSettingValue = 54;

// The pickaxe regains durability on a new floor up to this, by this much.
inline constexpr std::uint16_t kPickaxeRegainUpTo = 120;
inline constexpr std::uint16_t kPickaxeRegain = 10;
inline constexpr std::string_view kPickaxeNameHead = "つるはし(";
inline constexpr std::string_view kPickaxeNameTail = ")";

// ---- The hero.

inline constexpr std::uint16_t kHeroMaxHp = 1;
inline constexpr int kHeroLevel = 1;

// ---- Starting items.

inline constexpr std::uint16_t kStartingBracelets[] = {89, 102};
inline constexpr std::uint16_t kPickaxeSeal = 11;
inline constexpr std::uint16_t kPickaxeSealCapacity = 1;
inline constexpr std::uint16_t kStoragePot = 388;
inline constexpr std::int32_t kStoragePotSize = 5;

// ---- Floor start.

inline constexpr std::uint16_t kUppunPot = 393;
inline constexpr int kGameSeqValue = 1;
inline constexpr int kMainD0C9Value = 1;
// Item-category weights: scrolls alone.
inline constexpr std::array<std::uint16_t, 15> kScrollsOnly{0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0};
inline constexpr std::array<std::uint16_t, 13> kSection5Row{0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};

namespace edits = hacks::monster_status_edits;
inline constexpr std::uint16_t kGenerator = 334;
// With edits::kGeneratorBody first.
inline constexpr edits::Edit kGeneratorStatus[] = {
    edits::Target(kGenerator),
    edits::Name("ジェネレータ", 0),
    edits::S(900, 200, 100, 1, 32767),
};
static_assert(edits::IsWellFormed(kGeneratorStatus));

}  // namespace hacks::lightning_trap_rows
