/*
 * Copies a fixed table of byte runs, each held with its member name and offset, into the master
 * block. The writer and the accessor use the same array, so the span handed out lists exactly the
 * bytes that were written. The array has static storage, so that span stays valid for the whole
 * run of the program.
 */
#include "support/synthetic_extreme_sites.h"

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::DataOffset;

// A run starts at its offset and covers as many bytes as it lists: the last one fills 0xCF7FA to
// 0xCF811, eleven pairs and a closing 0xFF 0xFF.
constexpr game::PristineBytes kExtremeItemSites[] = {
    {"ExtremeItemRules", DataOffset{0x76BDA}, {11}},
    {"ExtremeItemRules", DataOffset{0x76BDF}, {30}},
    {"ExtremeItemRules", DataOffset{0x881D5}, {154}},
    {"ExtremeItemRules", DataOffset{0x881D9}, {20}},
    {"ExtremeItemRules", DataOffset{0x881E5}, {154}},
    {"ExtremeItemRules", DataOffset{0x881E9}, {255}},
    {"ExtremeItemRules", DataOffset{0x882CA}, {85}},
    {"ExtremeItemRules", DataOffset{0x882E0}, {86}},
    {"ExtremeItemRules", DataOffset{0x882E4}, {50}},
    {"ExtremeItemRules", DataOffset{0x2B517}, {50}},
    {"ExtremeItemRules", DataOffset{0x7EE35}, {10}},
    {"ExtremeItemRules", DataOffset{0x7EE5D}, {20}},
    {"ExtremeItemRules", DataOffset{0x9532}, {2}},
    {"ExtremeItemRules", DataOffset{0x9538}, {1}},
    {"ExtremeItemRules", DataOffset{0xA8D9}, {0x21, 0xB0, 0x0B, 0xB0, 0x09}},
    {"ExtremeItemRules", DataOffset{0x39467}, {0x34, 0x90, 0x01, 0xB8, 0x06, 0x01, 0x01, 0x40, 0x00}},
    {"ExtremeItemRules", DataOffset{0x80DE4}, {67}},
    // The backpack's weapon-and-shield pairs.
    {"ExtremeItemRules", DataOffset{0xCF7FA}, {47, 29, 49, 4, 60, 15, 56, 7, 56, 14, 56, 13,
                                               56, 24, 56, 31, 67, 28, 74, 38, 64, 27, 0xFF, 0xFF}},
};

}  // namespace

std::span<const game::PristineBytes> ExtremeItemSitesPristineBytes() { return kExtremeItemSites; }

void WriteSyntheticExtremeSites(std::span<std::uint8_t> masterBlock) {
    // The block must reach past 0xCF811, the highest byte of the table.
    WritePristineBytes(masterBlock, kExtremeItemSites);
}

}  // namespace sim
