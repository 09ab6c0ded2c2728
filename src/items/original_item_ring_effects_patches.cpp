// The ring hooks that switch script runs of the master data block, and the
// explosion patch.

#include "items/original_item_ring_effects.h"

#include <algorithm>

#include "game/memory/patch_writers.h"
#include "game/util/random.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "hack/floor_queries.h"

namespace items {

// The caller decides when to write: nothing here compares with the bytes already in place, so
// repeating a state writes the same bytes again.
void WriteRingScriptRuns(std::span<const RingScriptRun> runs, game::Switch state) {
    for (const RingScriptRun& run : runs) {
        const std::span<const std::uint8_t> bytes = state == game::Switch::kOn ? run.on.Bytes() : run.off.Bytes();
        Data::Array<std::uint8_t> list(static_cast<std::uint32_t>(bytes.size()));
        std::ranges::copy(bytes, list.begin());
        game::WriteGameByteList(game::DataOffsets{run.offset}, list);
    }
}

// The draw below 13 gives 0 to 12, so a countdown starts at 3 to 15.
int DrawExplosionCountdown() { return 3 + static_cast<int>(game::GetRandomBelow(13)); }

// Drawing, running down and writing happen in that order within one call. If 100 draws 5 and 2
// turns elapsed while worn, the call ends at 3; 4 more turns give max(3 - 4, 0) = 0, and the runs
// are armed in that same call. The countdown then stays at 0 until the caller changes it.
void ChangeExplosionPatch(int& countdown, EquipState state, const std::function<int()>& draw,
                          std::span<const RingScriptRun> runs) {
    constexpr int kRunningDown = 50;
    if (!hack::TurnCounterChanged()) return;
    if (countdown == kExplosionCountdownDraw) countdown = draw();
    const bool worn = state == EquipState::kWorn;
    const int turns = game::TurnsElapsed();
    if (worn && turns > 0 && countdown >= 1 && countdown <= kRunningDown) countdown = std::max(countdown - turns, 0);
    // Taking the ring off disarms the runs on the next changed turn but keeps the countdown, which
    // goes on from there when the ring is worn again.
    WriteRingScriptRuns(runs, game::SwitchOf(worn && countdown == 0));
}

int OriginalItemRing2000yoke::WriteItemData(std::uint16_t kind) {
    const int result = OriginalItemRingDefined::WriteItemData(kind);
    const int lowByte = kind & 0xFF;
    // The same byte goes to each site; gameKind is not read here.
    for (const BraceletKindSite& site : k2000yokeKindSites) {
        game::WriteGameBytes(game::DataOffsets{site.offset}, {lowByte});
    }
    return result;
}

void OriginalItemRingFuyuu::OnTick(std::uint16_t) {
    if (!hack::TurnCounterChanged()) return;
    WriteRingScriptRuns(kFuyuuRuns, game::SwitchOf(equipState == EquipState::kWorn));
}

void OriginalItemRingMamonoyoke::OnTick(std::uint16_t kind) {
    if (hack::TurnCounterChanged()) game::PatchMain10009(game::IsKindEquipped(kind));
}

// The equipment is asked afresh instead of using the tracked state, so a turn without the bracelet
// puts the game's own bytes back.
void OriginalItemRingOnnen::OnTick(std::uint16_t kind) {
    if (hack::TurnCounterChanged()) WriteRingScriptRuns(kOnnenRuns, game::SwitchOf(game::IsKindEquipped(kind)));
}

void OriginalItemRingTodo::OnNewTurn(std::uint16_t kind) { game::PatchChr1CC79(game::IsKindEquipped(kind)); }

}  // namespace items
