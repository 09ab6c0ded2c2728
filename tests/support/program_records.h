#pragma once

// The program-wide records that tests share: the attach record, the snapshot
// and the program's data resource.

#include <utility>

#include "app/attach/game_process_state.h"
#include "app/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "game/data/game_data_resource.h"
#include "support/synthetic_resource.h"

namespace sim {

// The synthetic resource as a program data resource; one shared object.
inline const game::GameDataResource& SyntheticDataResource() {
    static const game::GameDataResource resource = std::move(*game::GameDataResource::View(SyntheticResource()).resource);
    return resource;
}

// A clean attach record and snapshot; `resource` becomes the program's data
// resource, and parsed dungeon data starts over.
inline void ResetProgramRecords(const game::GameDataResource* resource = nullptr) {
    game::TheGameProcessState() = game::GameProcessState{};
    game::TheGameSnapshot() = game::GameSnapshot{};
    game::SetGameDataResource(resource);
    game::ClearDungeonDataCache();
}

}  // namespace sim
