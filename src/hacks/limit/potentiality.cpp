/*
 * Derives the hack's time-dependent rules from one number, the minute of the current hour of play.
 * MinuteOfHour computes it from the snapshot's play time, and the hero hook, the item hook and the
 * script writer each ask for it anew, so no minute is stored between calls. The thresholds and the
 * compile-time byte table in potentiality_rows turn that minute into a speed, a strength gain or
 * script bytes. The bracelet patch and the item tables do not depend on it.
 */
#include "hacks/limit/potentiality.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "game/memory/patch_writers.h"
#include "game/patches/bracelet_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_definition.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace potentiality_rows {

using game::CharaRecord;

// At this rate kLimit's 216000 units are exactly 60 minutes, so the limit falls where the minute
// would wrap to 0.
constexpr std::uint32_t kPlayUnitsPerMinute = 3600;
constexpr std::uint32_t kMinutesPerHour = 60;

// From a minute of the hour on, the hero's speed word; the first row that
// the minute reaches applies.
struct SpeedRow {
    std::uint32_t fromMinute;
    std::int16_t speed;
};
// Must stay in descending order of minute: with 45 first, minute 57 would get speed 4 instead of
// 6.
constexpr SpeedRow kSpeedRows[] = {{55, 6}, {45, 4}};

// From this minute on: effect word 6 held and the sure-hit bit.
constexpr std::uint32_t kSureHitFromMinute = 30;
constexpr std::uint8_t kEffectWordIndex = 6;
constexpr std::uint16_t kEffectWordHeld = 0xFFFF;
constexpr std::uint8_t kSureHitBit = 0x20;

// Weapons gain this much base strength per step of the hour.
constexpr std::uint32_t kMinutesPerStep = 5;
constexpr std::uint32_t kStrengthPerStep = 3;

constexpr std::uint16_t kPowerBracelet = 96;
constexpr int kBraceletAnswer = 1;

// The script bytes of a minute: one at the hour-start site, one at each step site.
struct MinuteBytes {
    std::uint8_t hourStart;
    std::uint8_t step;
};
constexpr game::DataOffset kHourStartSite{0x12FFA};
constexpr std::array<game::DataOffset, 3> kStepSites{game::DataOffset{0x877C}, game::DataOffset{0x8823},
                                                     game::DataOffset{0x2C31D}};
// 31 at the hour-start site in the hour's first five minutes, else 0; the
// step byte 0 in the first three, then 3, 5, 7 ... rising every three minutes.
constexpr std::array<MinuteBytes, kMinutesPerHour> MinuteBytesOfHour() {
    constexpr std::uint32_t kHourStartMinutes = 5;
    constexpr std::uint8_t kHourStartByte = 31;
    constexpr std::uint32_t kMinutesPerStepByte = 3;
    std::array<MinuteBytes, kMinutesPerHour> rows{};
    for (std::uint32_t m = 0; m < kMinutesPerHour; ++m) {
        rows[m].hourStart = m < kHourStartMinutes ? kHourStartByte : 0;
        // The test for the first three minutes also keeps the unsigned subtraction from wrapping.
        // Minute 47 gives (47 - 3) / 3 = 14, then 2 * 14 + 3 = 31.
        rows[m].step = m < kMinutesPerStepByte
                           ? 0
                           : static_cast<std::uint8_t>(2 * ((m - kMinutesPerStepByte) / kMinutesPerStepByte) + 3);
    }
    return rows;
}
constexpr auto kMinuteBytes = MinuteBytesOfHour();
// Pins the edges of the steps at compile time, so a changed constant that shifts them stops the
// build.
static_assert(kMinuteBytes[2].step == 0 && kMinuteBytes[3].step == 3 && kMinuteBytes[6].step == 5 &&
              kMinuteBytes[47].step == 31 && kMinuteBytes[59].step == 39);
static_assert(kMinuteBytes[4].hourStart == 31 && kMinuteBytes[5].hourStart == 0);

// Item tables: kind 96 leaves them; in type 28 also the three after it.
constexpr ItemPopRow kRemovedKinds[] = {
    item_pop_rows::Remove(kAllItemTables, kPowerBracelet),
    item_pop_rows::Remove(kAllItemTables, 103),
    item_pop_rows::Remove(kAllItemTables, 105),
    item_pop_rows::Remove(kAllItemTables, 99),
};
// Counts rows from the front of kRemovedKinds, so the row of kind 96 has to stay first.
constexpr std::size_t kRemovedInEveryType = 1;

