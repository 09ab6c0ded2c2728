#include "support/synthetic_main_sites.h"

#include "game/patches/main_module_patches.h"
#include "support/synthetic_pristine_sites.h"

namespace sim {

void WriteSyntheticMainSites(std::span<std::uint8_t> masterBlock) {
    WritePristineValues(masterBlock, game::MainModuleValueMembers());
}

}  // namespace sim
