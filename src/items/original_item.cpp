#include "items/original_item.h"

#include "game/patches/bracelet_patches.h"

namespace items {

game::WriteBackMask OriginalItem::ObjConvert(std::uint16_t, game::ObjView, game::ObjExtView, game::GameAddress) {
    return 0;
}

game::WriteBackMask OriginalItem::WriteItemRecord(std::uint16_t, game::ObjView, game::ObjExtView, game::GameAddress) {
    return 0;
}

int OriginalItem::WriteItemData(std::uint16_t kind) {
    constexpr int kNoBraceletKind = 80;
    game::PatchBraceletSitesAlt(kind, kNoBraceletKind);
    return 0;
}

void OriginalItem::OnTick(std::uint16_t) {}

void OriginalItem::OnNewTurn(std::uint16_t) {}

std::string OriginalItem::GetName() const { return {}; }

}  // namespace items
