// The game's bytes at the QuarterHamabe chain's attack sites that the patch
// member tables leave out: single operands, the variable sets the hooks
// replace, the item kind of the transformation, and the two messages they
// replace (the game's texts, each followed by its NUL; not compared).

#include <algorithm>
#include <string_view>

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::DataOffset;

constexpr game::PristineBytes kQuarterHamabeAttackSites[] = {
    // The four bytes after the test of variable 0x7002 against 105: variable 0x7009, constant 1.
    {"Cds1MonsterAttack", DataOffset{0x2E206}, {0x70, 0x09, 0x00, 0x01}},
    {"Cds1MonsterAttack", DataOffset{0x1F19D}, {5}},
    {"Cds1MonsterAttack", DataOffset{0x1ED56}, {5}},
    // Variable 0xB002 := variable 0x7009.
    {"Cds1MonsterAttack", DataOffset{0x1E79B}, {0x1F, 0xB0, 0x02, 0x70, 0x09}},
    {"Cds1MonsterAttack", DataOffset{0x48CC6}, {20}},
    // Variable 0xB002 := 1.
    {"Cds1MonsterAttack", DataOffset{0x1E4F7}, {0x1F, 0xB0, 0x02, 0x00, 0x01}},
    {"Cds1MonsterAttack", DataOffset{0x34C3A}, {37}},
    // The big rice ball, kind 148.
    {"Cds1MonsterAttack", DataOffset{0x2189B}, {0x00, 0x94}},
    // Variable 0xB002 := operation 0x52 on 6, then on 4.
    {"Cds3MonsterAttack", DataOffset{0x45E42}, {0x1A, 0xB0, 0x02, 0x52, 0x00, 0x06}},
    {"Cds3MonsterAttack", DataOffset{0x45E5A}, {0x1A, 0xB0, 0x02, 0x52, 0x00, 0x04}},
};

struct QuarterHamabeAttackText {
    DataOffset offset;
    std::string_view text;
};
// Shift-JIS bytes as escapes: the end-to-end program compiles this file with
// a UTF-8 execution charset.
constexpr QuarterHamabeAttackText kQuarterHamabeAttackTexts[] = {
    // "最大満腹度が%d％に なってしまった！"
    {DataOffset{0x2443B},
     "\x8D\xC5\x91\xE5\x96\x9E\x95\xA0\x93x\x82\xAA%d\x81\x93\x82\xC9 \x82\xC8\x82\xC1\x82\xC4\x82\xB5\x82\xDC"
     "\x82\xC1\x82\xBD\x81I"},
    // "大きなおにぎりに なってしまった！"
    {DataOffset{0x21865},
     "\x91\xE5\x82\xAB\x82\xC8\x82\xA8\x82\xC9\x82\xAC\x82\xE8\x82\xC9 \x82\xC8\x82\xC1\x82\xC4\x82\xB5\x82\xDC"
     "\x82\xC1\x82\xBD\x81I"},
};
static_assert(kQuarterHamabeAttackTexts[0].text.size() == 35 && kQuarterHamabeAttackTexts[1].text.size() == 33);

void WriteQuarterHamabeAttackSites(ResourceBytes resource) {
    WritePristineBytes(resource, kQuarterHamabeAttackSites);
    for (const QuarterHamabeAttackText& text : kQuarterHamabeAttackTexts) {
        auto at = resource.begin() + text.offset.Value();
        at = std::copy(text.text.begin(), text.text.end(), at);
        *at = 0;
    }
}
void CompareQuarterHamabeAttackSites(DataBytes data, Mismatches& out) {
    ComparePristineBytes(data, kQuarterHamabeAttackSites, out);
}

const PristineSiteTable kQuarterHamabeAttackSiteTable{"QuarterHamabe attack sites", WriteQuarterHamabeAttackSites,
                                                      CompareQuarterHamabeAttackSites};

}  // namespace

}  // namespace sim
