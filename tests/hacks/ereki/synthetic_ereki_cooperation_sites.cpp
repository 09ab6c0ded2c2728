// The game's bytes at the sites ErekiCooperation patches at floor starts, as
// far as they are known; its texts and two blanked commands are left out.

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::DataOffset;

// Holds one array of name, offset and bytes that serves two directions: one function writes the
// entries into a resource, the other compares given data with them. An entry edited here therefore
// changes the written bytes and the expected bytes together. Offsets count single bytes, so {184,
// 1} at 0x36B50 fills 0x36B50 and 0x36B51. The entries are not sorted by offset.
constexpr game::PristineBytes kErekiCooperationSites[] = {
    {"Cds1Higi", DataOffset{0x36B4D}, {91}},
    {"Cds1Higi", DataOffset{0x36B50}, {184, 1}},
    {"Cds1Higi", DataOffset{0xB80E7}, {159}},
    {"Cds1Higi", DataOffset{0xB80EB}, {5}},
    {"Cds1Higi", DataOffset{0xB802E}, {0, 134}},
    {"Cds1Higi", DataOffset{0xB80E0}, {51}},
    {"Cds1Higi", DataOffset{0xB8062}, {90}},
    {"Cds1Higi", DataOffset{0xB820D}, {15}},
    {"Cds1Higi", DataOffset{0xB8784}, {20}},
    {"Cds1Higi", DataOffset{0xB88B8}, {30}},
    {"Cds1Kairo", DataOffset{0xB0C1}, {0x28, 0x88, 0x02, 0x00, 0x01}},
    {"Cds1Kairo", DataOffset{0xB0EA}, {0x28, 0x88, 0x02, 0x00, 0x01}},
    {"Cds1Kairo", DataOffset{0xB113}, {0x28, 0x88, 0x02, 0x00, 0x01}},
    {"Cds1Kairo", DataOffset{0xB13C}, {0x28, 0x88, 0x02, 0x00, 0x01}},
    {"Cds1Kairo", DataOffset{0xB165}, {0x28, 0x88, 0x02, 0x00, 0x01}},
    {"Cds1Kairo", DataOffset{0x2B5F4}, {75}},
    {"Cds1Kairo", DataOffset{0x2B550}, {75}},
    {"Cds1Kairo", DataOffset{0x2B4B6}, {75}},
    {"Cds1MonsterAttack", DataOffset{0x3ECDE}, {2}},
    {"Cds1MonsterAttack", DataOffset{0x3EC4E}, {2}},
    {"Cds1MonsterAttack", DataOffset{0x3EAE4}, {2}},
    {"Cds1MonsterAttack", DataOffset{0x3ECF0}, {5}},
    {"Cds1MonsterAttack", DataOffset{0x3EC60}, {5}},
    {"Cds1MonsterAttack", DataOffset{0x3EAFB}, {5}},
    {"Cds1MonsterAttack", DataOffset{0x3ECF8}, {10}},
    {"Cds1MonsterAttack", DataOffset{0x3EC68}, {10}},
    {"Cds1MonsterAttack", DataOffset{0x3EB08}, {10}},
    {"Cds1MonsterAttack", DataOffset{0x43C6B}, {30}},
    {"Cds1MonsterAttack", DataOffset{0x43C7D}, {20}},
    {"Cds1MonsterAttack", DataOffset{0x43C85}, {10}},
    {"Cds1MonsterAttack", DataOffset{0x3A03A}, {0x00, 0xB2}},
    {"Cds1Text", DataOffset{0x11A5E}, {20}},
};

void WriteErekiCooperationSites(ResourceBytes resource) { WritePristineBytes(resource, kErekiCooperationSites); }
// Reads the same array as the writer, so data just written from it has nothing to report;
// differences go to the caller's out.
void CompareErekiCooperationSites(DataBytes data, Mismatches& out) {
    ComparePristineBytes(data, kErekiCooperationSites, out);
}

// Nothing else here names this object, so its effect lies in its construction, which ties the
// label to both functions. Keep the order: writer first, then comparer.
const PristineSiteTable kErekiCooperationSiteTable{"ErekiCooperation sites", WriteErekiCooperationSites,
                                                   CompareErekiCooperationSites};

}  // namespace

}  // namespace sim
