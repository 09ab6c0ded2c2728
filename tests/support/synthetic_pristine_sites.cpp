#include "support/synthetic_pristine_sites.h"

#include <algorithm>
#include <cstddef>

#include "game/util/bytes.h"

namespace sim {

void WritePristineValues(std::span<std::uint8_t> masterBlock, std::span<const game::PristineValueMember> rows) {
    for (const game::PristineValueMember& row : rows) {
        for (std::size_t i = 0; i < row.pristine.size(); ++i) {
            const game::PatchSite& site = row.member->sites[i];
            const Data::Array<std::uint8_t> bytes =
                game::EncodeValueBytes(row.pristine[i], site.format.width, site.format.order);
            std::copy(bytes.begin(), bytes.end(), masterBlock.begin() + site.offset.Value());
        }
    }
}

void WritePristineBytes(std::span<std::uint8_t> masterBlock, std::span<const game::PristineBytes> runs) {
    for (const game::PristineBytes& run : runs) {
        const std::span<const std::uint8_t> bytes = run.bytes.Bytes();
        std::copy(bytes.begin(), bytes.end(), masterBlock.begin() + run.offset.Value());
    }
}

}  // namespace sim
