// The game's bytes at the script sites the JobMaster jobs switch every tick.

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::DataOffset;

constexpr game::PristineBytes kJobMasterItemsSites[] = {
    // The 1E-instruction on variable 0xB802.
    {"Cds2Veyra", DataOffset{0x731F}, {0x1E, 0xB8, 0x02}},
    // The byte operands of the 52-command into 0xB001 and of the 20-instruction after it.
    {"Cds2Veyra", DataOffset{0x8B666}, {3}},
    {"Cds2Veyra", DataOffset{0x8B66B}, {2}},
    // The 1F-instruction that sets variable 0xF03C to 0.
    {"Cds2Veyra", DataOffset{0x12FFA}, {0x1F}},
};

void WriteJobMasterItemsSites(ResourceBytes resource) { WritePristineBytes(resource, kJobMasterItemsSites); }
void CompareJobMasterItemsSites(DataBytes data, Mismatches& out) {
    ComparePristineBytes(data, kJobMasterItemsSites, out);
}

const PristineSiteTable kJobMasterItemsSiteTable{"JobMaster job patch sites", WriteJobMasterItemsSites,
                                                 CompareJobMasterItemsSites};

}  // namespace

}  // namespace sim
