// The game's byte at the CHR command site ZibunHojo blanks at floor starts.

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::DataOffset;

constexpr game::PristineBytes kZibunHojoSites[] = {
    {"Cds1MonsterStatus", DataOffset{0x37090}, {0x1A}},
};

void WriteZibunHojoSites(ResourceBytes resource) { WritePristineBytes(resource, kZibunHojoSites); }
void CompareZibunHojoSites(DataBytes data, Mismatches& out) { ComparePristineBytes(data, kZibunHojoSites, out); }

const PristineSiteTable kZibunHojoSiteTable{"ZibunHojo patch sites", WriteZibunHojoSites, CompareZibunHojoSites};

}  // namespace

}  // namespace sim
