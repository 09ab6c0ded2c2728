#include "items/original_item.h"

#include "game/patches/bracelet_patches.h"
#include "items/original_item_dispatch.h"
#include "hack/core/veyra_hack.h"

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

game::WriteBackMask OriginalItem::DispatchObj(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                              game::GameAddress address) {
    return DispatchOriginalItemObj(kind, *this, record, ext, address);
}

void OriginalItem::ClearState() {
    sealCapacity = -1;
    keepSealCapacity = 0;
}

const OriginalItem* ItemOf(const hack::OriginalItemEntry& entry) {
    return dynamic_cast<const OriginalItem*>(entry.item.get());
}

}  // namespace items
