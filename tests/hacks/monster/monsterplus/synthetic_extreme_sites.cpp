// The game's values at sites of the Extreme hacks' patches that the other
// site tables leave out: the item rules' plain byte writes, script no-op run
// and backpack pairs, single operands of the MAIN, CHR and TRAP scripts, and
// the three messages the attack patches replace (stand-in texts of the
// game's byte lengths, each followed by its NUL; the game's own texts are not
// compared).

#include <algorithm>
#include <string_view>

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::DataOffset;

constexpr game::PristineBytes kExtremeSites[] = {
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
// Shift-JIS bytes as escapes: the end-to-end program compiles this file with
// a UTF-8 execution charset.
constexpr ExtremeGameText kExtremeGameTexts[] = {
    // "の 目潰し 攻撃！"
    {DataOffset{0x3AB56}, "\x82\xCC \x96\xDA\x92\xD7\x82\xB5 \x8D" "U\x8C\x82\x81" "I"},
    // "最大満腹度が減ってしまった！" and seven spaces
    {DataOffset{0x46A1C}, "\x8D\xC5\x91\xE5\x96\x9E\x95\xA0\x93" "x\x82\xAA\x8C\xB8\x82\xC1\x82\xC4\x82\xB5\x82\xDC\x82\xC1\x82\xBD\x81" "I       "},
    // "満腹度が減ってしまった！" and seven spaces
    {DataOffset{0x46A6C}, "\x96\x9E\x95\xA0\x93" "x\x82\xAA\x8C\xB8\x82\xC1\x82\xC4\x82\xB5\x82\xDC\x82\xC1\x82\xBD\x81" "I       "},
};
static_assert(kExtremeGameTexts[0].text.size() == 16 && kExtremeGameTexts[1].text.size() == 35 &&
              kExtremeGameTexts[2].text.size() == 31);

void WriteExtremeSites(ResourceBytes resource) {
    WritePristineBytes(resource, kExtremeSites);
    for (const ExtremeGameText& text : kExtremeGameTexts) {
        auto at = resource.begin() + text.offset.Value();
        at = std::copy(text.text.begin(), text.text.end(), at);
        *at = 0;
    }
}
void CompareExtremeSites(DataBytes data, Mismatches& out) { ComparePristineBytes(data, kExtremeSites, out); }

const PristineSiteTable kExtremeSiteTable{"Extreme sites", WriteExtremeSites, CompareExtremeSites};

}  // namespace

}  // namespace sim
