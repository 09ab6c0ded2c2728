/*
 * Decides whether a misfortune is warded off, and puts misfortune and bell texts into the caller's
 * info lines. The pushed messages are left for the caller to show, while bells show theirs at
 * once.
 */
#include "hacks/common/misfortune_wards.h"

#include <string>

#include "game/records/item_fields.h"
#include "game/records/seals.h"
#include "game/util/random.h"

namespace hacks {

namespace {

constexpr std::uint32_t kWardOutOf = 256;
// 128 of 256 results ward it off, which is one half.
constexpr std::uint32_t kWardChance = 128;

bool WardHolds(const MisfortuneWard& ward, std::uint8_t heroBits) {
    if ((heroBits & ward.heroBit) != 0) return true;
    if (game::CountEquippedKind(ward.bracelet, game::EquipSlots::kAll) != 0) return true;
    return std::ranges::any_of(ward.seals, [](std::uint8_t seal) {
        return seal != MisfortuneWard::kNoSeal && game::CountEquippedSeal(seal, game::SealedEquipment::kBoth) != 0;
    });
}

}  // namespace

bool MisfortuneWardedOff(hack::InfoTextLines& lines, const MisfortuneWard& ward, std::uint8_t heroBits) {
    // The short circuit keeps the generator untouched when no protection holds.
    if (!WardHolds(ward, heroBits) || game::GetRandomBelow(kWardOutOf) >= kWardChance) return false;
    lines.Push(std::string(ward.message));
    return true;
}

void PushMisfortuneMessage(hack::InfoTextLines& lines, std::span<const MisfortuneRow> rows, std::int32_t number) {
    // Numbers start at 1, so with seven rows 1 to 7 are accepted and 7 reads index 6.
    if (number < 1 || static_cast<std::size_t>(number) > rows.size()) return;
    lines.Push(std::string(rows[static_cast<std::size_t>(number) - 1].message));
}

void RingMisfortuneBells(std::span<const MisfortuneBell> bells, std::int32_t lastTotalTurns,
                         std::int32_t totalTurns, hack::InfoTextLines& lines, BellClears clears,
                         void (*pause)(std::uint32_t ms)) {
    const std::size_t firstCleared = clears == BellClears::kBelowFirst ? 1 : 0;
    for (const MisfortuneBell& bell : bells) {
        // With last 100 and current 105, a bell at 105 rings and one at 100 does not, so
        // successive calls ring it once.
        if (lastTotalTurns >= bell.totalTurns || bell.totalTurns > totalTurns) continue;
        for (std::size_t line = firstCleared; line < lines.lines.size(); ++line) lines.lines[line].clear();
        lines.lines.back() = bell.text;
        lines.Show();
        if (bell.pauseMs != 0) pause(bell.pauseMs);
    }
}

}  // namespace hacks
