#include "support/synthetic_bracelet_sites.h"

#include <algorithm>
#include <vector>

#include "game/patches/bracelet_patches.h"

namespace sim {

namespace {

// The result variable of the n-th test written: 0x80 0x01 upwards.
std::vector<std::uint8_t> ResultVariable(std::uint32_t n) {
    return {0x80, static_cast<std::uint8_t>(0x01 + n)};
}

void Put(std::span<std::uint8_t> block, game::DataOffset site, const std::vector<std::uint8_t>& test) {
    std::copy(test.begin(), test.end(), block.subspan(site.Value(), test.size()).begin());
}

}  // namespace

void WriteSyntheticBraceletSites(std::span<std::uint8_t> masterBlock) {
    std::uint32_t n = 0;
    for (int kind = 80; kind <= 127; ++kind) {
        const auto k = static_cast<std::uint8_t>(kind);
        for (const game::DataOffset site : game::BraceletSiteList(kind)) {
            const std::vector<std::uint8_t> r = ResultVariable(n++);
            const std::uint16_t p = game::BraceletFunctionTestParameter(site);
            Put(masterBlock, site,
                {0x1A, r[0], r[1], 0x33, 0x00, 0x56, static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8),
                 0x01, 0x00, k});
        }
        auto putCalls = [&](const Data::Array<game::DataOffset>& sites) {
            for (const game::DataOffset site : sites) {
                const std::vector<std::uint8_t> r = ResultVariable(n++);
                Put(masterBlock, site, {0x1A, r[0], r[1], 0x35, 0xEF, 0xB0, 0x01, 0x00, k});
            }
        };
        putCalls(game::BraceletCallSiteList(kind));
        putCalls(game::BraceletRedirectOnlySiteList(kind));
        for (const game::DataOffset site : game::BraceletSiteListMain(kind)) {
            Put(masterBlock, site, {0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x65, 0x10, 0x02, 0x00, k, 0x00, 0x01});
        }
    }
}

}  // namespace sim
