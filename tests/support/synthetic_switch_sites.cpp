#include "support/synthetic_switch_sites.h"

#include "game/patches/chr_switch_patches.h"
#include "game/patches/main_module_patches.h"
#include "support/synthetic_pristine_sites.h"

namespace sim {

void WriteSyntheticSwitchSites(std::span<std::uint8_t> masterBlock) {
    WritePristineBytes(masterBlock, game::MainModulePristineBytes());
    WritePristineBytes(masterBlock, game::ChrSwitchPristineBytes());
}

}  // namespace sim
