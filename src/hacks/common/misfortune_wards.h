#pragma once

// The protections against the nightmare hacks' misfortunes: a bracelet worn,
// a seal on the equipped weapon or shield, or a bit of the hero's byte +101
// lets an even chance ward one off, and the ward's message is shown.

#include <algorithm>
#include <array>
#include <cstdint>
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

// The field lowered by `amount`, never below `lowest`.
template <typename T>
void LowerFieldToAtLeast(game::ObjView record, game::ObjField<T> field, int amount, int lowest) {
    record.Set(field, std::max<int>(record[field] - amount, lowest));
}

}  // namespace hacks
