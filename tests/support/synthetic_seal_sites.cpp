// The script commands that ask for a seal's count, at every listed site of
// the synthetic master block, in their pristine form: the variable 0x0180,
// the call, and the seal id as the last byte. The game's own forms vary in
// their variables: its data is held to the command and the id.

#include <algorithm>
#include <array>
#include <string>

#include "game/patches/seal_effect_patches.h"
#include "game/records/seals.h"
#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

// The game's own forms (seal 1 at 0x6477, seal 5 at 0x82164), the id last.
constexpr std::array<std::uint8_t, game::kSealQuerySiteSize> kQuery{0x1A, 0x80, 0x01, 0x33, 0x00, 0x56,
                                                                    0x2D, 0x10, 0x01, 0x00, 0x00};
constexpr std::array<std::uint8_t, game::kSealQuerySiteSize> kGold{0x1A, 0x80, 0x01, 0x34, 0x00, 0x57,
                                                                   0x2D, 0x10, 0x01, 0x00, 0x00};
constexpr std::array<std::uint8_t, game::kSealCallSiteSize> kCall{0x1A, 0x80, 0x01, 0x35, 0xEF, 0xB0, 0x01, 0x00, 0x00};

struct SiteList {
    Data::Array<game::DataOffset> (*sites)(std::uint8_t);
    std::span<const std::uint8_t> form;
};
const SiteList kSiteLists[] = {
    {game::SealQuerySites, kQuery},
    {game::SealCallSites, kCall},
    {game::GoldSealSites, kGold},
};

void WriteSealSites(ResourceBytes resource) {
    for (std::uint8_t id = 1; id <= game::kHighestSealId; ++id) {
        for (const SiteList& list : kSiteLists) {
            for (const game::DataOffset site : list.sites(id)) {
                const ResourceBytes at = resource.subspan(site.Value(), list.form.size());
                std::ranges::copy(list.form, at.begin());
                at.back() = id;
            }
        }
    }
}

// A question (0x33 or 0x34) or a call (0x35), and the id.
void CompareSealSites(DataBytes data, Mismatches& out) {
    for (std::uint8_t id = 1; id <= game::kHighestSealId; ++id) {
        for (const SiteList& list : kSiteLists) {
            for (const game::DataOffset site : list.sites(id)) {
                const DataBytes at = data.subspan(site.Value(), list.form.size());
                const bool question = list.form.size() == game::kSealQuerySiteSize;
                const bool command = question ? at[3] == 0x33 || at[3] == 0x34 : at[3] == 0x35;
                if (at[0] != 0x1A || !command || at.back() != id) {
                    out.push_back("seal " + std::to_string(id) + " at " + std::to_string(site.Value()));
                }
            }
        }
    }
}

const PristineSiteTable kSealSites{"seal questions", WriteSealSites, CompareSealSites};

}  // namespace

}  // namespace sim
