// The game's values at the script bytes the JobMaster techniques change.

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::DataOffset;

// Lists the bytes expected at fixed offsets of a script, and both functions below work from this
// one list, so what is written into a synthetic resource and what data is compared with cannot
// drift apart. A row covers as many bytes as it lists: the one at 0x5BDE runs to 0x5BE2.
constexpr game::PristineBytes kJobMasterHigiSites[] = {
    {"Cds1Higi", DataOffset{0xB8784}, {20}},
    {"Cds1Higi", DataOffset{0x36A60}, {15}},
    {"Cds1Higi", DataOffset{0x36A94}, {10}},
    {"Cds1Higi", DataOffset{0x5BDE}, {0x23, 0xB0, 0x08, 0x00, 0x02}},
    {"Cds1Higi", DataOffset{0xB820D}, {15}},
    {"Cds1Higi", DataOffset{0xB839F}, {65}},
    {"Cds1Higi", DataOffset{0xB840A}, {66}},
    {"Cds1Higi", DataOffset{0xB840E}, {10}},
    {"Cds1Higi", DataOffset{0x5D72}, {5}},
    {"Cds1Higi", DataOffset{0x5DB6}, {5}},
    {"Cds1Higi", DataOffset{0x5DFA}, {5}},
    {"Cds1Higi", DataOffset{0x5E58}, {5}},
    {"Cds1Higi", DataOffset{0x5E9C}, {5}},
    {"Cds1Higi", DataOffset{0x5EE1}, {5}},
    {"Cds1Higi", DataOffset{0xB5A87}, {25}},
};

void WriteJobMasterHigiSites(ResourceBytes resource) { WritePristineBytes(resource, kJobMasterHigiSites); }
void CompareJobMasterHigiSites(DataBytes data, Mismatches& out) {
    ComparePristineBytes(data, kJobMasterHigiSites, out);
}

// Joins the writer and the comparer under one label; a new site needs only a row in the list
// above.
const PristineSiteTable kJobMasterHigiSiteTable{"JobMaster technique sites", WriteJobMasterHigiSites,
                                                CompareJobMasterHigiSites};

}  // namespace

}  // namespace sim
