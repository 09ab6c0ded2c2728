// The game's own byte at the BACKPACK module's site NoHeal writes at floor starts.

#include <array>
#include <cstdint>
#include <string>

#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

constexpr std::uint32_t kNoHealBackpackSite = 0xCE9A5;
constexpr std::array<std::uint8_t, 1> kNoHealBackpackByte{154};

void WriteNoHealSites(ResourceBytes resource) { resource[kNoHealBackpackSite] = kNoHealBackpackByte[0]; }

void CompareNoHealSites(DataBytes data, Mismatches& out) {
    CompareBytes(data, kNoHealBackpackSite, kNoHealBackpackByte,
                 "NoHeal backpack byte " + std::to_string(kNoHealBackpackSite), out);
}

const PristineSiteTable kNoHealSiteTable{"NoHeal floor-start site", WriteNoHealSites, CompareNoHealSites};

}  // namespace

}  // namespace sim
