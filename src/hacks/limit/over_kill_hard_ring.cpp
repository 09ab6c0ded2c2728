/*
 * On a changed turn the code picks three bytes for the trap routine from the ring's state and the
 * dungeon type, and patches them in. A worn seal 68 takes a separate path that writes only the
 * trap test byte. The two paths share that byte: one clears it, the other restores it, so they
 * must stay paired.
 */
#include "hacks/limit/over_kill_hard_ring.h"

#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/patches/main_module_patches.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/limit/over_kill_shared.h"

namespace hacks {

namespace over_kill_hard_ring {

constexpr std::uint8_t kTrapTestSeal = 68;
constexpr game::DataOffset kTrapTestByte{0x12FFA};
constexpr std::uint8_t kTrapTestOff = 0;

// The three values of the trap routine.
struct TrapRoutineValues {
    std::uint8_t first;
    std::uint8_t second;
    std::uint8_t third;
};
constexpr game::DungeonSet kWornDungeons = over_kill_shared::kGroupA;
constexpr TrapRoutineValues kWornInGroup{25, 25, 100};
constexpr TrapRoutineValues kWornElsewhere{0, 0, 100};
constexpr game::DungeonSet kBareDungeons{16, 20, 33};
constexpr TrapRoutineValues kBareInGroup{100, 100, 100};
constexpr TrapRoutineValues kGameValues{25, 75, 101};

}  // namespace over_kill_hard_ring

void VeyraHackOverKillHard::OriginalItemRingFuyuu_l::OnTick(std::uint16_t) {
    namespace r = over_kill_hard_ring;
    if (!hack::TurnCounterChanged()) return;
    if (game::CountEquippedSeal(r::kTrapTestSeal, game::SealedEquipment::kBoth) >= 1) {
        game::WriteGameByteList(game::DataOffsets{r::kTrapTestByte}, {r::kTrapTestOff});
        return;
    }
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    // Worn in a type of kGroupA gives 25, 25, 100 and worn elsewhere 0, 0, 100; not worn in type
    // 16, 20 or 33 gives 100, 100, 100, otherwise 25, 75, 101.
    const r::TrapRoutineValues& v =
        equipState == items::EquipState::kWorn ? (r::kWornDungeons.Has(type) ? r::kWornInGroup : r::kWornElsewhere)
                                               : (r::kBareDungeons.Has(type) ? r::kBareInGroup : r::kGameValues);
    game::PatchMain130AF(v.first, v.second, v.third);
    game::RestoreDataBytes(r::kTrapTestByte, 1);
}

}  // namespace hacks
