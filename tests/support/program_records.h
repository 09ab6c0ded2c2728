#pragma once

// The program's data resource as tests share it.

#include <utility>

#include "game/util/program_wide.h"
#include "game/data/game_data_resource.h"
#include "support/synthetic_resource.h"

namespace sim {

// The synthetic resource as a program data resource; one shared object.
inline const game::GameDataResource& SyntheticDataResource() {
    static const game::GameDataResource resource = std::move(*game::GameDataResource::View(SyntheticResource()).resource);
    return resource;
}

// The program-wide state as the program starts, with `resource` as its data
// resource (for code that runs outside the tests' own reset).
inline void ResetProgramRecords(const game::GameDataResource* resource = nullptr) {
    game::ResetProgramWideState();
    game::SetGameDataResource(resource);
}

}  // namespace sim
