#pragma once

// Monster statuses as rows of data, each kind of row with its one applier
// into a hack's status store at a floor start. Floors are floor numbers of
// this tick's snapshot unless a row says otherwise.
//
//   constexpr PristineStatusRow kRows[] = {{.type = 190, .drop = StatusDrop{0, 127}, .words = kGitanWords}};
//   StorePristineStatusRows(store, kRows);
//   constexpr TypeDrop kDrops[] = {{180, FixedDrop(0, 3).Between(94, 9999, 595, 255)}};
//   ChangeDropRows(store, kDrops);
//   constexpr SleepWakeRow kSleep[] = {ByBound(174, 52, {0x00, 0x00, 0xFF}, {0x00, 0xFF, 0xFF})};
//   ChangeSleepWakeRows(store, kSleep);

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/monster_status_control.h"

namespace hack {

inline constexpr std::uint16_t kHighestFloor = 0xFFFF;

// --- Sleep and wake bytes +44, +46 and +47.
struct SleepBytes {
    std::uint8_t sleep1, sleep2, sleep3;
};
inline constexpr SleepBytes kAllFF{0xFF, 0xFF, 0xFF};

// The floor a row's band is tested on.
enum class BandFloor : std::uint8_t { kFloorNumber, kCurrentFloor };

// Sleep bytes of a type: `inside` on floor numbers first to last, `outside`
// on the others.
struct SleepWakeRow {
    int type;
    std::uint16_t first, last;
    SleepBytes inside, outside;
    BandFloor floor = BandFloor::kFloorNumber;

    // The band tested on the current floor instead.
    constexpr SleepWakeRow OnCurrentFloor() const {
        return {type, first, last, inside, outside, BandFloor::kCurrentFloor};
    }
};
constexpr SleepWakeRow Always(int type, SleepBytes bytes) { return {type, 0, kHighestFloor, bytes, bytes}; }
// `upTo` on floor numbers up to `bound`, `above` above it.
constexpr SleepWakeRow ByBound(int type, std::uint16_t bound, SleepBytes upTo, SleepBytes above) {
    return {type, static_cast<std::uint16_t>(bound + 1), kHighestFloor, above, upTo};
}

void SetSleepBytes(game::MonsterStatusAll& status, SleepBytes bytes);
// Each row's bytes for this floor, in order, through ChangeSleepWake.
void ChangeSleepWakeRows(MonsterStatusControl& store, std::span<const SleepWakeRow> rows);

// --- Drop item (+48; 0 = none fixed) and drop rate (+45).
struct StatusDrop {
    std::uint16_t item;
    std::uint8_t rate;
};

// A drop on every floor but those of the band, which take `inBand`.
struct FloorDrop {
    struct Band {
        std::uint16_t first, last;
    };
    StatusDrop drop;
    std::optional<Band> band;
    StatusDrop inBand{};
    BandFloor floor = BandFloor::kFloorNumber;

    constexpr FloorDrop From(std::uint16_t first, std::uint16_t item, std::uint8_t rate) const {
        return Between(first, kHighestFloor, item, rate);
    }
    constexpr FloorDrop Between(std::uint16_t first, std::uint16_t last, std::uint16_t item,
                                std::uint8_t rate) const {
        return {drop, Band{first, last}, {item, rate}, floor};
    }
    // The band tested on the current floor instead.
    constexpr FloorDrop OnCurrentFloor() const { return {drop, band, inBand, BandFloor::kCurrentFloor}; }
    StatusDrop OnThisFloor() const;
};
constexpr FloorDrop FixedDrop(std::uint16_t item, std::uint8_t rate) { return {{item, rate}, std::nullopt, {}}; }

struct TypeDrop {
    int type;
    FloorDrop drop;
};
// Each row's drop for this floor, in order, through ChangeDropItem (a later
// row of the same type replaces an earlier one).
void ChangeDropRows(MonsterStatusControl& store, std::span<const TypeDrop> rows);

// --- Whole statuses.
// Routine words taken from another type's pristine status.
using CopyRoutines = void (game::MonsterStatusAll::*)(const game::Monster&);
struct Borrow {
    CopyRoutines copy = nullptr;
    int sourceType = 0;
};
// Words +20 and +22.
struct WordPair {
    std::uint16_t word20, word22;
};
inline constexpr WordPair kGitanWords{2358, 2360};
void SetWordPair(game::MonsterStatusAll& status, WordPair words);
// The values of MonsterStatusAll::SetStatus.
struct StatusValues {
    std::uint16_t maxHp, attack, defence, speed, exp;
};
// One routine word set to an id.
struct RoutineWord {
    game::StatusWord word;
    std::uint16_t id;
};
// The look of another type, plus `add`.
struct LookCopy {
    int sourceType;
    int add;
};

// A type's pristine status, changed from floor number `fromFloor` on (below
// it stored unchanged) and stored whole under `storedAs` (the type itself
// when 0). The borrowed words first, then the look, values, drop, words,
// routine word, sleep bytes and attribute bits.
struct PristineStatusRow {
    int type;
    std::uint16_t fromFloor = 0;
    std::optional<StatusDrop> drop{};
    std::optional<WordPair> words{};
    std::array<Borrow, 3> borrows{};
    int storedAs = 0;
    std::optional<LookCopy> look{};
    std::optional<StatusValues> values{};
    std::optional<SleepBytes> sleep{};
    std::optional<RoutineWord> routine{};
    // Bytes +28 and +29, the attribute bits, as one word.
    std::optional<std::uint16_t> attributes{};
};
// Each row into the store, in order, replacing what its key held.
void StorePristineStatusRows(MonsterStatusControl& store, std::span<const PristineStatusRow> rows);

// Rows that several hacks share: type 171 with gitan routines and drop and
// type 200's word 0; type 173 the same from floor 66 without a drop; type
// 268 with type 200's routines.
inline constexpr int kMamulType = 200;
inline constexpr PristineStatusRow kGamaraGitanRow{
    .type = 171,
    .drop = StatusDrop{566, 255},
    .words = kGitanWords,
    .borrows = {{{&game::MonsterStatusAll::CopyRoutine14To16From, 171},
                 {&game::MonsterStatusAll::CopyRoutine0From, kMamulType}}}};
inline constexpr PristineStatusRow kGamagonGitanRow{
    .type = 173,
    .fromFloor = 66,
    .drop = StatusDrop{0, 0},
    .words = kGitanWords,
    .borrows = {{{&game::MonsterStatusAll::CopyRoutine0From, kMamulType}}}};
inline constexpr PristineStatusRow kShioiyanRow{
    .type = 268,
    .borrows = {{{&game::MonsterStatusAll::CopyRoutines2To12From, kMamulType},
                 {&game::MonsterStatusAll::CopyRoutine14To16From, kMamulType}}}};

}  // namespace hack
