#include "items/original_item.h"

namespace items {

game::WriteBackMask OriginalItem::ObjConvert(std::uint16_t, game::ObjView, game::ObjExtView, game::GameAddress) {
    return 0;
}

game::WriteBackMask OriginalItem::WriteItemRecord(std::uint16_t, game::ObjView, game::ObjExtView, game::GameAddress) {
    return 0;
}

void OriginalItem::OnTick(std::uint16_t) {}

void OriginalItem::OnNewTurn(std::uint16_t) {}

std::string OriginalItem::GetName() const { return {}; }

}  // namespace items
