#include "support/synthetic_seal_sites.h"

#include <algorithm>
#include <array>

#include "game/patches/seal_effect_patches.h"
#include "game/records/seals.h"

namespace sim {

namespace {

// The game's own forms (seal 1 at 0x6477, seal 5 at 0x82164), the id last.
constexpr std::array<std::uint8_t, game::kSealQuerySiteSize> kQuery{0x1A, 0x80, 0x01, 0x33, 0x00, 0x56,
                                                                    0x2D, 0x10, 0x01, 0x00, 0x00};
constexpr std::array<std::uint8_t, game::kSealQuerySiteSize> kGold{0x1A, 0x80, 0x01, 0x34, 0x00, 0x57,
                                                                   0x2D, 0x10, 0x01, 0x00, 0x00};
constexpr std::array<std::uint8_t, game::kSealCallSiteSize> kCall{0x1A, 0x80, 0x01, 0x35, 0xEF, 0xB0, 0x01, 0x00, 0x00};

template <std::size_t N>
void Put(std::span<std::uint8_t> block, const Data::Array<game::DataOffset>& sites,
         const std::array<std::uint8_t, N>& form, std::uint8_t id) {
    for (const game::DataOffset site : sites) {
        std::span<std::uint8_t> at = block.subspan(site.Value(), N);
        std::copy(form.begin(), form.end(), at.begin());
        at.back() = id;
    }
}

}  // namespace

void WriteSyntheticSealSites(std::span<std::uint8_t> masterBlock) {
    for (std::uint8_t id = 1; id <= game::kHighestSealId; ++id) {
        Put(masterBlock, game::SealQuerySites(id), kQuery, id);
        Put(masterBlock, game::SealCallSites(id), kCall, id);
        Put(masterBlock, game::GoldSealSites(id), kGold, id);
    }
}

}  // namespace sim
