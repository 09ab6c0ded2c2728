#pragma once

// The protections against the nightmare hacks' misfortunes: a bracelet worn,
// a seal on the equipped weapon or shield, or a bit of the hero's byte +101
// lets an even chance ward one off, and the ward's message is shown.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/records/record_field.h"
#include "hack/veyra_hack.h"

namespace hacks {

struct MisfortuneWard {
    static constexpr std::uint8_t kNoSeal = 0;
    static constexpr std::uint8_t kNoHeroBit = 0;

    std::uint16_t bracelet;
    std::array<std::uint8_t, 2> seals;
    std::uint8_t heroBit;
    std::string_view message;
};

namespace misfortune_wards {

constexpr std::string_view kLevelKeptText = " → しかし、レベルは下がらなかった！";
constexpr std::string_view kStrengthKeptText = " → しかし、ちからは下がらなかった！";
// ドレインよけの腕輪, ねむらずの腕輪, サビよけの腕輪.
constexpr std::uint16_t kDrainBracelet = 107;
constexpr std::uint16_t kSleeplessBracelet = 101;
constexpr std::uint16_t kRustBracelet = 83;
constexpr auto kNoSeal = MisfortuneWard::kNoSeal;
constexpr auto kNoHeroBit = MisfortuneWard::kNoHeroBit;

constexpr MisfortuneWard kLevel{kDrainBracelet, {kNoSeal, kNoSeal}, kNoHeroBit, kLevelKeptText};
constexpr MisfortuneWard kSleep{kSleeplessBracelet, {kNoSeal, kNoSeal}, 0x01, " → しかし、眠らなかった！"};
// 消 or う.
constexpr MisfortuneWard kStrength{kDrainBracelet, {95, 66}, 0x04, kStrengthKeptText};
constexpr MisfortuneWard kFullness{kDrainBracelet, {kNoSeal, kNoSeal}, 0x02, " → しかし、満腹度は下がらなかった！"};
// 消 only.
constexpr MisfortuneWard kMaxStrength{kDrainBracelet, {95, kNoSeal}, kNoHeroBit, kStrengthKeptText};
// 金 (the weapon's and the shield's).
constexpr MisfortuneWard kWeapon{kRustBracelet, {11, 12}, kNoHeroBit, " → しかし、武器の修正値は下がらなかった！"};
constexpr MisfortuneWard kShield{kRustBracelet, {62, 63}, kNoHeroBit, " → しかし、盾の修正値は下がらなかった！"};

}  // namespace misfortune_wards

// The ward holds, and the even chance is rolled only then: its message goes
// to `lines` and true is answered.
bool MisfortuneWardedOff(hack::InfoTextLines& lines, const MisfortuneWard& ward, std::uint8_t heroBits = 0);

// A misfortune numbered from 1 in its table: its chance by weight and its message.
struct MisfortuneRow {
    std::uint32_t weight;
    std::string_view message;
};
template <std::size_t N>
constexpr std::array<std::uint32_t, N> MisfortuneWeights(const MisfortuneRow (&rows)[N]) {
    std::array<std::uint32_t, N> weights{};
    for (std::size_t k = 0; k < N; ++k) weights[k] = rows[k].weight;
    return weights;
}
// The message of misfortune `number` pushed to `lines`; nothing for a number outside the table.
void PushMisfortuneMessage(hack::InfoTextLines& lines, std::span<const MisfortuneRow> rows, std::int32_t number);

// A bell that rings once the adventure's total turns reach its count; a
// pause holds the player on its text.
struct MisfortuneBell {
    std::int32_t totalTurns;
    std::string_view text;
    std::uint32_t pauseMs = 0;
};
// The lines a bell's text clears: all of them, or all but the first.
enum class BellClears : std::uint8_t { kAllLines, kBelowFirst };
// Each bell whose count lies after `lastTotalTurns` and up to `totalTurns`,
// in order: its text alone in the last line of `lines`, shown, then its
// pause (if any) through `pause`.
void RingMisfortuneBells(std::span<const MisfortuneBell> bells, std::int32_t lastTotalTurns,
                         std::int32_t totalTurns, hack::InfoTextLines& lines, BellClears clears,
                         void (*pause)(std::uint32_t ms));

// The field lowered by `amount`, never below `lowest`.
template <typename T>
void LowerFieldToAtLeast(game::ObjView record, game::ObjField<T> field, int amount, int lowest) {
    record.Set(field, std::max<int>(record[field] - amount, lowest));
}

}  // namespace hacks
