// The game's bytes at the item data sites Tetsugoku writes at floor starts:
// the item text it replaces and the two seal bytes.

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::DataOffset;

constexpr game::PristineBytes kTetsugokuItemSites[] = {
    // "呪いをうけない" as Shift-JIS bytes, without its NUL.
    {"Cds1Item", DataOffset{0x66994}, {0x8E, 0xF4, 0x82, 0xA2, 0x82, 0xF0, 0x82, 0xA4, 0x82, 0xAF, 0x82, 0xC8, 0x82, 0xA2}},
    {"Cds1Item", DataOffset{0x5A21}, {5}},
    {"Cds1Item", DataOffset{0x8216C}, {5}},
};

void WriteTetsugokuItemSites(ResourceBytes resource) { WritePristineBytes(resource, kTetsugokuItemSites); }
void CompareTetsugokuItemSites(DataBytes data, Mismatches& out) {
    ComparePristineBytes(data, kTetsugokuItemSites, out);
}

const PristineSiteTable kTetsugokuItemSiteTable{"Tetsugoku item sites", WriteTetsugokuItemSites,
                                                CompareTetsugokuItemSites};

}  // namespace

}  // namespace sim
