// The game's bytes at the two script tests TenMadeToBe blanks.

#include "hacks/state/ten_made_to_be_rows.h"
#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

namespace rows = hacks::ten_made_to_be_rows;

void WriteTenMadeToBeSites(ResourceBytes resource) { WritePristineBytes(resource, rows::kBlankedTests); }
void CompareTenMadeToBeSites(DataBytes data, Mismatches& out) {
    ComparePristineBytes(data, rows::kBlankedTests, out);
}

const PristineSiteTable kTenMadeToBeSiteTable{"TenMadeToBe script tests", WriteTenMadeToBeSites,
                                              CompareTenMadeToBeSites};

}  // namespace

}  // namespace sim
