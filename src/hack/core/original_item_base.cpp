/*
 * Reset clears the state first, then stores the kind, so SetItemInfo runs with itemKind already
 * set; the bodies here do nothing.
 */
#include "hack/core/original_item_base.h"

namespace hack {

void OriginalItemBase::Reset(std::uint16_t kind) {
    ClearState();
    itemKind = kind;
    SetItemInfo();
}

void OriginalItemBase::SetItemInfo() {}

void OriginalItemBase::ClearState() {}

game::WriteBackMask OriginalItemBase::DispatchObj(std::uint16_t, game::ObjView, game::ObjExtView, game::GameAddress) {
    return 0;
}

}  // namespace hack
