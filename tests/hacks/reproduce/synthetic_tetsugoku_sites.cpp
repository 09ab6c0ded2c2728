// The game's bytes at the seal sites Tetsugoku writes at floor starts. The
// item text it replaces is left out: the synthetic item texts lie there.

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::DataOffset;

constexpr game::PristineBytes kTetsugokuSealSites[] = {
    {"Cds1Item", DataOffset{0x5A21}, {5}},
    {"Cds1Item", DataOffset{0x8216C}, {5}},
};

void WriteTetsugokuSealSites(ResourceBytes resource) { WritePristineBytes(resource, kTetsugokuSealSites); }
void CompareTetsugokuSealSites(DataBytes data, Mismatches& out) {
    ComparePristineBytes(data, kTetsugokuSealSites, out);
}

const PristineSiteTable kTetsugokuSealSiteTable{"Tetsugoku seal sites", WriteTetsugokuSealSites,
                                                CompareTetsugokuSealSites};

}  // namespace

}  // namespace sim
