// The game's bytes at the item data sites the QuarterHamabe chain writes at
// floor starts and on new turns, where no other table holds them. (The
// synthetic block keeps item entries where the game holds the description
// the Hard hack writes over at 0x667C7, so that text is not among them.)

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::DataOffset;

constexpr game::PristineBytes kQuarterHamabeItemSites[] = {
    {"Cds1Item", DataOffset{0x5D34}, {1}},
    {"Cds1Item", DataOffset{0x5F2A}, {0x25, 0xB0, 0x21, 0x01, 0x04, 0x00}},
    {"Cds1Item", DataOffset{0x5A0B}, {6}},
    {"Cds1Item", DataOffset{0x59C9}, {29}},
    {"Cds1Item", DataOffset{0x1E14C}, {0x1A, 0x80, 0x01, 0x33, 0x00, 0x01, 0x30, 0x06, 0x01, 0x90, 0x01}},
    {"Cds1Item", DataOffset{0x1E15F}, {0x1A, 0x88, 0x00, 0x7D, 0xBA, 0x8D, 0x01, 0x02, 0x97, 0xFF,
                                       0x90, 0x01, 0x1F, 0x90, 0x01, 0x97, 0xFF, 0x12, 0xA1, 0x00}},
    {"Cds1Item", DataOffset{0x7229}, {0x15, 0x10, 0xB0, 0x06, 0x00, 0x01, 0x41, 0x15, 0x00, 0xFF}},
    {"Cds1Item", DataOffset{0x5FA9}, {0x1A, 0x88, 0x00, 0x34, 0x90, 0x01, 0x9D, 0x07, 0x02, 0xB0, 0x0D, 0x00, 0x0A}},
    // The five item values of the day.
    {"SetDayItemValues", DataOffset{0x87627}, {20}},
    {"SetDayItemValues", DataOffset{0x86A87}, {10}},
    {"SetDayItemValues", DataOffset{0x77C2F}, {20}},
    {"SetDayItemValues", DataOffset{0x7B60D}, {10}},
    {"SetDayItemValues", DataOffset{0x882A8}, {10}},
};

void WriteQuarterHamabeItemSites(ResourceBytes resource) {
    WritePristineBytes(resource, kQuarterHamabeItemSites);
}
void CompareQuarterHamabeItemSites(DataBytes data, Mismatches& out) {
    ComparePristineBytes(data, kQuarterHamabeItemSites, out);
}

const PristineSiteTable kQuarterHamabeItemSiteTable{"QuarterHamabe item patch sites", WriteQuarterHamabeItemSites,
                                                    CompareQuarterHamabeItemSites};

}  // namespace

}  // namespace sim
