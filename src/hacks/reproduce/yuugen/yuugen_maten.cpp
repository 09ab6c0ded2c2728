/*
 * Shows a notice at selection, then at each floor start blanks the command blocks of companions
 * missing from KeptCompanions().
 */
#include "hacks/reproduce/yuugen/yuugen_maten.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "game/memory/patch_writers.h"
#include "hack/hack_context.h"

namespace hacks {

namespace {

constexpr const char* kYuugenMatenNotice =
    "タイミングにより、仲間が消えない場合があります。\n"
    "その際は、「あきらめる」->「すぐにもう一度」を行って下さい。";

}  // namespace

int VeyraHackYuugenMaten::Init() {
    hack::TheHackContext().ShowMessage(kYuugenMatenNotice, GetHackName());
    return 0;
}

void VeyraHackYuugenMaten::OnFloorStart() {
    const std::span<const YuugenCompanion> kept = KeptCompanions();
    for (std::size_t i = 0; i < kYuugenCompanionBlocks.size(); ++i) {
        // The loop index doubles as the enum value, so both orders must agree: keeping only kHeizi
        // (3) overwrites blocks 0 to 2.
        if (std::ranges::find(kept, static_cast<YuugenCompanion>(i)) != kept.end()) continue;
        game::NopDataBytes(kYuugenCompanionBlocks[i], kYuugenCompanionBlockSize, true);
    }
}

}  // namespace hacks
