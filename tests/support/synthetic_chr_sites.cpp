#include "support/synthetic_chr_sites.h"

#include "game/patches/chr_patches.h"
#include "support/synthetic_pristine_sites.h"

namespace sim {

void WriteSyntheticChrSites(std::span<std::uint8_t> masterBlock) {
    WritePristineValues(masterBlock, game::ChrValueMembers());
}

}  // namespace sim
