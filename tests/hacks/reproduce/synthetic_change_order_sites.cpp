// The game's companion species at the four companion slots of its script.

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::DataOffset;

// ミナモ, ジンパチ, キハチ, ヘイジ.
constexpr game::PristineBytes kChangeOrderSites[] = {
    {"Cds1Text", DataOffset{0xFD73}, {5}},
    {"Cds1Text", DataOffset{0xFD88}, {7}},
    {"Cds1Text", DataOffset{0xFD9D}, {9}},
    {"Cds1Text", DataOffset{0xFDB2}, {10}},
};

void WriteChangeOrderSites(ResourceBytes resource) { WritePristineBytes(resource, kChangeOrderSites); }
void CompareChangeOrderSites(DataBytes data, Mismatches& out) { ComparePristineBytes(data, kChangeOrderSites, out); }

const PristineSiteTable kChangeOrderSiteTable{"ChangeOrder companion slots", WriteChangeOrderSites,
                                              CompareChangeOrderSites};

}  // namespace

}  // namespace sim
