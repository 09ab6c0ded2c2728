// The stated pristine bytes of the switch, fill and special patch sites.

#include "game/patches/chr_switch_patches.h"
#include "game/patches/main_module_patches.h"
#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

void WriteSwitchSites(ResourceBytes resource) {
    WritePristineBytes(resource, game::MainModulePristineBytes());
    WritePristineBytes(resource, game::ChrSwitchPristineBytes());
}
void CompareSwitchSites(DataBytes data, Mismatches& out) {
    ComparePristineBytes(data, game::MainModulePristineBytes(), out);
    ComparePristineBytes(data, game::ChrSwitchPristineBytes(), out);
}

const PristineSiteTable kSwitchSites{"switch runs", WriteSwitchSites, CompareSwitchSites};

}  // namespace

}  // namespace sim
