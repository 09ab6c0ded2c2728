/*
 * Writes a list of pristine bytes and three zero-terminated texts at fixed offsets of the
 * synthetic master block, and gives callers read access to the byte list.
 */
#include "support/synthetic_extreme_patch_sites.h"

#include <algorithm>
#include <string_view>

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::DataOffset;

constexpr game::PristineBytes kExtremePatchSiteBytes[] = {
    {"Cds1MonsterAttack", DataOffset{0x46CE3}, {128}},
    {"Cds1Higi", DataOffset{0x6164}, {4}},
    {"Cds1Trap", DataOffset{0x8DC26}, {9}},
    {"Cds1Trap", DataOffset{0x8CA63}, {9}},
    {"Cds1Trap", DataOffset{0x8BD61}, {0x22}},
    {"Cds1Trap", DataOffset{0x8BD74}, {0xA4}},
    {"Cds1Trap", DataOffset{0x8BD77}, {0xB0, 0x01}},
    {"Cds1Trap", DataOffset{0x8D6B2}, {0x25}},
    {"Cds1Trap", DataOffset{0x8D6C5}, {0xA7}},
    {"Cds1Trap", DataOffset{0x8D6C8}, {0xB0, 0x01}},
    {"Cds1Trap", DataOffset{0x8E1EC}, {20}},
};

// Stand-ins of the game's messages, of its byte lengths (16, 35, 31).
struct ExtremeGameText {
    DataOffset offset;
    std::string_view text;
};
constexpr ExtremeGameText kExtremeGameTexts[] = {
    {DataOffset{0x3AB56}, "の 目潰し 攻撃！"},
    {DataOffset{0x46A1C}, "最大満腹度が減ってしまった！       "},
    {DataOffset{0x46A6C}, "満腹度が減ってしまった！       "},
};
// size() counts bytes, not characters: the first text has seven two-byte characters and two
// spaces, 16 in all. In UTF-8 it would be 23, and the build would stop here.
static_assert(kExtremeGameTexts[0].text.size() == 16 && kExtremeGameTexts[1].text.size() == 35 &&
              kExtremeGameTexts[2].text.size() == 31);

}  // namespace

// The span refers to a constant static table, so it stays valid throughout the program.
std::span<const game::PristineBytes> ExtremePatchSiteBytes() { return kExtremePatchSiteBytes; }

void WriteSyntheticExtremePatchSites(std::span<std::uint8_t> masterBlock) {
    WritePristineBytes(masterBlock, kExtremePatchSiteBytes);
    for (const ExtremeGameText& text : kExtremeGameTexts) {
        auto at = masterBlock.begin() + text.offset.Value();
        // copy returns the position after the text, where the zero goes, so a 16-byte text
        // occupies 17 bytes.
        at = std::copy(text.text.begin(), text.text.end(), at);
        *at = 0;
    }
}

}  // namespace sim
