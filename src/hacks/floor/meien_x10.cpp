// MeienX10: the laps from floor 9954 back to 994 (594 the tenth time), the
// progress text and the lap counter's reset at the start of an adventure.

#include "hacks/floor/meien_x10.h"

#include <cstdint>
#include <string>

#include "game/data/higi.h"
#include "game/memory/game_memory.h"
#include "game/records/fixed_records.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/bytes.h"
#include "hack/hack_context.h"
#include "hacks/common/floor_start_bodies.h"

namespace hacks {

namespace meien_x10_rows {

constexpr std::uint16_t kTurnFloor = 9954;
constexpr std::uint16_t kBackFloor = 994;
constexpr std::uint16_t kLongBackFloor = 594;
// The lap sent back to kLongBackFloor, and the lap that climbs on.
constexpr std::uint32_t kLongLap = 9;
constexpr std::uint32_t kLastLap = 10;
constexpr int kLapOffset = 0;
// Equals 9954 - 994, the floors lost on a normal return, so the progress does not jump: floor 9954
// on lap 0 and floor 994 on lap 1 both count as 9954.
constexpr std::int64_t kFloorsPerLap = 8960;
// The tenth return drops 400 floors further, to 594. Adding them back gives 594 + 89600 + 400 =
// 90594, the same as floor 9954 on lap 9.
constexpr std::int64_t kLastLapFloors = 400;
constexpr const char* kProgressSuffix = " / 100000";

// The lap count lives in the first four bytes of the higi flags, so it is kept and written along
// with them.
std::uint32_t Lap() { return game::ReadU32At(game::TheGameSnapshot().higiFlags.data(), kLapOffset); }

}  // namespace meien_x10_rows

void VeyraHackMeienX10::OnFloorStart() {
    namespace rows = meien_x10_rows;
    const std::uint32_t lap = rows::Lap();
    std::int64_t progress = std::int64_t{game::TheGameSnapshot().floorIndex} + std::int64_t{lap} * rows::kFloorsPerLap;
    if (lap == rows::kLastLap) progress += rows::kLastLapFloors;
    if (progress <= 0) progress = 0;
    hack::TheHackContext().SetInfoText(" " + std::to_string(progress) + rows::kProgressSuffix);
}

VeyraHackMeienX10::Mask VeyraHackMeienX10::ObjConvertDungeonState(ObjView obj, GameAddress) {
    using game::DungeonStateRecord;
    using game::WriteBack;
    namespace rows = meien_x10_rows;
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint32_t lap = rows::Lap();
    // Once the record holds the new floor it differs from the snapshot, so a repeated call does
    // not count a second lap.
    if (snapshot.currentFloor != rows::kTurnFloor || obj[DungeonStateRecord::kFloorIndex] != snapshot.currentFloor ||
        lap == rows::kLastLap) {
        return 0;
    }
    // Uses the lap read before the increment: 9 here means the tenth return.
    obj.Set(DungeonStateRecord::kFloorIndex, lap == rows::kLongLap ? rows::kLongBackFloor : rows::kBackFloor);
    game::StoreSaturatedU32(snapshot.higiFlags.data(), rows::kLapOffset, std::int64_t{lap} + 1);
    game::WriteHigiFlags();
    return WriteBack::kFloorChange | WriteBack::kSkipKindSync;
}

void VeyraHackMeienX10::ChangeHigi() {
    game::HigiFlags& flags = game::TheGameSnapshot().higiFlags;
    // A copy taken before the clearing, needed below to find which bytes changed.
    const game::HigiFlags held = flags;
    if (!ClearAllHigiInCopyAtStart()) return;
    game::StoreSaturatedU32(flags.data(), meien_x10_rows::kLapOffset, 0);
    game::WriteDifferingRuns(game::kHigiFlags.address, held, flags);
}

}  // namespace hacks
