#include "hacks/state/ten_made_to_be.h"

#include "game/memory/patch_writers.h"
#include "hacks/state/ten_made_to_be_rows.h"

namespace hacks {

void VeyraHackTenMadeToBe::Cds1Item() {
    for (const game::PristineBytes& test : ten_made_to_be_rows::kBlankedTests) {
        game::NopDataBytes(test.offset, static_cast<std::uint32_t>(test.bytes.size()), true);
    }
}

}  // namespace hacks