// Empty before minute 45, which tells the caller to leave the hero's speed as it is.
std::optional<std::int16_t> SpeedAtMinute(std::uint32_t minute) {
    for (const SpeedRow& row : kSpeedRows) {
        if (minute >= row.fromMinute) return row.speed;
    }
    return std::nullopt;
}

}  // namespace potentiality_rows

std::uint32_t VeyraHackPotentiality::MinuteOfHour() {
    namespace rows = potentiality_rows;
    // Whole minutes first, then the remainder: 180000 units give 50. The result stays below 60, so
    // Cds2Veyra can index its table without a check.
    return game::TheGameSnapshot().playTime / rows::kPlayUnitsPerMinute % rows::kMinutesPerHour;
}

// Applies the time limit first, then adds write-back bits only for what really changed in the
// record.
VeyraHackPotentiality::Mask VeyraHackPotentiality::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = potentiality_rows;
    using game::CharaRecord;
    Mask mask = ApplyLimit(kLimit, obj);
    const std::uint32_t minute = MinuteOfHour();
    // Waits until a turn has been counted on the floor, and skips the write when the record
    // already holds the wanted speed.
    if (const std::optional<std::int16_t> speed = rows::SpeedAtMinute(minute);
        speed && game::TheGameSnapshot().floorTurns >= 1 && obj[CharaRecord::kSpeeds[1]] != *speed) {
        game::SetCharaSpeed(obj, *speed);
        mask |= game::WriteBack::kCharaBlock;
    }
    if (minute >= rows::kSureHitFromMinute) {
        // The effect word is set through its own function and not in obj, so it adds nothing to
        // the mask.
        if (game::WorkEffectWord(rows::kEffectWordIndex) != rows::kEffectWordHeld) {
            game::SetWorkEffectWord(rows::kEffectWordIndex, rows::kEffectWordHeld);
        }
        const std::uint8_t flags = obj[CharaRecord::kFlagByte102];
        if ((flags & rows::kSureHitBit) == 0) {
            // Sets the one bit on top of the flags just read, so the other bits of the byte
            // survive.
            obj.Set(CharaRecord::kFlagByte102, flags | rows::kSureHitBit);
            mask |= game::WriteBack::kCharaBlock;
        }
    }
    return mask;
}

VeyraHackPotentiality::Mask VeyraHackPotentiality::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = potentiality_rows;
    using game::ItemRecord;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (!game::IsWeaponKind(kind)) return 0;
    // Reading the pristine definition keeps the gain from piling up: each call starts from the
    // unedited base strength, not from the value an earlier call wrote.
    const game::ItemDefinition definition(kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip);
    if (definition.IsEmpty()) return 0;
    // Integer division makes the gain rise in steps: minute 37 gives 3 * 7 = 21, and minute 59
    // gives the hour's highest, 3 * 11 = 33.
    const std::uint32_t gain = rows::kStrengthPerStep * (MinuteOfHour() / rows::kMinutesPerStep);
    // Summed in 32 bits and capped before narrowing, so a high base strength cannot wrap round to
    // a small one.
    const std::uint32_t strength = std::min<std::uint32_t>(definition.baseStrength + gain, UINT16_MAX);
    return game::SetItemBaseStrength(obj, static_cast<std::uint16_t>(strength)) ? game::WriteBack::kWholeRecord : 0;
}

void VeyraHackPotentiality::Cds1Veyra() {
    namespace rows = potentiality_rows;
    game::PatchBraceletSites(rows::kPowerBracelet, rows::kBraceletAnswer);
}

void VeyraHackPotentiality::Cds2Veyra() {
    namespace rows = potentiality_rows;
    // Both values come from one row and so from the same minute; minute 4, for example, writes 31
    // at the hour-start site and 3 at the three step sites.
    const rows::MinuteBytes& bytes = rows::kMinuteBytes[MinuteOfHour()];
    game::WriteGameByteList(game::DataOffsets{rows::kHourStartSite}, {bytes.hourStart});
    game::WriteGameByteList(game::DataOffsets{rows::kStepSites[0], rows::kStepSites[1], rows::kStepSites[2]},
                            {bytes.step, bytes.step, bytes.step});
}

void VeyraHackPotentiality::SetItemPopControlData() {
    namespace rows = potentiality_rows;
    const std::span<const ItemPopRow> removed(rows::kRemovedKinds);
    // Selects all four removals in this one dungeon type; elsewhere only the leading row is passed
    // on.
    const bool allOfThem = game::TheGameSnapshot().dungeonType == game::kDungeonManpoNoKeiken;
    SetItemPopDataEdited(itemPop, allOfThem ? removed : removed.first(rows::kRemovedInEveryType));
}

}  // namespace hacks
