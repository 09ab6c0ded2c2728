#include "support/synthetic_main_sites.h"

#include <algorithm>
#include <cstddef>

#include "app/util/bytes.h"
#include "game/patches/main_module_patches.h"

namespace sim {

void WriteSyntheticMainSites(std::span<std::uint8_t> masterBlock) {
    for (const game::PristineValueMember& row : game::MainModuleValueMembers()) {
        for (std::size_t i = 0; i < row.pristine.size(); ++i) {
            const game::PatchSite& site = row.member->sites[i];
            const Data::Array<std::uint8_t> bytes =
                EncodeValueBytes(row.pristine[i], site.format.width, site.format.order);
            std::copy(bytes.begin(), bytes.end(), masterBlock.begin() + site.offset.Value());
        }
    }
}

}  // namespace sim
