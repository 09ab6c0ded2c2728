// The pristine values of the character-script value sites (and the sites of
// PatchMultiSite2BE71 in other modules).

#include "game/patches/chr_patches.h"
#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

void WriteChrSites(ResourceBytes resource) { WritePristineValues(resource, game::ChrValueMembers()); }
void CompareChrSites(DataBytes data, Mismatches& out) { ComparePristineValues(data, game::ChrValueMembers(), out); }

const PristineSiteTable kChrSites{"character-script values", WriteChrSites, CompareChrSites};

}  // namespace

}  // namespace sim
