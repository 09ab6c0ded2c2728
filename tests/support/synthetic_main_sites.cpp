// The pristine values of the main, game-sequence and map patch sites.

#include "game/patches/main_module_patches.h"
#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

void WriteMainSites(ResourceBytes resource) { WritePristineValues(resource, game::MainModuleValueMembers()); }
void CompareMainSites(DataBytes data, Mismatches& out) {
    ComparePristineValues(data, game::MainModuleValueMembers(), out);
}

const PristineSiteTable kMainSites{"main-module values", WriteMainSites, CompareMainSites};

}  // namespace

}  // namespace sim
